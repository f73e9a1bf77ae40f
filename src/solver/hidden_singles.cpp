// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hidden_singles.h"

#include <array>
#include <bit>
#include <cstdint>

#include "solver/placing.h"
#include "solver/step_log.h"

namespace vadivu {
namespace {

// The symbols that exactly one undecided cell of a unit can hold, with that cell for each,
// taken before any of them is placed.
struct Tally {
  std::uint16_t lone = 0;
  std::array<int, kMaxUnitSize> cell{};
};

void TakeTally(const SolverState& s, Unit unit, int u, Tally& t) {
  const Geometry& g = s.Geo();
  std::uint16_t once = 0;
  std::uint16_t more = 0;
  for (int k = 0; k < g.UnitSize; ++k) {
    // A decided cell adds nothing.
    const std::uint16_t open = OpenBits(s.Candidates[g.UnitCell(unit, u, k)]);
    more = static_cast<std::uint16_t>(more | (once & open));
    once = static_cast<std::uint16_t>(once | open);
  }
  t.lone = static_cast<std::uint16_t>(once & ~more);
  if (t.lone == 0) return;
  for (int k = 0; k < g.UnitSize; ++k) {
    const int cell = g.UnitCell(unit, u, k);
    const CandidateSet cands = s.Candidates[cell];
    if (cands.IsSingle()) continue;
    for (std::uint16_t b = cands.Bits() & t.lone; b != 0;
         b = static_cast<std::uint16_t>(b & (b - 1)))
      t.cell[static_cast<std::size_t>(std::countr_zero(b))] = cell;
  }
}

}  // namespace

bool HiddenSingles(SolverState& s) {
  const Geometry& g = s.Geo();
  s.CurrentMethod = Method::HiddenSingles;
  bool result = false;
  Tally tally;

  for (Unit unit : {Unit::Block, Unit::Row, Unit::Column}) {
    for (int u = 0; u < g.UnitSize; ++u) {
      bool placed = true;
      while (placed) {
        placed = false;
        TakeTally(s, unit, u, tally);
        // In symbol order, each from the tally taken before the first of them was placed.
        for (std::uint16_t b = tally.lone; b != 0; b = static_cast<std::uint16_t>(b & (b - 1))) {
          const int index = std::countr_zero(b);
          MarkMethod(s);
          const int cell = tally.cell[static_cast<std::size_t>(index)];
          Step step;
          step.Method = Method::HiddenSingles;
          step.Kind = StepKind::HiddenSingle;
          step.HasUnit = true;
          step.Unit = unit;
          step.UnitIndex = u;
          step.Cells[0] = cell;
          step.CellCount = 1;
          step.Symbol = index;
          step.Removed[0] =
              CandidateSet(static_cast<std::uint16_t>(s.Candidates[cell].Bits() & ~(1u << index)));
          LogStep(s, step);
          result = true;
          if (s.HintFound) return result;
          s.Candidates[cell] = CandidateSet::Single(index);
          PlaceValue(s, cell);
          placed = true;
        }
      }
    }
  }
  return result;
}

}  // namespace vadivu
