// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/proved_unique.h"

namespace vadivu {

bool SolveProvedUnique(const SolverState& s, bool solved, std::string_view puzzle) {
  const Geometry& g = s.Geo();
  // SolutionCount doubles with each "Found square" step and is one without.
  if (!solved || s.guessUsed || s.solutionCount.Doublings() != 0) return false;
  if (puzzle.size() != static_cast<std::size_t>(g.cellCount)) return false;
  // A given that the placing of earlier givens had already decided otherwise is skipped, so
  // the grid can be complete without it.
  for (int i = 1; i <= g.cellCount; ++i) {
    const int given = g.SymbolIndexOf(puzzle[static_cast<std::size_t>(i - 1)]);
    if (given >= 0 && s.candidates[i] != CandidateSet::Single(given)) return false;
  }
  return true;
}

}  // namespace vadivu
