// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "solver/solver_state.h"

namespace vadivu {

// Method 2: a symbol that, among the undecided cells of a block, row or column, is a candidate
// of exactly one cell goes into that cell. Blocks, then rows, then columns.
bool HiddenSingles(SolverState& s);

}  // namespace vadivu
