// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Handing out puzzles of a level (from the book, or newly made) and filling the book.
#include <array>
#include <functional>
#include <string>

#include "creation/book.h"
#include "creation/book_notice.h"
#include "creation/creator_state.h"
#include "creation/puzzle_maker.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// What the book offers for a level, the first half of handing out a puzzle: a stored puzzle in
// its encoded form, or the decision to make a new one (autoCreate), with what the person is to
// be told, in order. A book value that is not an encoded puzzle of the grid size, or has not
// exactly one solution, is never handed out: when the draw falls on one, it is reported (once
// per run) and another is drawn among the level's good puzzles; the level counts as empty only
// when it has none. With autoCreate on, an empty book or level is filled without "not found"
// notices, but only when the book can be read and written: otherwise the fault is told and
// nothing is made.
struct BookPick {
  std::string encoded;  // "" when nothing comes from the book
  bool makeNew = false;
  BookNotices notices;
};
BookPick PickFromBook(SolverState& s, RandomSource& random, CreatorState& c, Level level,
                      bool autoCreate);

// The second half when the book had nothing to hand out: a new puzzle of the level, made
// (MakeNewPuzzle, on a worker thread from a seed of `random`) and filed in the book, in its
// encoded form; "" when the person asked the job to stop. The save's faults are added to
// `notices`; the expected "not found" ones are not. `outcome`, when given, tells whether the
// puzzle was stored (a puzzle that could not be stored is still handed out).
std::string MakeAndFilePuzzle(Progress& progress, SolverState& s, RandomSource& random,
                              CreatorState& c, Level level, BookNotices& notices,
                              SaveOutcome* outcome = nullptr);

// A stored puzzle (letters H.. and "x") turned into symbols under a fresh random one-to-one
// renaming, "x" into "0".
std::string Relabel(const SolverState& s, RandomSource& random, std::string encoded);

// The puzzles with one solution (AllowMultipleSolutions: any puzzles) a fill puts in every
// level of a grid size.
inline constexpr int kBookQuota = 15;

// Called after every puzzle a fill has made: the level it was made for, how many have been made
// for it in this round, and how many this round makes for it.
using BookProgress = std::function<void(Level level, int made, int toMake)>;

// What a fill did: puzzles saved, puzzles skipped as already in the book, whether it stopped
// because the book could not be written, how many puzzles every level holds towards the quota
// at the end, and the book's faults to report, in order (the expected "not found" notices of
// an empty book or a new section are left out: the caller reports the fill once, from the
// result).
struct FillResult {
  int saved = 0;
  int duplicates = 0;
  bool failed = false;
  bool madeAny = false;  // false when every level was full from the start
  std::array<int, kLevelCount> counts{};
  BookNotices notices;

  bool Filled() const {
    for (const int n : counts) {
      if (n < kBookQuota) return false;
    }
    return true;
  }
};

// Fills every level of the current grid size up to kBookQuota puzzles, each saved puzzle
// counted under the level its grading files it at, in rounds: a round makes, for every level
// still short, as many puzzles as it lacks. The making and the save's ten-trial grading of each
// puzzle run on CreatorState::Workers threads (0: one per core), each from a seed drawn from
// `random` when the round starts; the saves run in order on the calling thread, each under the
// book's lock for that save only. A puzzle is saved only when the level it is filed at is still
// short, counted again under that lock, so fills running side by side keep to the quota. Ends when
// every level is full, when a round adds nothing to the short levels (the book is left short: see
// FillResult::counts), when the book cannot be written, or when the person asks the job to stop. A
// seeded fill stores the same book for every number of workers. `make`, when given, makes each
// puzzle instead of MakeNewPuzzle and the grading.
FillResult CreateBook(Progress& progress, SolverState& s, RandomSource& random, CreatorState& c,
                      const BookProgress& report = {}, const MakeOne& make = {});

}  // namespace vadivu
