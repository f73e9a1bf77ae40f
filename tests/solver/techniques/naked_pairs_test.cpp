// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/techniques/techniques.h"
#include "technique_fixture.h"

namespace vadivu::test {
namespace {

using NakedPairsTest = TechniqueFixture;

// Checks the naked pair technique by laying out candidates by hand on an open grid, calling it
// once and comparing the log, score, candidates and hint state it leaves in s. NewGrid comes
// first, since the other helpers use its geometry. OnlyIn comes before Set, because OnlyIn changes
// a symbol across the whole grid while Set replaces all candidates of one cell, so the later Set
// has the last word. The cases run from a pair with nothing to strike to strikes that leave a cell
// one candidate or none.
constexpr std::string_view kHeader7 = "\r\nSolving using method 7\r\n";

TEST_F(NakedPairsTest, PairWhoseSymbolsOccurNowhereElseIsNoProgress) {
  NewGrid();
  OnlyIn('1', {"A1", "A2"});
  OnlyIn('2', {"A1", "A2"});
  Set("A1", "12");
  Set("A2", "12");
  EXPECT_FALSE(NakedPairs(s));
  EXPECT_EQ(s.statusText, "");
  EXPECT_EQ(s.difficultyScore, 0);
}

TEST_F(NakedPairsTest, PairInARowStrikesItsSymbolsFromTheRestOfTheRow) {
  NewGrid();
  // A1 and A2 share a block as well as row A, but no other cell of that block holds 1 or 2, so
  // only the row has something to strike, and only in A5.
  OnlyIn('1', {"A1", "A2", "A5"});
  OnlyIn('2', {"A1", "A2"});
  Set("A1", "12");
  Set("A2", "12");
  EXPECT_TRUE(NakedPairs(s));
  EXPECT_EQ(s.statusText, std::string(kHeader7) +
                              "found 12 in cell [A1] and [A2] in row A\r\n"
                              "removing 1 from [A5] leaves 3456789\r\n");
  EXPECT_EQ(s.difficultyScore, 50);
  EXPECT_EQ(s.methodsUsed, "7");
}

TEST_F(NakedPairsTest, PairInABlockNamesTheBlocksTopLeftCell) {
  NewGrid();
  OnlyIn('8', {"D4", "E5", "F6"});
  OnlyIn('9', {"D4", "E5", "F6"});
  Set("D4", "89");
  Set("E5", "89");
  // This replaces the 8 that OnlyIn left in F6, so of the pair's two symbols only 9 can be struck
  // and the log has a single removal line: 1239 becomes 123.
  Set("F6", "1239");
  EXPECT_TRUE(NakedPairs(s));
  EXPECT_EQ(s.statusText, std::string(kHeader7) +
                              "found 89 in cell [D4] and [E5] in Block D4\r\n"
                              "removing 9 from [F6] leaves 123\r\n");
}

TEST_F(NakedPairsTest, CellLeftWithOneCandidateIsPlacedAtOnce) {
  NewGrid();
  OnlyIn('1', {"A1", "A2", "A5"});
  OnlyIn('2', {"A1", "A2"});
  Set("A1", "12");
  Set("A2", "12");
  Set("A5", "13");
  EXPECT_TRUE(NakedPairs(s));
  const std::string start =
      std::string(kHeader7) +
      "found 12 in cell [A1] and [A2] in row A\r\n"
      "removing 1 from [A5] leaves only 3\r\n"
      "Set cell [A5] to 3: Removing 3 from related row, column & block (80 to go)\r\n";
  EXPECT_EQ(s.statusText.substr(0, start.size()), start);
  EXPECT_EQ(Get("A5"), "3");
}

TEST_F(NakedPairsTest, HintModeCapturesTheRuledOutCellWithoutPlacingIt) {
  NewGrid();
  OnlyIn('1', {"A1", "A2", "A5"});
  OnlyIn('2', {"A1", "A2"});
  Set("A1", "12");
  Set("A2", "12");
  Set("A5", "13");
  s.options.hintMode = true;
  EXPECT_TRUE(NakedPairs(s));
  EXPECT_TRUE(s.hintFound);
  EXPECT_EQ(s.hintText, "By ruling out possibilities, row 1 column 5 could only be 3");
  EXPECT_EQ(s.hintCell, (HintPlace{1, 5}));
  EXPECT_EQ(s.cellsToGo, 81);
  EXPECT_TRUE(s.candidates[Cell("A6")].Contains(2));  // A5's 3 was not placed
}

TEST_F(NakedPairsTest, ThirdCellWithTheSamePairIsPlacedThenEmptied) {
  NewGrid();
  OnlyIn('1', {"A1", "A2", "A3"});
  OnlyIn('2', {"A1", "A2", "A3"});
  Set("A1", "12");
  Set("A2", "12");
  Set("A3", "12");
  EXPECT_TRUE(NakedPairs(s));
  const std::string start = std::string(kHeader7) +
                            "found 12 in cell [A1] and [A2] in row A\r\n"
                            "removing 1 from [A3] leaves only 2\r\n"
                            "Set cell [A3] to 2: Removing 2 from related row, column & block "
                            "(80 to go)\r\n";
  EXPECT_EQ(s.statusText.substr(0, start.size()), start);
  // Placing 2 in A3 has already struck 2 from A1 and A2, which leaves 1 in both. The pair's second
  // symbol is then struck from A3 too, so the cell is empty and nothing follows "leaves".
  const std::string end = "removing 2 from [A3] leaves \r\n";
  ASSERT_GE(s.statusText.size(), end.size());
  EXPECT_EQ(s.statusText.substr(s.statusText.size() - end.size()), end);
  EXPECT_EQ(Get("A3"), "");
  EXPECT_EQ(Get("A1"), "1");
  EXPECT_EQ(Get("A2"), "1");
}

TEST_F(NakedPairsTest, SixteenBySixteenColumnTwelve) {
  NewGrid(4);
  OnlyIn('A', {"C12", "H12", "P12"});
  OnlyIn('B', {"C12", "H12"});
  Set("C12", "AB");
  Set("H12", "AB");
  EXPECT_TRUE(NakedPairs(s));
  // P12 starts with 16 symbols, loses B to OnlyIn and A to the pair, and so keeps the 14 listed
  // here.
  EXPECT_EQ(s.statusText, std::string(kHeader7) +
                              "found AB in cell [C12] and [H12] in column 12\r\n"
                              "removing A from [P12] leaves 123456789CDEFG\r\n");
}

}  // namespace
}  // namespace vadivu::test
