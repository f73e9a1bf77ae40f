#pragma once
// Handing out puzzles of a level (from the book, or newly made) and filling the book.
#include <functional>
#include <string>

#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// A new puzzle of the level, made as the book wants it: GeneratePuzzle again and again until
// a ten-trial grading of what the loop may keep of the candidate (KeepableMadePuzzle: with
// exactly one solution, unless AllowMultipleSolutions) agrees with the level. "" when the
// person asked the job to stop.
std::string MakeNewPuzzle(SolverState& s, RandomSource& random, const CreatorState& c, int level);

// A puzzle string of the level under a fresh random relabelling, or "" when there is none.
// A book value that is not an encoded puzzle of the grid size, or has not exactly one solution,
// is reported and never handed out.
std::string GetPuzzleForLevel(SolverState& s, RandomSource& random, CreatorState& c, int level);

// Called after every save of CreateBook: the level being filled and how many puzzles have been
// made for it so far.
using BookProgress = std::function<void(int level, int made, int toMake)>;

// Fills every level of the current grid size up to 15 puzzles (counting those with exactly one
// solution, or every stored one with AllowMultipleSolutions). Stops early when the book
// cannot be written (the failed write has been reported).
void CreateBook(SolverState& s, RandomSource& random, CreatorState& c,
                const BookProgress& progress = {});

}  // namespace vadivu
