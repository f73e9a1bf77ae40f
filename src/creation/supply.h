#pragma once
// Handing out puzzles of a level (from the book, or newly made) and filling the book.
#include <string>

#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// A puzzle string of the level under a fresh random relabelling, or "" when there is none.
std::string GetPuzzleForLevel(SolverState& s, RandomSource& random, CreatorState& c, int level);

// Fills every level of the current grid size up to 15 puzzles.
void CreateBook(SolverState& s, RandomSource& random, CreatorState& c);

}  // namespace vadivu
