// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "solver/placing.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using test::SolverFixture;

TEST(ApplyGivens, SingleGivenStrikesItsSymbolFromTwentyPeers) {
  SolverFixture f;
  f.Load("5" + std::string(80, '0'));
  ApplyGivens(f.solver);
  EXPECT_EQ(f.solver.statusText,
            "\r\nSolving using method 1\r\n"
            "Set cell [A1] to 5: Removing 5 from related row, column & block (80 to go)\r\n");
  int without5 = 0;
  for (int i = 2; i <= 81; ++i)
    without5 += f.solver.candidates[i].Contains(4) ? 0 : 1;
  EXPECT_EQ(without5, 20);
  EXPECT_EQ(f.solver.methodsUsed, "1");
}

TEST(ApplyGivens, PeerReducedInRowStepIsSetAtOnceFromTheStack) {
  SolverFixture f;
  f.Load("023456789" + std::string(72, '0'));
  ApplyGivens(f.solver);
  std::string expected = "\r\nSolving using method 1\r\n";
  for (int col = 2; col <= 9; ++col) {
    expected += "Set cell [A" + std::to_string(col) + "] to " + std::to_string(col) +
                ": Removing " + std::to_string(col) + " from related row, column & block (" +
                std::to_string(82 - col) + " to go)\r\n";
  }
  expected += "Removing 9 from [A1] leaves only 1\r\n";
  expected += "Set cell [A1] to 1: Removing 1 from related row, column & block (72 to go)\r\n";
  EXPECT_EQ(f.solver.statusText, expected);
  EXPECT_EQ(f.solver.difficultyScore, 1);
  EXPECT_TRUE(f.solver.pendingSingles.empty());
}

TEST(PlaceValue, CellsReducedTogetherAreSetInReverseOrder) {
  SolverFixture f;
  SolverState& s = f.solver;
  // A1 and B2 hold {1,2}; placing 2 in A2 leaves both with 1, A1 first in block order. The
  // stack sets B2 first; A1, already decided, is not struck again.
  s.candidates[1] = CandidateSet(0b11);
  s.candidates[11] = CandidateSet(0b11);
  s.currentMethod = s.lastLoggedMethod = Method::Placing;
  s.candidates[2] = CandidateSet::Single(1);
  PlaceValue(s, 2);
  EXPECT_EQ(s.statusText,
            "Set cell [A2] to 2: Removing 2 from related row, column & block (80 to go)\r\n"
            "Removing 2 from [A1] leaves only 1\r\n"
            "Removing 2 from [B2] leaves only 1\r\n"
            "Set cell [B2] to 1: Removing 1 from related row, column & block (79 to go)\r\n"
            "Set cell [A1] to 1: Removing 1 from related row, column & block (78 to go)\r\n");
  // Two 1s in one block: the contradiction is left to the driver.
  EXPECT_EQ(s.candidates[1].Text(), "1");
  EXPECT_EQ(s.candidates[11].Text(), "1");
}

TEST(ApplyGivens, SkipsDecidedCellsAndGivensThatAreNotOneSymbol) {
  SolverFixture f;
  SolverState& s = f.solver;
  f.Load("12345678" + std::string(73, '0'));
  SetGiven(s, 9, "5");    // A9 is decided as 9 by the givens before it: this given is skipped
  SetGiven(s, 10, "12");  // two characters: ignored
  ApplyGivens(s);
  EXPECT_EQ(s.candidates[9].Text(), "9");
  EXPECT_EQ(s.candidates[10].Text(), "456789");  // less 1, 2, 3 of its block
}

TEST(PlaceValue, EmptyCellStrikesNothing) {
  SolverFixture f;
  SolverState& s = f.solver;
  s.currentMethod = s.lastLoggedMethod = Method::Placing;
  s.candidates[1] = CandidateSet{};
  PlaceValue(s, 1);
  for (int i = 2; i <= 81; ++i)
    EXPECT_EQ(s.candidates[i].Count(), 9) << i;
}

TEST(PlaceValue, HintModeStopsRightAfterTheCapturingRemoval) {
  SolverFixture f;
  SolverState& s = f.solver;
  s.options.hintMode = true;
  f.Load("023456789" + std::string(72, '0'));
  // Keep HintMode: Load clears it through ClearSolverState.
  s.options.hintMode = true;
  ApplyGivens(s);
  EXPECT_TRUE(s.hintFound);
  EXPECT_EQ(s.hintText, "Row 1 column 1 could only be 1");
  // The column peers of A9 were not reached: they still hold 9.
  EXPECT_TRUE(s.candidates[36].Contains(8));
  EXPECT_EQ(s.statusText.find("Set cell [A1]"), std::string::npos);
}

}  // namespace
}  // namespace vadivu
