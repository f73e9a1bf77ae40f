// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Methods 3 to 8 of the solver. Each works on the solver state and returns true when it
// changed the grid (or, in hint mode, captured a hint).
#include "solver/solver_state.h"

namespace vadivu {

bool LineBlockReduction(SolverState& s);  // method 3
bool BlockLineReduction(SolverState& s);  // method 4
bool HiddenSubsets(SolverState& s);       // method 5
bool SquareResolution(SolverState& s);    // method 6
bool NakedPairs(SolverState& s);          // method 7
bool CellForcing(SolverState& s);         // method 8

}  // namespace vadivu
