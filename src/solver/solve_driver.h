// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solve driver: places the givens, runs the techniques from the easiest up (starting again
// after every success), optionally tries single guesses from a snapshot, writes the summary.
#include <span>

#include "solver/methods.h"
#include "solver/solver_state.h"

namespace vadivu {

// Returns true when the grid was completed (false also when a hint was captured). The options
// hold for this call only. The solver shows no window: a caller that someone watches shows
// frmSolving around the call. When guessing was allowed and every guess failed, the state (grid,
// cells to go, log, points, solution count) is the snapshot taken before the first guess.
bool SolvePuzzle(SolverState& s, const SolveOptions& options);
// The same driver over another sequence of techniques. SolvePuzzle runs it with
// TechniqueSequence(); a test gives techniques of its own to steer the walk of guesses to
// places the real techniques seldom lead it.
bool SolvePuzzle(SolverState& s, const SolveOptions& options,
                 std::span<const Technique> techniques);

void SaveState(SolverState& s);
void RestoreState(SolverState& s);

}  // namespace vadivu
