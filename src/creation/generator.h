// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle generator: thins one of the built-in solved grids until a quick grading gives the
// requested level.
#include <string>

#include "core/levels.h"
#include "core/progress.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// The new-puzzle window is shown while it works; the thinning ends early once the person asks
// the job to stop.
std::string GeneratePuzzle(Progress& progress, SolverState& s, RandomSource& random,
                           Level targetLevel);

}  // namespace vadivu
