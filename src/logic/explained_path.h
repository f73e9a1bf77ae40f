// SPDX-License-Identifier: GPL-3.0-or-later
// The explained path of a whole puzzle: the classic methods of the solver first, and where they
// stall the easiest advanced step that applies, then the classic methods again, until the grid
// is solved or nothing applies. It never guesses.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "logic/logic_step.h"
#include "logic/techniques.h"
#include "solver/solver_state.h"

namespace vadivu {

struct ExplainedPath {
  bool solved = false;
  std::string grid;              // the grid reached: one symbol per cell, "." where undecided
  std::vector<LogicStep> steps;  // the classic steps as the step log tells them, and the rest
};

// Explains a puzzle string on `s` (its size already set by InitGrid). Classic steps carry the
// step log's name of their kind ("HiddenSingle") and its line as their text; the placement of a
// decided cell is folded into the step that decided it; the givens are not steps.
ExplainedPath ExplainPuzzle(SolverState& s, std::string_view puzzle, const FindOptions& options);

// Applies an advanced step to the solver's grid: its eliminations and placements, each cell it
// leaves with one candidate placed as the solver places (steps kept when the options keep them).
void ApplyLogicStep(SolverState& s, const LogicStep& step);

}  // namespace vadivu
