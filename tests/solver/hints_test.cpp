// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hints.h"

#include <gtest/gtest.h>

#include "solver/solve_driver.h"
#include "support/puzzle_corpus.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;
using test::kEasySolution;
// Its only way forward after the easier methods is a forced symbol (method 8).
constexpr const char* kNeedsForcing =
    "319607048672008013845031076080305694093000850564809730050780309930000407020003105";

class HintsTest : public ::testing::Test {
 protected:
  SolverState s;

  void Load(const std::string& puzzle) {
    test::StartEmptyGrid(s, puzzle.size() == 81 ? 3 : 4);
    for (int cell = 1; cell <= s.Geo().cellCount; ++cell) {
      const char ch = puzzle[static_cast<std::size_t>(cell - 1)];
      if (ch != '0') SetGiven(s, cell, std::string_view(&ch, 1));
    }
  }
  void ExpectHint(const std::optional<Hint>& hint, int cell, char symbol,
                  const std::string& sentence) {
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->cell, cell);
    EXPECT_EQ(hint->symbol, symbol);
    EXPECT_EQ(hint->sentence, sentence);
  }
  // The search leaves an empty log behind.
  void ExpectCleanAfterSearch() {
    EXPECT_EQ(s.statusText, "");
    EXPECT_EQ(s.saved.statusText, "");
    EXPECT_FALSE(s.options.hintMode);
    EXPECT_FALSE(s.hintFound);
    EXPECT_TRUE(s.options.text);
  }
};

TEST_F(HintsTest, HintNamesTheCellTheSymbolAndWhy) {
  Load(kEasyPuzzle);
  const std::optional<Hint> hint = FindHint(s);
  ExpectHint(hint, 16, '7', "Row 2 column 7 could only be 7");
  EXPECT_EQ(HintCode(*hint), "0167");
  EXPECT_EQ(s.hintCell, (HintPlace{2, 7}));
  EXPECT_EQ(s.hintSymbol, "7");
  ExpectCleanAfterSearch();
}

TEST_F(HintsTest, ForcedSymbolIsAHintWhenNothingEasierApplies) {
  Load(kNeedsForcing);
  const std::optional<Hint> hint = FindHint(s);
  ExpectHint(hint, 13, '4',
             "By making certain assumptions in a field it seems that row 2 column 4 could only "
             "be 4");
  EXPECT_EQ(HintCode(*hint), "0134");
  ExpectCleanAfterSearch();
}

TEST_F(HintsTest, NoHintForACompleteOrAnEmptyGrid) {
  for (const char* puzzle :
       {kEasySolution,
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000"}) {
    Load(puzzle);
    EXPECT_FALSE(FindHint(s).has_value());
    EXPECT_FALSE(s.guessUsed);  // the search itself never guesses
    ExpectCleanAfterSearch();
  }
}

TEST_F(HintsTest, LastCellOfEitherGridGivesAThreeDigitCellNumber) {
  // A solved grid with one cell left open: placing the givens decides it.
  std::string nine = kEasySolution;
  nine[22] = '0';  // cell 23, row C column 5
  Load(nine);
  std::optional<Hint> hint = FindHint(s);
  ExpectHint(hint, 23, kEasySolution[22],
             std::string("Row 3 column 5 could only be ") + kEasySolution[22]);
  EXPECT_EQ(HintCode(*hint), std::string("023") + kEasySolution[22]);

  // 16 x 16: a grid whose rows are the symbols shifted by a pattern that keeps every
  // column and block free of repeats, with its last cell open.
  std::string sixteen;
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c)
      sixteen += kAllSymbols[static_cast<std::size_t>((r * 4 + r / 4 + c) % 16)];
  }
  const char last = sixteen.back();
  sixteen.back() = '0';
  Load(sixteen);
  hint = FindHint(s);
  ExpectHint(hint, 256, last, std::string("Row 16 column 16 could only be ") + last);
  EXPECT_EQ(HintCode(*hint), std::string("256") + last);
}

TEST_F(HintsTest, TheMethodThatFoundTheHintShapesTheStartOfTheNextLog) {
  // Found while placing the givens (method 1): the next solve writes no header first.
  Load(kEasyPuzzle);
  FindHint(s);
  EXPECT_EQ(s.lastLoggedMethod, Method::Placing);
  Load(kEasyPuzzle);
  SolvePuzzle(s, SolveOptions{});
  EXPECT_EQ(s.statusText.substr(0, 12), "Set cell [A1");

  // Found by method 8: the next solve starts with a picture of the grid, then the header.
  Load(kNeedsForcing);
  FindHint(s);
  EXPECT_EQ(s.lastLoggedMethod, Method::CellForcing);
  Load(kNeedsForcing);
  SolvePuzzle(s, SolveOptions{});
  EXPECT_EQ(s.statusText.substr(0, 4), "\r\n |");
  EXPECT_NE(s.statusText.find("\r\nSolving using method 1\r\nSet cell [A1]"), std::string::npos);
}

}  // namespace
}  // namespace vadivu
