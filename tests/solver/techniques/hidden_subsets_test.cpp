// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/techniques/techniques.h"
#include "technique_fixture.h"

namespace vadivu::test {
namespace {

using HiddenSubsetsTest = TechniqueFixture;

constexpr std::string_view kHeader5 = "\r\nSolving using method 5\r\n";

// Removes the symbols from every cell of row A except the named ones.
void KeepInRowA(TechniqueFixture& f, std::string_view symbols,
                std::initializer_list<std::string_view> keep) {
  for (int column = 0; column < 9; ++column) {
    const int cell = f.s.Geo().CellAt(0, column);
    bool kept = false;
    for (std::string_view name : keep)
      kept = kept || f.Cell(name) == cell;
    if (kept) continue;
    for (char ch : symbols)
      f.s.candidates[cell].Remove(f.s.Geo().SymbolIndexOf(ch));
  }
}

TEST_F(HiddenSubsetsTest, NothingToFindWritesNothing) {
  NewGrid();
  EXPECT_FALSE(HiddenSubsets(s));
  EXPECT_EQ(s.statusText, "");
  EXPECT_EQ(s.difficultyScore, 0);
}

TEST_F(HiddenSubsetsTest, HiddenPairInARowKeepsOnlyThePair) {
  NewGrid();
  KeepInRowA(*this, "12", {"A3", "A7"});
  EXPECT_TRUE(HiddenSubsets(s));
  EXPECT_EQ(s.statusText,
            std::string(kHeader5) + "The values 1 and 2 are set to field [A3] and [A7]\r\n");
  EXPECT_EQ(Get("A3"), "12");
  EXPECT_EQ(Get("A7"), "12");
  EXPECT_EQ(s.difficultyScore, 80);
  EXPECT_EQ(s.methodsUsed, "5");
  EXPECT_EQ(s.cellsToGo, 81);
}

TEST_F(HiddenSubsetsTest, TripleInABlockAndQuadrupleInAColumn) {
  NewGrid();
  for (int p = 0; p < 9; ++p) {
    const int cell = s.Geo().UnitCell(Unit::Block, 4, p);
    if (cell == Cell("D4") || cell == Cell("E5") || cell == Cell("F6")) continue;
    for (int index : {0, 1, 2})
      s.candidates[cell].Remove(index);
  }
  for (int row = 0; row < 9; ++row) {
    if (row == 0 || row == 2 || row == 4 || row == 6) continue;
    for (int index : {5, 6, 7, 8})
      s.candidates[s.Geo().CellAt(row, 8)].Remove(index);
  }
  EXPECT_TRUE(HiddenSubsets(s));
  // Columns come before blocks.
  EXPECT_EQ(s.statusText,
            std::string(kHeader5) +
                "The values 6 and 7 and 8 and 9 are set to field [A9] and [C9] and [E9] and "
                "[G9]\r\n"
                "The values 1 and 2 and 3 are set to field [D4] and [E5] and [F6]\r\n");
  EXPECT_EQ(Get("E9"), "6789");
  EXPECT_EQ(Get("E5"), "123");
  EXPECT_EQ(s.difficultyScore, 160);
}

TEST_F(HiddenSubsetsTest, EverySymbolMustOccurInAllCellsOfTheSubset) {
  NewGrid();
  for (int p = 0; p < 9; ++p) {
    const int cell = s.Geo().UnitCell(Unit::Block, 4, p);
    if (cell == Cell("D4") || cell == Cell("E5") || cell == Cell("F6")) continue;
    for (int index : {0, 1, 2})
      s.candidates[cell].Remove(index);
  }
  s.candidates[Cell("F6")].Remove(2);  // 3 is left only in D4 and E5
  EXPECT_FALSE(HiddenSubsets(s));
  EXPECT_EQ(s.statusText, "");
}

TEST_F(HiddenSubsetsTest, GroupsAreFormedByFirstCellOnly) {
  NewGrid();
  // 1 and 2 only in A3 and A7; 3 only in A3 and A5: all three share the first cell A3.
  KeepInRowA(*this, "12", {"A3", "A7"});
  KeepInRowA(*this, "3", {"A3", "A5"});
  EXPECT_FALSE(HiddenSubsets(s));
  EXPECT_EQ(s.statusText, "");
  EXPECT_EQ(Get("A3"), "123456789");
}

TEST_F(HiddenSubsetsTest, PartlyReducedSubsetIsReducedAndLoggedAgainAWholeOneIsNot) {
  NewGrid();
  KeepInRowA(*this, "12", {"A3", "A7"});
  KeepInRowA(*this, "34", {"A4", "A5"});
  Set("A3", "12");  // partly reduced: A7 still holds more
  Set("A4", "34");
  Set("A5", "34");  // already reduced; the next group of the row is still judged
  EXPECT_TRUE(HiddenSubsets(s));
  EXPECT_EQ(s.statusText,
            std::string(kHeader5) + "The values 1 and 2 are set to field [A3] and [A7]\r\n");
  EXPECT_EQ(Get("A7"), "12");
  s.statusText.clear();
  EXPECT_FALSE(HiddenSubsets(s));
  EXPECT_EQ(s.statusText, "");
}

TEST_F(HiddenSubsetsTest, SubsetHiddenInARowAndABlockIsReducedOnceInTheRowPass) {
  NewGrid();
  // 8 and 9 only in A1 and A2, both in row A and in block 0.
  KeepInRowA(*this, "89", {"A1", "A2"});
  for (std::string_view name : {"B1", "B2", "B3", "C1", "C2", "C3"})
    Set(name, "1234567");
  EXPECT_TRUE(HiddenSubsets(s));
  EXPECT_EQ(s.statusText,
            std::string(kHeader5) + "The values 8 and 9 are set to field [A1] and [A2]\r\n");
}

}  // namespace
}  // namespace vadivu::test
