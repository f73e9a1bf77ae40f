// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a finished solve has already proved its grid the puzzle's only solution, so that
// the exact count needs no search.
#include <string_view>

#include "solver/solver_state.h"

namespace vadivu {

// True when the last solve completed the grid (`solved`, as SolvePuzzle returned it) by steps
// that hold in every solution, that is without a guess and without a "Found square" step
// (which picks one of two symbols on the assumption of a single solution), and the grid keeps
// every given of `puzzle` (the puzzle string the solve loaded). Every other step only strikes
// candidates that no solution can hold, so every solution agrees with the finished grid, and
// the grid, complete and keeping the givens, is one itself: the puzzle has exactly one.
bool SolveProvedUnique(const SolverState& s, bool solved, std::string_view puzzle);

}  // namespace vadivu
