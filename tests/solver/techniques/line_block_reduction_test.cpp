// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/techniques/techniques.h"
#include "technique_fixture.h"

namespace vadivu::test {
namespace {

using LineBlockReductionTest = TechniqueFixture;

constexpr std::string_view kHeader3 = "\r\nSolving using method 3\r\n";

TEST_F(LineBlockReductionTest, NothingToFindWritesNothing) {
  NewGrid();
  EXPECT_FALSE(LineBlockReduction(s));
  EXPECT_EQ(s.statusText, "");
  EXPECT_EQ(s.difficultyScore, 0);
  EXPECT_EQ(s.currentMethod, Method::LineBlock);
}

TEST_F(LineBlockReductionTest, SymbolConfinedToOneBlockOfARowLeavesTheBlocksOtherRows) {
  NewGrid();
  // In row A, 5 is left only in A1 and A2 (block 0); 5 is open everywhere else.
  for (std::string_view name : {"A3", "A4", "A5", "A6", "A7", "A8", "A9"}) {
    s.candidates[Cell(name)].Remove(4);
  }
  // A decided cell of the block outside the row loses the symbol as well.
  Set("C3", "5");
  EXPECT_TRUE(LineBlockReduction(s));
  EXPECT_EQ(s.statusText,
            std::string(kHeader3) + "Number 5 could only exist in block [A1] in row A\r\n");
  EXPECT_EQ(s.difficultyScore, 100);
  EXPECT_EQ(s.methodsUsed, "3");
  for (std::string_view name : {"B1", "B2", "B3", "C1", "C2"})
    EXPECT_EQ(Get(name), "12346789");
  EXPECT_EQ(Get("C3"), "");  // a contradiction is left to the driver, without a line
  EXPECT_EQ(Get("A1"), "123456789");
  EXPECT_EQ(Get("D1"), "123456789");
}

TEST_F(LineBlockReductionTest, ColumnPatternIsReportedWithTheColumnNumber) {
  NewGrid();
  // Column 5 holds 7 only in D5 and F5 (block 4); every other line with a 7 spans two bands.
  OnlyIn('7', {"D1", "G1", "D5", "F5", "E4", "E6", "E9", "F9", "H4", "H6", "B6"});
  EXPECT_TRUE(LineBlockReduction(s));
  EXPECT_EQ(s.statusText,
            std::string(kHeader3) + "Number 7 could only exist in block [D4] in column 5\r\n");
  EXPECT_EQ(Get("E4"), "12345689");
  EXPECT_EQ(Get("E6"), "12345689");
  EXPECT_EQ(Get("D5"), "123456789");
}

TEST_F(LineBlockReductionTest, RemovalLeavingOneCandidatePlacesItBeforeTheNextCell) {
  NewGrid();
  for (std::string_view name : {"A3", "A4", "A5", "A6", "A7", "A8", "A9"}) {
    s.candidates[Cell(name)].Remove(4);
  }
  Set("B1", "59");
  EXPECT_TRUE(LineBlockReduction(s));
  const std::string expected =
      std::string(kHeader3) +
      "Number 5 could only exist in block [A1] in row A\r\n"
      "Removing 5 from [B1] leaves only 9\r\n"
      "Set cell [B1] to 9: Removing 9 from related row, column & block (80 to go)\r\n";
  EXPECT_EQ(s.statusText, expected);
  EXPECT_EQ(Get("B1"), "9");
  EXPECT_EQ(Get("B2"), "1234678");  // lost 9 by the placement, then 5 by the technique
  EXPECT_EQ(s.methodsUsed, "3");
  EXPECT_EQ(s.cellsToGo, 80);
}

TEST_F(LineBlockReductionTest, HintModeStopsAtTheFirstCellLeftWithOneCandidate) {
  NewGrid();
  for (std::string_view name : {"A3", "A4", "A5", "A6", "A7", "A8", "A9"}) {
    s.candidates[Cell(name)].Remove(4);
  }
  Set("B1", "59");
  s.options.hintMode = true;
  EXPECT_TRUE(LineBlockReduction(s));
  EXPECT_TRUE(s.hintFound);
  EXPECT_EQ(s.hintText, "Row 2 column 1 could only be 9");
  EXPECT_EQ(s.hintCell, (HintPlace{2, 1}));
  EXPECT_EQ(s.hintSymbol, "9");
  EXPECT_EQ(Get("B1"), "9");
  EXPECT_EQ(Get("B2"), "123456789");  // neither placed nor reduced any further
  EXPECT_EQ(s.cellsToGo, 81);
}

TEST_F(LineBlockReductionTest, SixteenBySixteenRowsAndColumnsAtTheFarEnd) {
  NewGrid(4);
  const int g = s.Geo().SymbolIndexOf('G');
  const int f = s.Geo().SymbolIndexOf('F');
  // Row P keeps G only in P13 and P14 (block 15); column 16 keeps F only in A16 and C16.
  for (int column = 0; column < 16; ++column) {
    if (column != 12 && column != 13) s.candidates[s.Geo().CellAt(15, column)].Remove(g);
  }
  for (int row = 0; row < 16; ++row) {
    if (row != 0 && row != 2) s.candidates[s.Geo().CellAt(row, 15)].Remove(f);
  }
  EXPECT_TRUE(LineBlockReduction(s));
  EXPECT_EQ(s.statusText, std::string(kHeader3) +
                              "Number G could only exist in block [M13] in row P\r\n"
                              "Number F could only exist in block [A13] in column 16\r\n");
  EXPECT_EQ(s.difficultyScore, 200);
  for (int row = 12; row < 15; ++row) {
    for (int column = 12; column < 16; ++column) {
      EXPECT_FALSE(s.candidates[s.Geo().CellAt(row, column)].Contains(g)) << row << "," << column;
    }
  }
  for (int row = 0; row < 4; ++row) {
    for (int column = 12; column < 15; ++column) {
      EXPECT_FALSE(s.candidates[s.Geo().CellAt(row, column)].Contains(f)) << row << "," << column;
    }
  }
  EXPECT_TRUE(s.candidates[Cell("P13")].Contains(g));
  EXPECT_TRUE(s.candidates[Cell("C16")].Contains(f));
  EXPECT_TRUE(s.candidates[Cell("E13")].Contains(f));
}

}  // namespace
}  // namespace vadivu::test
