// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "solver/hidden_singles.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using test::SolverFixture;

// Cells count from 1 along the rows: two full rows of 9, then column 2, gives 20.
constexpr int kC2 = 20;  // row C, column 2

struct UnitCase {
  const char* name;
  int kind;  // 0 block 0, 1 row C, 2 column 2: the unit in which 5 is left only in C2
  const char* line;
};

class HiddenSingleIn : public testing::TestWithParam<UnitCase> {};

TEST_P(HiddenSingleIn, PlacesTheSymbolAndExplainsIt) {
  SolverFixture f;
  SolverState& s = f.solver;
  // Strikes 5 from the eight other cells of the chosen unit. Units, positions and symbols count
  // from 0 here, so row 2 is C, column 1 is the second column and symbol 4 is 5.
  for (int k = 0; k < 9; ++k) {
    const int cell = GetParam().kind == 0   ? s.Geo().UnitCell(Unit::Block, 0, k)
                     : GetParam().kind == 1 ? s.Geo().UnitCell(Unit::Row, 2, k)
                                            : s.Geo().UnitCell(Unit::Row, k, 1);
    if (cell != kC2) s.candidates[cell].Remove(4);
  }
  // Bits 0, 4 and 7 stand for 1, 5 and 8. With three candidates left the cell is not decided by
  // itself; only the unit shows that it must be 5.
  s.candidates[kC2] = CandidateSet(0b10010001);  // 1, 5, 8
  EXPECT_TRUE(HiddenSingles(s));
  EXPECT_EQ(s.statusText,
            std::string("\r\nSolving using method 2\r\n") + GetParam().line + "\r\n" +
                "Set cell [C2] to 5: Removing 5 from related row, column & block (80 to go)\r\n");
  EXPECT_EQ(s.difficultyScore, 30);
  EXPECT_EQ(s.methodsUsed, "2");
  EXPECT_EQ(s.candidates[kC2].Text(), "5");
  // C3 shares block and row with C2. In the column case the set-up left 5 in C3, so there this
  // proves that placing struck it.
  EXPECT_FALSE(s.candidates[kC2 + 1].Contains(4));
}

INSTANTIATE_TEST_SUITE_P(
    Units, HiddenSingleIn,
    testing::Values(UnitCase{"Block", 0, "Number 5 appearce only once at [C2] in block [A1]"},
                    UnitCase{"Row", 1, "Number 5 appearce only once at [C2] in row C"},
                    UnitCase{"Column", 2, "Number 5 appearce only once at [C2] in column 2"}),
    [](const testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

TEST(HiddenSingles, TwoSymbolsOfOneBlockPlacedInTheSameScan) {
  SolverFixture f(4);
  SolverState& s = f.solver;
  // Block 15 of the 16 x 16 grid: A only in cell M13 (205), G only in P16 (256).
  for (int k = 0; k < 16; ++k) {
    const int cell = s.Geo().UnitCell(Unit::Block, 15, k);
    if (cell != 205) s.candidates[cell].Remove(9);
    if (cell != 256) s.candidates[cell].Remove(15);
  }
  EXPECT_TRUE(HiddenSingles(s));
  // rfind with position 0 matches only at the start, so this compares a prefix: whatever the log
  // holds after the second find is left open.
  EXPECT_EQ(s.statusText.rfind(
                "\r\nSolving using method 2\r\n"
                "Number A appearce only once at [M13] in block [M13]\r\n"
                "Set cell [M13] to A: Removing A from related row, column & block (255 to go)\r\n"
                "Number G appearce only once at [P16] in block [M13]\r\n",
                0),
            0u);
  // Each find adds 30 to the score, hence 60 for two.
  EXPECT_EQ(s.difficultyScore, 60);
}

TEST(HiddenSingles, NothingToFind) {
  SolverFixture f;
  EXPECT_FALSE(HiddenSingles(f.solver));
  EXPECT_EQ(f.solver.statusText, "");
  EXPECT_EQ(f.solver.difficultyScore, 0);
  // The method is recorded even when it finds nothing, while the log stays without a header.
  EXPECT_EQ(f.solver.currentMethod, Method::HiddenSingles);
}

TEST(HiddenSingles, HintModeCapturesWithoutPlacing) {
  SolverFixture f;
  SolverState& s = f.solver;
  s.options.hintMode = true;
  for (int k = 0; k < 9; ++k) {
    if (s.Geo().UnitCell(Unit::Block, 0, k) != kC2)
      s.candidates[s.Geo().UnitCell(Unit::Block, 0, k)].Remove(4);
  }
  EXPECT_TRUE(HiddenSingles(s));
  EXPECT_TRUE(s.hintFound);
  EXPECT_EQ(s.hintText, "Row 3 column 2 could only be 5");
  // The hint is only recorded: C2 still holds all nine candidates, where a placement would leave
  // one.
  EXPECT_EQ(s.candidates[kC2].Count(), 9);
}

}  // namespace
}  // namespace vadivu
