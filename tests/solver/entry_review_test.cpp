// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/entry_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/solution_counter.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;
using test::kEasySolution;
using test::kNoSolution;
using test::kTwoSolutions;

// The easy puzzle with `symbol` typed into a cell (1-based).
std::string WithEntry(std::string grid, int cell, char symbol) {
  grid[static_cast<std::size_t>(cell - 1)] = symbol;
  return grid;
}

TEST(EntryReview, WrongEntriesAgainstTheOriginalsSolutionComeFirstInCellOrder) {
  // A2 should hold 7 and D1 1; both wrong entries still leave the grid without a repeat.
  const std::string grid = WithEntry(kNoSolution, 28, '9');
  const EntryReview review = ReviewEntries(kEasyPuzzle, grid);
  EXPECT_EQ(review.mistakes, (std::vector<int>{2, 28}));
  ASSERT_TRUE(review.stage.has_value());
  EXPECT_EQ(*review.stage,
            (HintStage{"The 6 in row 1 column 2 is not part of the solution.", "", {2}}));
}

TEST(EntryReview, RightEntriesAndAFullSolutionPass) {
  for (const std::string& grid :
       {std::string(kEasyPuzzle), WithEntry(kEasyPuzzle, 2, '7'), std::string(kEasySolution)}) {
    const EntryReview review = ReviewEntries(kEasyPuzzle, grid);
    EXPECT_TRUE(review.mistakes.empty()) << grid;
    EXPECT_FALSE(review.stage.has_value()) << grid;
  }
}

TEST(EntryReview, GridWithoutSolutionIsSaidSoWithoutAnOriginal) {
  const HintStage noSolution{"The grid as it stands has no solution: an entry is wrong.", "", {}};
  // Without an original, and with an original that has two solutions, nothing names the cell.
  for (const char* original : {"", kTwoSolutions}) {
    const EntryReview review = ReviewEntries(original, kNoSolution);
    EXPECT_TRUE(review.mistakes.empty());
    ASSERT_TRUE(review.stage.has_value());
    EXPECT_EQ(*review.stage, noSolution);
  }
  // A grid with two solutions is no mistake.
  EXPECT_FALSE(ReviewEntries("", kTwoSolutions).stage.has_value());
}

TEST(EntryReview, NotesThatLeaveOutTheSolutionSymbolAreNamed) {
  std::vector<CandidateSet> notes(82);
  // A2 needs 7: notes 1 and 4 leave it out, notes 7 and 8 hold it.
  notes[2] = CandidateSet(0b1001);
  notes[3] = CandidateSet(0b11000000);  // A3 needs 2: left out too, but A2 comes first
  EntryReview review = ReviewEntries(kEasyPuzzle, kEasyPuzzle, notes);
  ASSERT_TRUE(review.stage.has_value());
  EXPECT_EQ(
      *review.stage,
      (HintStage{"Your notes in row 1 column 2 leave out a symbol that the cell needs.", "", {2}}));
  // Without an original the grid's own only solution serves.
  review = ReviewEntries("", kEasyPuzzle, notes);
  ASSERT_TRUE(review.stage.has_value());
  EXPECT_EQ(review.stage->cells, std::vector<int>{2});

  notes[2] = CandidateSet(0b11000000);
  notes[3] = CandidateSet(0b10);
  EXPECT_FALSE(ReviewEntries(kEasyPuzzle, kEasyPuzzle, notes).stage.has_value());
  // A wrong entry is named before the notes.
  review = ReviewEntries(kEasyPuzzle, WithEntry(kEasyPuzzle, 4, '1'), notes);
  ASSERT_TRUE(review.stage.has_value());
  EXPECT_EQ(review.stage->text, "The 1 in row 1 column 4 is not part of the solution.");
}

TEST(EntryReview, SixteenBySixteenNamesSymbolsAndCells) {
  // The first puzzle of the 16 x 16 fixture; A3 is empty.
  const std::string puzzle =
      "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D0004005"
      "0090001D000000A74300F00000100000000D"
      "200000000A00000900DC6G000000E40004002009000CD130BG000A00548170C0E002090060000043G0003005010A"
      "0E00CA00G4200790000085300E060D0B00F7";
  const SolutionTally tally = CountSolutions(puzzle, 2);
  ASSERT_EQ(tally.solutions, 1);
  const char wrong = tally.solution[2] == 'G' ? 'F' : 'G';
  const EntryReview review = ReviewEntries(puzzle, WithEntry(puzzle, 3, wrong));
  EXPECT_EQ(review.mistakes, std::vector<int>{3});
  ASSERT_TRUE(review.stage.has_value());
  EXPECT_EQ(review.stage->text,
            std::string("The ") + wrong + " in row 1 column 3 is not part of the solution.");
}

}  // namespace
}  // namespace vadivu
