// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/techniques/techniques.h"
#include "technique_fixture.h"

namespace vadivu::test {
namespace {

using BlockLineReductionTest = TechniqueFixture;

constexpr std::string_view kHeader4 = "\r\nSolving using method 4\r\n";

// Block 0 holds 4 only in A1 and A3 (row A).
void ConfineFourToRowA(TechniqueFixture& f) {
  // Every cell of block 0 except A1 and A3 loses 4 and keeps its other eight candidates. A4 to A9
  // still hold 4, so the technique has something to remove.
  for (std::string_view name : {"A2", "B1", "B2", "B3", "C1", "C2", "C3"})
    f.Set(name, "12356789");
}

TEST_F(BlockLineReductionTest, NothingToFindWritesNothing) {
  NewGrid();
  EXPECT_FALSE(BlockLineReduction(s));
  EXPECT_EQ(s.statusText, "");
  EXPECT_EQ(s.difficultyScore, 0);
}

TEST_F(BlockLineReductionTest, SymbolConfinedToOneRowOfABlockLeavesTheRestOfTheRow) {
  NewGrid();
  ConfineFourToRowA(*this);
  Set("A9", "4");  // decided cells never lose a candidate here
  EXPECT_TRUE(BlockLineReduction(s));
  std::string expected =
      std::string(kHeader4) + "in block [A1] number 4 could only be in row A\r\n";
  // A9 is absent because it is already decided as 4. A1 to A3 lie inside the block, so they get no
  // line either.
  for (std::string_view name : {"A4", "A5", "A6", "A7", "A8"}) {
    expected += "removing 4 from [" + std::string(name) + "] leaves 12356789\r\n";
  }
  EXPECT_EQ(s.statusText, expected);
  // The report scores 200 and each of the five removals 100, which makes 700.
  EXPECT_EQ(s.difficultyScore, 200 + 5 * 100);
  EXPECT_EQ(s.methodsUsed, "4");
  EXPECT_EQ(Get("A9"), "4");
  EXPECT_EQ(Get("B4"), "123456789");
}

TEST_F(BlockLineReductionTest, SingleCellOfABlockIsWorkedAlongItsRowThenItsColumn) {
  NewGrid();
  for (int p = 0; p < 9; ++p) {
    const int cell = s.Geo().UnitCell(Unit::Block, 4, p);
    // Remove takes a zero-based index, so 7 stands for symbol 8. E5 is left as the only cell of
    // block 4 that holds it.
    if (cell != Cell("E5")) s.candidates[cell].Remove(7);  // symbol 8
  }
  EXPECT_TRUE(BlockLineReduction(s));
  std::string expected =
      std::string(kHeader4) + "in block [D4] number 8 could only be in row E\r\n";
  // E4 and E6 belong to the block and lost 8 in the setup, so only the six cells of row E outside
  // the block are reported.
  for (std::string_view name : {"E1", "E2", "E3", "E7", "E8", "E9"}) {
    expected += "removing 8 from [" + std::string(name) + "] leaves 12345679\r\n";
  }
  // A single cell lies in one row and one column at once, so the same symbol gives a second
  // report. The row's removals must all be written before it.
  expected += "in block [D4] number 8 could only be in column 5\r\n";
  for (std::string_view name : {"A5", "B5", "C5", "G5", "H5", "I5"}) {
    expected += "removing 8 from [" + std::string(name) + "] leaves 12345679\r\n";
  }
  EXPECT_EQ(s.statusText, expected);
  // Two reports and twelve removals give 400 + 1200 = 1600.
  EXPECT_EQ(s.difficultyScore, 2 * 200 + 12 * 100);
}

TEST_F(BlockLineReductionTest, RemovalLeavingOneCandidatePlacesItBeforeTheNextCell) {
  NewGrid();
  ConfineFourToRowA(*this);
  // With only 4 and 8 here, removing 4 decides the cell.
  Set("A5", "48");
  EXPECT_TRUE(BlockLineReduction(s));
  // A4 is handled before A5 is placed, so its line still lists 8. Placing 8 in A5 strikes it from
  // the row, so A6 to A9 go from 12345679 to 1235679 when 4 is removed.
  const std::string expected =
      std::string(kHeader4) +
      "in block [A1] number 4 could only be in row A\r\n"
      "removing 4 from [A4] leaves 12356789\r\n"
      "removing 4 from [A5] leaves only 8\r\n"
      "Set cell [A5] to 8: Removing 8 from related row, column & block (80 to go)\r\n"
      "removing 4 from [A6] leaves 1235679\r\n"
      "removing 4 from [A7] leaves 1235679\r\n"
      "removing 4 from [A8] leaves 1235679\r\n"
      "removing 4 from [A9] leaves 1235679\r\n";
  EXPECT_EQ(s.statusText, expected);
  EXPECT_EQ(s.methodsUsed, "4");
}

TEST_F(BlockLineReductionTest, HintModeStopsAtTheFirstCellLeftWithOneCandidate) {
  NewGrid();
  ConfineFourToRowA(*this);
  Set("A5", "48");
  s.options.hintMode = true;
  EXPECT_TRUE(BlockLineReduction(s));
  EXPECT_TRUE(s.hintFound);
  EXPECT_EQ(s.hintText, "Row 1 column 5 could only be 8");
  EXPECT_EQ(s.hintSymbol, "8");
  EXPECT_EQ(Get("A5"), "8");
  EXPECT_EQ(Get("A6"), "123456789");  // not placed, not reduced any further
  // The candidate was removed from A5, but no placement ran, so the count stays at 81.
  EXPECT_EQ(s.cellsToGo, 81);
}

TEST_F(BlockLineReductionTest, SixteenBySixteenRowKOfBlockTen) {
  NewGrid(4);
  const int b = s.Geo().SymbolIndexOf('B');
  for (int p = 0; p < 16; ++p) {
    const int cell = s.Geo().UnitCell(Unit::Block, 10, p);
    // Block 10 spans I9 to L12, and zero-based row 10 is row K. B therefore stays only in K9 to
    // K12 within the block.
    if (s.Geo().RowOf(cell) != 10) s.candidates[cell].Remove(b);
  }
  EXPECT_TRUE(BlockLineReduction(s));
  const std::string report = "in block [I9] number B could only be in row K\r\n";
  ASSERT_EQ(s.statusText.substr(0, kHeader4.size() + report.size()),
            std::string(kHeader4) + report);
  std::size_t removals = 0;
  // Each search resumes one character past the last match, so no line is counted twice.
  for (std::size_t at = s.statusText.find("removing B from [K"); at != std::string::npos;
       at = s.statusText.find("removing B from [K", at + 1)) {
    ++removals;
  }
  // Row K has 16 cells, and the four inside the block keep B.
  EXPECT_EQ(removals, 12u);
  EXPECT_NE(s.statusText.find("removing B from [K16] leaves 123456789ACDEFG\r\n"),
            std::string::npos);
  // K12 is the last cell of the block in this row and K13 the first one beyond it, so this pair
  // checks the block's edge.
  EXPECT_TRUE(s.candidates[Cell("K12")].Contains(b));
  EXPECT_FALSE(s.candidates[Cell("K13")].Contains(b));
}

}  // namespace
}  // namespace vadivu::test
