// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hidden_singles.h"

#include <array>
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
  SeenOnce<std::uint16_t> seen;
  for (int k = 0; k < g.unitSize; ++k) {
    // A decided cell adds nothing.
    seen.Add(OpenBits(s.candidates[g.UnitCell(unit, u, k)]));
  }
  t.lone = seen.Once();
  if (t.lone == 0) return;
  for (int k = 0; k < g.unitSize; ++k) {
    const int cell = g.UnitCell(unit, u, k);
    const CandidateSet cands = s.candidates[cell];
    if (cands.IsSingle()) continue;
    for (int index : BitIndexes(static_cast<std::uint16_t>(cands.Bits() & t.lone)))
      t.cell[static_cast<std::size_t>(index)] = cell;
  }
}

}  // namespace

bool HiddenSingles(SolverState& s) {
  const Geometry& g = s.Geo();
  s.currentMethod = Method::HiddenSingles;
  bool result = false;
  Tally tally;

  for (Unit unit : {Unit::Block, Unit::Row, Unit::Column}) {
    for (int u = 0; u < g.unitSize; ++u) {
      bool placed = true;
      while (placed) {
        placed = false;
        TakeTally(s, unit, u, tally);
        // In symbol order, each from the tally taken before the first of them was placed.
        for (int index : BitIndexes(tally.lone)) {
          MarkMethod(s);
          const int cell = tally.cell[static_cast<std::size_t>(index)];
          LogStep(s, Step::HiddenSingle(unit, u, cell, index, s.candidates[cell].Without(index)));
          result = true;
          if (s.hintFound) return result;
          s.candidates[cell] = CandidateSet::Single(index);
          PlaceValue(s, cell);
          placed = true;
        }
      }
    }
  }
  return result;
}

}  // namespace vadivu
