#pragma once
// Handing out puzzles of a level (from the book, or newly made) and filling the book.
#include <functional>
#include <string>

#include "creation/book_notice.h"
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// A new puzzle of the level, made as the book wants it: GeneratePuzzle again and again until
// a ten-trial grading of what the loop may keep of the candidate (KeepableMadePuzzle: with
// exactly one solution, unless AllowMultipleSolutions) agrees with the level. "" when the
// person asked the job to stop.
std::string MakeNewPuzzle(SolverState& s, RandomSource& random, const CreatorState& c, int level);

// What the book offers for a level, the first half of handing out a puzzle: a stored puzzle in
// its encoded form, or the decision to make a new one (AutoCreate), with what the person is to
// be told, in order. A book value that is not an encoded puzzle of the grid size, or has not
// exactly one solution, is never handed out: when the draw falls on one, it is reported (once
// per run) and another is drawn among the level's good puzzles; the level counts as empty only
// when it has none. With AutoCreate on, an empty book or level is filled without "not found"
// notices, but only when the book can be read and written: otherwise the fault is told and
// nothing is made.
struct BookPick {
  std::string encoded;  // "" when nothing comes from the book
  bool makeNew = false;
  BookNotices notices;
};
BookPick PickFromBook(SolverState& s, RandomSource& random, CreatorState& c, int level);

// The second half when the book had nothing to hand out: a new puzzle of the level, made
// (MakeNewPuzzle, on a worker thread from a seed of `random`) and filed in the book, in its
// encoded form; "" when the person asked the job to stop. The save's faults are added to
// `notices`; the expected "not found" ones are not.
std::string MakeAndFilePuzzle(SolverState& s, RandomSource& random, CreatorState& c, int level,
                              BookNotices& notices);

// A stored puzzle (letters H.. and "x") turned into symbols under a fresh random one-to-one
// renaming, "x" into "0".
std::string Relabel(const SolverState& s, RandomSource& random, std::string encoded);

// Called after every save of CreateBook: the level being filled and how many puzzles have been
// made for it so far.
using BookProgress = std::function<void(int level, int made, int toMake)>;

// What a fill did: puzzles saved, puzzles skipped as already in the book, whether it stopped
// because the book could not be written, and the book's faults to report, in order (the
// expected "not found" notices of an empty book or a new section are left out: the caller
// reports the fill once, from the result).
struct FillResult {
  int saved = 0;
  int duplicates = 0;
  bool failed = false;
  BookNotices notices;
};

// Fills every level of the current grid size up to 15 puzzles (counting those with exactly one
// solution, or every stored one with AllowMultipleSolutions). The puzzles of a level are made
// on CreatorState::Workers threads, each from a seed drawn from `random`, and saved in order
// on the calling thread; the book's lock is taken for each save, not for the whole fill. Stops
// early when the book cannot be written or the person asks the job to stop.
FillResult CreateBook(SolverState& s, RandomSource& random, CreatorState& c,
                      const BookProgress& progress = {});

}  // namespace vadivu
