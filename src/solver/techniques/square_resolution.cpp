// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/placing.h"
#include "solver/step_log.h"
#include "solver/techniques/techniques.h"

namespace vadivu {
namespace {

// Records a square with corners a (top-left) and d (bottom-right) and decides a as its first
// symbol. Returns true when a hint has already been captured and the technique must stop.
bool ResolveSquare(SolverState& s, int a, int d) {
  MarkMethod(s);
  const CandidateSet pair = s.candidates[a];
  LogStep(s, Step::Square(a, d, pair));
  s.candidates[a] = CandidateSet::Single(pair.First());
  if (s.hintFound) return true;
  PlaceValue(s, a);
  return false;
}

// One pass: pairs of "upper" lines (rows, or columns when `byColumns`) inside one band, with
// "across" positions anywhere. Cells are compared live, so a corner decided by an earlier
// square matches nothing any more.
bool Pass(SolverState& s, bool byColumns, bool& result) {
  const Geometry& g = s.Geo();
  const int u = g.unitSize;
  auto cellAt = [&](int line, int across) {
    return byColumns ? g.CellAt(across, line) : g.CellAt(line, across);
  };
  for (int i = 0; i < u; ++i) {
    if ((i + 1) % g.boxSide == 0) continue;  // the last line of a band has no partner below
    const int linesBelow = g.boxSide - (i + 1) % g.boxSide;
    for (int j = 0; j < u - 1; ++j) {
      const int a = cellAt(i, j);
      if (s.candidates[a].Count() != 2) continue;
      for (int k = 1; k <= u - 1 - j; ++k) {
        if (s.candidates[cellAt(i, j + k)] != s.candidates[a]) continue;
        for (int l = 1; l <= linesBelow; ++l) {
          if (s.candidates[cellAt(i + l, j)] != s.candidates[a]) continue;
          const int d = cellAt(i + l, j + k);
          if (s.candidates[d] != s.candidates[a]) continue;
          result = true;
          if (ResolveSquare(s, a, d)) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

bool SquareResolution(SolverState& s) {
  s.currentMethod = Method::Square;
  bool result = false;
  if (Pass(s, false, result)) return true;
  if (Pass(s, true, result)) return true;
  return result;
}

}  // namespace vadivu
