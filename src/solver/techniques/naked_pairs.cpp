// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/placing.h"
#include "solver/step_log.h"
#include "solver/techniques/techniques.h"

namespace vadivu {
namespace {

// Works through one unit. Returns true when a hint was captured and the technique must stop.
bool ReduceUnit(SolverState& s, Unit unit, int u, bool& result) {
  const Geometry& g = s.Geo();
  const int last = g.unitLastIndex;
  auto at = [&](int position) { return g.UnitCell(unit, u, position); };
  for (int j = 0; j < last; ++j) {
    // Taken once for j and not refreshed while its partners are worked through.
    const CandidateSet pair = s.candidates[at(j)];
    if (pair.Count() != 2) continue;
    const int symbols[2] = {pair.First(), pair.Nth(1)};
    for (int k = j + 1; k <= last; ++k) {
      if (s.candidates[at(k)] != pair) continue;
      bool reported = false;
      for (int l = 0; l <= last; ++l) {
        if (l == j || l == k) continue;
        const int cell = at(l);
        for (int index : symbols) {
          CandidateSet& cands = s.candidates[cell];
          if (!cands.Contains(index)) continue;
          MarkMethod(s);
          if (!reported) {
            LogStep(s, Step::NakedPair(unit, u, at(j), at(k), pair));
            reported = true;
          }
          cands.Remove(index);
          result = true;
          LogStep(s, Step::Strike(StepKind::NakedPairStrike, cell, index));
          if (cands.Count() == 1) {
            if (s.hintFound) return true;
            PlaceValue(s, cell);
          }
        }
      }
    }
  }
  return false;
}

}  // namespace

bool NakedPairs(SolverState& s) {
  s.currentMethod = Method::NakedPairs;
  bool result = false;
  for (Unit unit : {Unit::Row, Unit::Column, Unit::Block}) {
    for (int u = 0; u < s.Geo().unitSize; ++u) {
      if (ReduceUnit(s, unit, u, result)) return true;
    }
  }
  return result;
}

}  // namespace vadivu
