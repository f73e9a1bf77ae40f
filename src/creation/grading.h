// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Difficulty grading: the level of a puzzle from the points and the technique sequence of
// logic-only solves of randomly transformed copies; and the random symmetry transformation.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/levels.h"
#include "core/progress.h"
#include "creation/random_source.h"
#include "solver/points.h"
#include "solver/solver_state.h"

namespace vadivu {

// The level of a score on the thresholds of the box side (3 or 4).
Level LevelForScore(int boxSide, double score);
// (A x B) / 100 with A and B the averages of the sums over the trials, each rounded to the
// nearest integer with halves to the even neighbour.
double GradeScore(std::int64_t scoreSum, std::int64_t methodTotal, int trials);

// A randomly transformed, equivalent copy of a puzzle string (40 random line or group moves).
std::string ScramblePuzzle(const SolverState& s, RandomSource& random, std::string_view puzzle);

// Grades in ten trials (GradingMode::TenTrials and Checking) or one, showing no window. Leaves
// the solver state as the last trial left it; the step log of that trial keeps its text when
// keepText is set (the program shows it under Show status).
Level GradePuzzle(SolverState& s, RandomSource& random, std::string_view puzzle, GradingMode mode,
                  bool keepText = true);
// GradePuzzle for a job someone watches: one yield to the window system first, so the person
// can stop the job, and for GradingMode::Checking the checking window around the trials.
Level GradePuzzleInView(Progress& progress, SolverState& s, RandomSource& random,
                        std::string_view puzzle, GradingMode mode, bool keepText = true);

}  // namespace vadivu
