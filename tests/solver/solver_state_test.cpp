// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "solver/solver_state.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using test::SolverFixture;

// Checks the numbers the solver's grid is built on, against values worked out by hand or rebuilt
// from simpler lookups, and then the basic state operations. Cells count from 1, row by row, while
// rows, columns, blocks and positions in a unit count from 0, so a cell is row * unitSize + column
// + 1. The geometry belongs to a grid size and is shared between solver states; candidates and
// givens belong to one state.
TEST(InitGrid, GridSizeZeroMeansNineByNine) {
  SolverState s;
  InitGrid(s, 0);
  EXPECT_EQ(s.Geo().boxSide, 3);
  EXPECT_EQ(s.Geo().unitSize, 9);
  EXPECT_EQ(s.Geo().unitLastIndex, 8);
  EXPECT_EQ(s.Geo().cellCount, 81);
  EXPECT_EQ(s.Geo().symbols, "123456789");
  EXPECT_FALSE(s.options.hintMode);
}

TEST(InitGrid, SixteenBySixteenGeometry) {
  SolverFixture f(4);
  EXPECT_EQ(f.solver.Geo().unitSize, 16);
  EXPECT_EQ(f.solver.Geo().cellCount, 256);
  EXPECT_EQ(f.solver.Geo().symbols, "123456789ABCDEFG");
  // Block 5 runs from row 4, column 4 to row 7, column 7.
  EXPECT_EQ(f.solver.Geo().UnitCell(Unit::Block, 5, 0), 69);
  EXPECT_EQ(f.solver.Geo().UnitCell(Unit::Block, 5, 15), 120);
}

TEST(InitGrid, NineByNineUnitTable) {
  SolverFixture f;
  const SolverState& s = f.solver;
  EXPECT_EQ(s.Geo().UnitCell(Unit::Row, 2, 3), 22);
  // Block 4 is the middle one; its positions run row by row, so the cell number jumps by 7 after
  // each third cell.
  const int block4[] = {31, 32, 33, 40, 41, 42, 49, 50, 51};
  for (int p = 0; p < 9; ++p)
    EXPECT_EQ(s.Geo().UnitCell(Unit::Block, 4, p), block4[p]) << "position " << p;
  EXPECT_EQ(s.Geo().UnitCell(Unit::Block, 8, 0), 61);
  for (int r = 0; r < 9; ++r)
    EXPECT_EQ(s.Geo().UnitCell(Unit::Row, r, 0), 1 + 9 * r);  // column 0
  for (int r = 0; r < 9; ++r)
    EXPECT_EQ(s.Geo().UnitCell(Unit::Column, 0, r), 1 + 9 * r);
  EXPECT_EQ(s.Geo().UnitCell(Unit::Column, 4, 2), 23);  // C5
  EXPECT_EQ(s.Geo().BlockTopLeft(4), 31);
}

// Every solve of a grid size shares one geometry.
TEST(InitGrid, GeometryIsSharedPerGridSize) {
  SolverFixture a, b, big(4);
  // Comparing addresses, not contents, shows that the two solvers use the very same object.
  EXPECT_EQ(&a.solver.Geo(), &b.solver.Geo());
  EXPECT_NE(&a.solver.Geo(), &big.solver.Geo());
  EXPECT_EQ(big.solver.Geo().boxSide, 4);
}

// Every cell sharing a unit with the cell, each once: the block's in block order, then the
// row's and the column's outside the block.
TEST(InitGrid, PeerTableListsBlockThenRowThenColumn) {
  for (int gridSize : {3, 4}) {
    SolverFixture f(gridSize);
    const SolverState& s = f.solver;
    // A 9 x 9 cell has 8 peers in its block and 6 more each in its row and column, 20 in all; on
    // 16 x 16 it is 15 + 12 + 12 = 39.
    EXPECT_EQ(s.Geo().peerCount, gridSize == 3 ? 20 : 39);
    for (int cell = 1; cell <= s.Geo().cellCount; ++cell) {
      std::vector<int> expected;
      for (int p = 0; p < s.Geo().unitSize; ++p) {
        const int peer = s.Geo().UnitCell(Unit::Block, s.Geo().BlockOf(cell), p);
        if (peer != cell) expected.push_back(peer);
      }
      for (int k = 0; k < s.Geo().unitSize; ++k) {
        const int peer = s.Geo().CellAt(s.Geo().RowOf(cell), k);
        // Row cells inside the block are already listed, and the test also drops the cell itself,
        // since it lies in its own block.
        if (s.Geo().BlockOf(peer) != s.Geo().BlockOf(cell)) expected.push_back(peer);
      }
      for (int k = 0; k < s.Geo().unitSize; ++k) {
        const int peer = s.Geo().CellAt(k, s.Geo().ColumnOf(cell));
        if (s.Geo().BlockOf(peer) != s.Geo().BlockOf(cell)) expected.push_back(peer);
      }
      // Only the first peerCount entries are compared, so a row of the table may be longer than
      // the list it holds.
      const auto& row = s.Geo().peerTable[static_cast<std::size_t>(cell)];
      ASSERT_EQ(std::vector<int>(row.begin(), row.begin() + s.Geo().peerCount), expected)
          << "cell " << cell << " of grid size " << gridSize;
    }
  }
}

TEST(ClearSolverState, EveryCellPossibleForEverySymbol) {
  SolverFixture f;
  // A given is set first so that clearing has something to undo.
  SetGiven(f.solver, 5, "7");
  ClearSolverState(f.solver);
  EXPECT_EQ(f.solver.gridString, std::string(81, '0'));
  EXPECT_EQ(f.solver.cellsToGo, 81);
  for (int i = 1; i <= 81; ++i) {
    EXPECT_EQ(f.solver.candidates[i].Text(), "123456789");
    EXPECT_EQ(f.solver.givens[i], "");
  }
}

TEST(SetGiven, WritesFirstCharacterIntoGridString) {
  SolverFixture f;
  SetGiven(f.solver, 5, "7");
  EXPECT_EQ(f.solver.givens[5], "7");
  EXPECT_EQ(GetGridString(f.solver), "00007" + std::string(76, '0'));
  SetGiven(f.solver, 6, "89");  // stored whole, only its first character reaches the string
  EXPECT_EQ(f.solver.givens[6], "89");
  EXPECT_EQ(GetGridString(f.solver)[5], '8');
  // An empty given clears the stored text but leaves the grid string as it was, so the two can
  // differ afterwards. Cell 5 is at index 4 of the string.
  SetGiven(f.solver, 5, "");
  EXPECT_EQ(f.solver.givens[5], "");
  EXPECT_EQ(GetGridString(f.solver)[4], '7');
  EXPECT_EQ(GetGridString(f.solver).size(), 81u);
}

TEST(CellName, RowLetterAndColumnNumber) {
  SolverFixture nine;
  EXPECT_EQ(nine.solver.Geo().CellName(23), "C5");
  EXPECT_EQ(nine.solver.Geo().CellName(81), "I9");
  SolverFixture sixteen(4);
  EXPECT_EQ(sixteen.solver.Geo().CellName(256), "P16");
  // (125 - 1) / 16 = 7 gives row H, and (125 - 1) % 16 = 12 gives column 13.
  EXPECT_EQ(sixteen.solver.Geo().CellName(125), "H13");
}

TEST(SolutionCount, ExactBeyondSixtyFourBits) {
  SolutionCount count;
  EXPECT_EQ(count.Text(), "0");
  count.SetOne();
  EXPECT_EQ(count.Text(), "1");
  for (int i = 0; i < 70; ++i)
    count.Double();
  // 64 bits end just below 2^64, so 70 doublings show that no digits are lost past that size.
  EXPECT_EQ(count.Text(), "1180591620717411303424");  // 2^70
}

}  // namespace
}  // namespace vadivu
