#pragma once
// The two services of the solver for the main window: the hint search and the status display.
#include <string>

#include "solver/solver_state.h"

namespace vadivu {

// Runs the solver silently in hint mode on the loaded puzzle, explains the first step that
// decides a cell without a given and asks whether to put the number in place. Returns the
// three-digit cell number followed by the symbol ("0237"), or "" (no hint, or declined).
std::string FindHint(SolverState& s);

// Shows the step log of the last solve in the status window, or "Nothing to show".
void ShowStatus(SolverState& s);

}  // namespace vadivu
