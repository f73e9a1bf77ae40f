#include <gtest/gtest.h>

#include <vector>

#include "solver/solver_state.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using testing_support::SolverFixture;

TEST(InitGrid, GridSizeZeroMeansNineByNine) {
  ScriptedWindowSystem windows;
  SolverState s(windows);
  InitGrid(s);
  EXPECT_EQ(s.GridSize, 3);
  EXPECT_EQ(s.UnitSize, 9);
  EXPECT_EQ(s.UnitLastIndex, 8);
  EXPECT_EQ(s.CellCount, 81);
  EXPECT_EQ(s.Symbols, "123456789");
  EXPECT_FALSE(s.HintMode);
}

TEST(InitGrid, SixteenBySixteenGeometry) {
  SolverFixture f(4);
  EXPECT_EQ(f.solver.UnitSize, 16);
  EXPECT_EQ(f.solver.CellCount, 256);
  EXPECT_EQ(f.solver.Symbols, "123456789ABCDEFG");
  // Block 5 runs from row 4, column 4 to row 7, column 7.
  EXPECT_EQ(f.solver.UnitTable[1][5][0], 69);
  EXPECT_EQ(f.solver.UnitTable[1][5][15], 120);
}

TEST(InitGrid, NineByNineUnitTable) {
  SolverFixture f;
  const SolverState& s = f.solver;
  EXPECT_EQ(s.UnitTable[0][2][3], 22);
  const int block4[] = {31, 32, 33, 40, 41, 42, 49, 50, 51};
  for (int p = 0; p < 9; ++p)
    EXPECT_EQ(s.UnitTable[1][4][p], block4[p]) << "position " << p;
  EXPECT_EQ(s.UnitTable[1][8][0], 61);
  for (int r = 0; r < 9; ++r)
    EXPECT_EQ(s.UnitTable[0][r][0], 1 + 9 * r);  // column 0
}

// Every cell sharing a unit with the cell, each once: the block's in block order, then the
// row's and the column's outside the block.
TEST(InitGrid, PeerTableListsBlockThenRowThenColumn) {
  for (int gridSize : {3, 4}) {
    SolverFixture f(gridSize);
    const SolverState& s = f.solver;
    EXPECT_EQ(s.PeerCount, gridSize == 3 ? 20 : 39);
    for (int cell = 1; cell <= s.CellCount; ++cell) {
      std::vector<int> expected;
      for (int p = 0; p < s.UnitSize; ++p) {
        const int peer = s.UnitTable[1][s.BlockOf(cell)][p];
        if (peer != cell) expected.push_back(peer);
      }
      for (int k = 0; k < s.UnitSize; ++k) {
        const int peer = s.CellAt(s.RowOf(cell), k);
        if (s.BlockOf(peer) != s.BlockOf(cell)) expected.push_back(peer);
      }
      for (int k = 0; k < s.UnitSize; ++k) {
        const int peer = s.CellAt(k, s.ColumnOf(cell));
        if (s.BlockOf(peer) != s.BlockOf(cell)) expected.push_back(peer);
      }
      const auto& row = s.PeerTable[static_cast<std::size_t>(cell)];
      ASSERT_EQ(std::vector<int>(row.begin(), row.begin() + s.PeerCount), expected)
          << "cell " << cell << " of grid size " << gridSize;
    }
  }
}

TEST(ClearSolverState, EveryCellPossibleForEverySymbol) {
  SolverFixture f;
  SetGiven(f.solver, 5, "7");
  ClearSolverState(f.solver);
  EXPECT_EQ(f.solver.GridString, std::string(81, '0'));
  EXPECT_EQ(f.solver.CellsToGo, 81);
  for (int i = 1; i <= 81; ++i) {
    EXPECT_EQ(f.solver.Candidates[i].Text(), "123456789");
    EXPECT_EQ(f.solver.Givens[i], "");
  }
}

TEST(SetGiven, WritesFirstCharacterIntoGridString) {
  SolverFixture f;
  SetGiven(f.solver, 5, "7");
  EXPECT_EQ(f.solver.Givens[5], "7");
  EXPECT_EQ(GetGridString(f.solver), "00007" + std::string(76, '0'));
  SetGiven(f.solver, 6, "89");  // stored whole, only its first character reaches the string
  EXPECT_EQ(f.solver.Givens[6], "89");
  EXPECT_EQ(GetGridString(f.solver)[5], '8');
  SetGiven(f.solver, 5, "");
  EXPECT_EQ(f.solver.Givens[5], "");
  EXPECT_EQ(GetGridString(f.solver)[4], '7');
  EXPECT_EQ(GetGridString(f.solver).size(), 81u);
}

TEST(CellName, RowLetterAndColumnNumber) {
  SolverFixture nine;
  EXPECT_EQ(CellName(nine.solver, 23), "C5");
  EXPECT_EQ(CellName(nine.solver, 81), "I9");
  SolverFixture sixteen(4);
  EXPECT_EQ(CellName(sixteen.solver, 256), "P16");
  EXPECT_EQ(CellName(sixteen.solver, 125), "H13");
}

TEST(SolutionCount, ExactBeyondSixtyFourBits) {
  SolutionCount count;
  EXPECT_EQ(count.Text(), "0");
  count.SetOne();
  EXPECT_EQ(count.Text(), "1");
  for (int i = 0; i < 70; ++i)
    count.Double();
  EXPECT_EQ(count.Text(), "1180591620717411303424");  // 2^70
}

}  // namespace
}  // namespace vadivu
