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
// is reported and never handed out. With AutoCreate on, an empty book or level is filled
// without "not found" messages.
std::string GetPuzzleForLevel(SolverState& s, RandomSource& random, CreatorState& c, int level);

// Called after every save of CreateBook: the level being filled and how many puzzles have been
// made for it so far.
using BookProgress = std::function<void(int level, int made, int toMake)>;

// What a fill did: puzzles saved, puzzles skipped as already in the book, and whether it
// stopped because the book could not be written (which has been reported).
struct FillResult {
  int saved = 0;
  int duplicates = 0;
  bool failed = false;
};

// Fills every level of the current grid size up to 15 puzzles (counting those with exactly one
// solution, or every stored one with AllowMultipleSolutions). The book's lock is taken for
// each save, not for the whole fill. The expected "not found" messages of an empty book or a
// new section are left out (the caller reports the fill once, from the result); real faults
// show. Stops early when the book cannot be written.
FillResult CreateBook(SolverState& s, RandomSource& random, CreatorState& c,
                      const BookProgress& progress = {});

}  // namespace vadivu
