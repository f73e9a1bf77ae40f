// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/techniques/techniques.h"
#include "technique_fixture.h"

namespace vadivu::test {
namespace {

using SquareResolutionTest = TechniqueFixture;

constexpr std::string_view kHeader6 = "\r\nSolving using method 6\r\n";

void Corners(TechniqueFixture& f, std::string_view symbols,
             std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    f.Set(name, symbols);
}

TEST_F(SquareResolutionTest, NothingToFindWritesNothing) {
  NewGrid();
  s.solutionCount.SetOne();
  EXPECT_FALSE(SquareResolution(s));
  EXPECT_EQ(s.statusText, "");
  EXPECT_EQ(s.solutionCount.Doublings(), 0);
}

TEST_F(SquareResolutionTest, RowsInOneBandDecideTheTopLeftCornerAndDoubleTheCount) {
  NewGrid();
  s.solutionCount.SetOne();
  Corners(*this, "37", {"A1", "A5", "B1", "B5"});
  EXPECT_TRUE(SquareResolution(s));
  const std::string start = std::string(kHeader6) +
                            "Found square from [A1] to [B5]\r\n"
                            "Set cell [A1] to 3: Removing 3 from related row, column & block "
                            "(80 to go)\r\n";
  EXPECT_EQ(s.statusText.substr(0, start.size()), start);
  EXPECT_EQ(s.solutionCount.Doublings(), 1);
  // The placement settles the other three corners through their consequences.
  EXPECT_EQ(Get("A1") + Get("A5") + Get("B1") + Get("B5"), "3773");
  EXPECT_EQ(s.methodsUsed, "6");
}

TEST_F(SquareResolutionTest, ColumnsInOneStackAreFoundInTheColumnPairPass) {
  NewGrid();
  s.solutionCount.SetOne();
  Corners(*this, "12", {"A1", "A2", "F1", "F2"});
  EXPECT_TRUE(SquareResolution(s));
  EXPECT_EQ(s.statusText.substr(0, kHeader6.size() + 32),
            std::string(kHeader6) + "Found square from [A1] to [F2]\r\n");
  EXPECT_EQ(Get("A1"), "1");
}

TEST_F(SquareResolutionTest, RowPairPassComesBeforeTheColumnPairPass) {
  NewGrid();
  s.solutionCount.SetOne();
  Corners(*this, "12", {"D1", "D2", "I1", "I2"});  // columns share a stack
  Corners(*this, "89", {"G5", "G9", "H5", "H9"});  // rows share a band
  EXPECT_TRUE(SquareResolution(s));
  const std::size_t rows = s.statusText.find("Found square from [G5] to [H9]");
  const std::size_t columns = s.statusText.find("Found square from [D1] to [I2]");
  ASSERT_NE(rows, std::string::npos);
  ASSERT_NE(columns, std::string::npos);
  EXPECT_LT(rows, columns);
  EXPECT_EQ(s.solutionCount.Doublings(), 2);  // two squares: four solutions at least
}

TEST_F(SquareResolutionTest, RectanglesThatAreNoSquare) {
  NewGrid();
  s.solutionCount.SetOne();
  Corners(*this, "37", {"A1", "A5", "D1", "D5"});   // four blocks
  Corners(*this, "456", {"G1", "G2", "H1", "H2"});  // three symbols
  Corners(*this, "89", {"C4", "C8", "D4", "D8"});   // the last row of a band is no upper row
  EXPECT_FALSE(SquareResolution(s));
  EXPECT_EQ(s.statusText, "");
  EXPECT_EQ(s.solutionCount.Doublings(), 0);
}

TEST_F(SquareResolutionTest, HintCapturedByAnEarlierPlacementStopsAtTheNextSquare) {
  NewGrid();
  s.solutionCount.SetOne();
  s.options.hintMode = true;
  Corners(*this, "37", {"A1", "A5", "B1", "B5"});
  Corners(*this, "12", {"G3", "G9", "H3", "H9"});
  EXPECT_TRUE(SquareResolution(s));
  EXPECT_TRUE(s.hintFound);
  // The first square's placement reduced B1 (a block peer) to 7, which is the hint.
  EXPECT_EQ(s.hintText, "Row 2 column 1 could only be 7");
  // The second square is recorded and its corner decided, but not placed.
  EXPECT_EQ(s.solutionCount.Doublings(), 2);
  EXPECT_EQ(Get("G3"), "1");
  EXPECT_EQ(Get("G9"), "12");
  EXPECT_EQ(s.cellsToGo, 80);  // only A1 was set
}

}  // namespace
}  // namespace vadivu::test
