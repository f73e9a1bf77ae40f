// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "solver/step_log.h"
#include "solver/techniques/techniques.h"

namespace vadivu {
namespace {

// For each symbol of a unit: in how many cells it is a candidate, and the first four of them
// in visiting order. Decided cells count too. Only the first min(count, 4) cells of a symbol
// are ever written or read, so the cells are left uninitialised: zeroing them for every unit
// cost more than the search itself.
struct Occurrences {
  std::array<int, kMaxUnitSize> count{};
  std::array<std::array<int, 4>, kMaxUnitSize> cells;
};

// Symbols (as indexes, ascending) that occur in exactly n cells and share one first cell.
// Only the first `size` symbols are written or read.
struct Group {
  int firstCell = 0;
  int size = 0;
  std::array<int, kMaxUnitSize> symbols;
};

// The symbols that are candidates in exactly n cells of the unit (decided cells included), for
// n = 2, 3 and 4, each set kept only when it holds at least n symbols: a hidden subset of n
// cells is made of n such symbols, so no other symbol matters. The cells' candidates are added
// up bit-sliced, one counter bit per symbol and weight.
std::array<std::uint16_t, 5> SubsetSymbols(const SolverState& s, Unit unit, int u) {
  const Geometry& g = s.Geo();
  unsigned ones = 0, twos = 0, fours = 0, eightsOrMore = 0;
  for (int k = 0; k < g.unitSize; ++k) {
    const unsigned bits = s.candidates[g.UnitCell(unit, u, k)].Bits();
    const unsigned carry1 = ones & bits;
    ones ^= bits;
    const unsigned carry2 = twos & carry1;
    twos ^= carry1;
    eightsOrMore |= fours & carry2;
    fours ^= carry2;
  }
  const unsigned small = ~eightsOrMore;
  const auto exactly = [&](int n, unsigned one, unsigned two, unsigned four) {
    const auto symbols = static_cast<std::uint16_t>(one & two & four & small);
    return CountBits(symbols) >= n ? symbols : std::uint16_t{0};
  };
  return {0, 0, exactly(2, ~ones, twos, ~fours), exactly(3, ones, twos, ~fours),
          exactly(4, ~ones, ~twos, fours)};
}

void ReduceUnit(SolverState& s, Unit unit, int u, bool& result) {
  const Geometry& g = s.Geo();
  const std::array<std::uint16_t, 5> sized = SubsetSymbols(s, unit, u);
  const auto relevant = static_cast<std::uint16_t>(sized[2] | sized[3] | sized[4]);
  if (relevant == 0) return;
  // Built once per unit, for the symbols that matter; later subset sizes work from the table as
  // first built.
  Occurrences occ;
  for (int k = 0; k < g.unitSize; ++k) {
    const int cell = g.UnitCell(unit, u, k);
    const CandidateSet cands = s.candidates[cell];
    for (int symbol : BitIndexes(static_cast<std::uint16_t>(cands.Bits() & relevant))) {
      const auto index = static_cast<std::size_t>(symbol);
      const int count = ++occ.count[index];
      if (count <= 4) occ.cells[index][static_cast<std::size_t>(count - 1)] = cell;
    }
  }

  for (int n = 2; n <= 4; ++n) {
    std::array<Group, kMaxUnitSize> groups;
    int groupCount = 0;
    for (int index : BitIndexes(sized[static_cast<std::size_t>(n)])) {
      const auto si = static_cast<std::size_t>(index);
      const int firstCell = occ.cells[si][0];
      int g = 0;
      while (g < groupCount && groups[static_cast<std::size_t>(g)].firstCell != firstCell)
        ++g;
      Group& group = groups[static_cast<std::size_t>(g)];
      if (g == groupCount) {
        ++groupCount;
        group.firstCell = firstCell;
        group.size = 0;
      }
      group.symbols[static_cast<std::size_t>(group.size++)] = index;
    }

    for (int g = 0; g < groupCount; ++g) {
      const Group& group = groups[static_cast<std::size_t>(g)];
      if (group.size != n) continue;
      const auto& cells = occ.cells[static_cast<std::size_t>(group.symbols[0])];
      bool rejected = false;
      for (int i = 1; i < n && !rejected; ++i) {
        const auto& other =
            occ.cells[static_cast<std::size_t>(group.symbols[static_cast<std::size_t>(i)])];
        for (int p = 0; p < n; ++p) {
          if (cells[static_cast<std::size_t>(p)] != other[static_cast<std::size_t>(p)])
            rejected = true;
        }
      }
      CandidateSet subset;
      for (int i = 0; i < n; ++i)
        subset.Add(group.symbols[static_cast<std::size_t>(i)]);
      int alreadyReduced = 0;
      for (int p = 0; p < n; ++p) {
        if (s.candidates[cells[static_cast<std::size_t>(p)]] == subset) ++alreadyReduced;
      }
      if (alreadyReduced == n) rejected = true;
      if (rejected) continue;

      Step step = Step::HiddenSubset(unit, u, subset);
      for (int p = 0; p < n; ++p) {
        const int cell = cells[static_cast<std::size_t>(p)];
        step.AddCell(cell, s.candidates[cell].Without(subset));
      }
      LogStep(s, step);
      result = true;
      for (int p = 0; p < n; ++p)
        s.candidates[cells[static_cast<std::size_t>(p)]] = subset;
      MarkMethod(s);
    }
  }
}

}  // namespace

bool HiddenSubsets(SolverState& s) {
  s.currentMethod = Method::HiddenSubsets;
  bool result = false;
  for (Unit unit : {Unit::Column, Unit::Row, Unit::Block}) {
    for (int u = 0; u < s.Geo().unitSize; ++u)
      ReduceUnit(s, unit, u, result);
  }
  return result;
}

}  // namespace vadivu
