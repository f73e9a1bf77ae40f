#pragma once
// Difficulty grading: the level of a puzzle from the points and the technique sequence of
// logic-only solves of randomly transformed copies; and the random symmetry transformation.
#include <cstdint>
#include <string>
#include <string_view>

#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// The level of a score on the thresholds of the grid size (3 or 4).
int LevelForScore(int gridSize, double score);
// Sum over the characters of MethodsUsed of (1-based position x the method's weight).
std::int64_t WeightedMethods(std::string_view methodsUsed);
// (A x B) / 100 with A and B the averages of the sums over the trials, each rounded to the
// nearest integer with halves to the even neighbour.
double GradeScore(std::int64_t scoreSum, std::int64_t methodTotal, int trials);

// A randomly transformed, equivalent copy of a puzzle string (40 random line or group moves).
std::string ScramblePuzzle(const SolverState& s, RandomSource& random, std::string_view puzzle);

// Mode 0: ten trials with the checking window; mode 1: one trial; any other mode: ten trials.
// Returns the level 0..6. Leaves the solver state as the last trial left it.
int GradePuzzle(SolverState& s, RandomSource& random, std::string_view puzzle, int mode);

// GradePuzzle, and in mode 0 the message "Puzzle scaled as level " + the level's name, with a
// second line when the puzzle has no solution or more than one.
int TestLevel(SolverState& s, RandomSource& random, const CreatorState& creator,
              std::string_view puzzle, int mode);

}  // namespace vadivu
