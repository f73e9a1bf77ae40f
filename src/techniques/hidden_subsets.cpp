#include <array>
#include <string>

#include "solver/step_log.h"
#include "techniques/techniques.h"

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

// "The values a and b are set to field [X1] and [Y2]"
std::string SubsetSentence(const SolverState& s, const Group& group,
                           const std::array<int, 4>& cells, int n) {
  std::string sentence = "The values ";
  for (int i = 0; i < n; ++i) {
    if (i > 0) sentence += " and ";
    sentence += s.SymbolChar(group.symbols[static_cast<std::size_t>(i)]);
  }
  sentence += " are set to field [";
  for (int p = 0; p < n; ++p) {
    if (p > 0) sentence += " and [";
    AppendCellName(s, cells[static_cast<std::size_t>(p)], sentence);
    sentence += "]";
  }
  return sentence;
}

void ReduceUnit(SolverState& s, const std::array<int, kMaxUnitSize>& unit, bool& result) {
  // Built once per unit; later subset sizes work from the table as first built.
  Occurrences occ;
  for (int k = 0; k < s.UnitSize; ++k) {
    const int cell = unit[static_cast<std::size_t>(k)];
    const CandidateSet cands = s.Candidates[cell];
    for (std::uint16_t b = cands.Bits(); b != 0; b = static_cast<std::uint16_t>(b & (b - 1))) {
      const auto index = static_cast<std::size_t>(std::countr_zero(b));
      const int count = ++occ.count[index];
      if (count <= 4) occ.cells[index][static_cast<std::size_t>(count - 1)] = cell;
    }
  }

  for (int n = 2; n <= 4; ++n) {
    std::array<Group, kMaxUnitSize> groups;
    int groupCount = 0;
    for (int index = 0; index < s.UnitSize; ++index) {
      const auto si = static_cast<std::size_t>(index);
      if (occ.count[si] != n) continue;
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
        if (s.Candidates[cells[static_cast<std::size_t>(p)]] == subset) ++alreadyReduced;
      }
      if (alreadyReduced == n) rejected = true;
      if (rejected) continue;

      // The sentence is only spelled out when the log text is kept.
      const std::string sentence = s.LogText ? SubsetSentence(s, group, cells, n) : std::string();
      LogStep(s, 5, "", 1, sentence);
      result = true;
      for (int p = 0; p < n; ++p)
        s.Candidates[cells[static_cast<std::size_t>(p)]] = subset;
      MarkMethod(s);
    }
  }
}

}  // namespace

bool HiddenSubsets(SolverState& s) {
  s.CurrentMethod = 5;
  bool result = false;
  std::array<int, kMaxUnitSize> unit{};
  for (int c = 0; c < s.UnitSize; ++c) {
    for (int k = 0; k < s.UnitSize; ++k)
      unit[static_cast<std::size_t>(k)] = s.UnitTable[0][k][c];
    ReduceUnit(s, unit, result);
  }
  for (int r = 0; r < s.UnitSize; ++r) {
    for (int k = 0; k < s.UnitSize; ++k)
      unit[static_cast<std::size_t>(k)] = s.UnitTable[0][r][k];
    ReduceUnit(s, unit, result);
  }
  for (int b = 0; b < s.UnitSize; ++b) {
    for (int k = 0; k < s.UnitSize; ++k)
      unit[static_cast<std::size_t>(k)] = s.UnitTable[1][b][k];
    ReduceUnit(s, unit, result);
  }
  return result;
}

}  // namespace vadivu
