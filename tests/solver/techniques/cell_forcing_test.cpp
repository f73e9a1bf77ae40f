// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/techniques/techniques.h"
#include "technique_fixture.h"

namespace vadivu::test {
namespace {

using CellForcingTest = TechniqueFixture;

// A1 holds the tried symbols; whichever of them A1 takes, the row forces 4 into one of
// A4, A5, A6 (each holding 4 and one tried symbol), and so B5 (block 1) is left with 5.
void ForcingPattern(TechniqueFixture& f, bool threeSymbols) {
  f.NewGrid();
  f.Set("A1", threeSymbols ? "123" : "12");
  f.Set("A4", "14");
  f.Set("A5", "24");
  if (threeSymbols) f.Set("A6", "34");
  f.Set("B5", "45");
  f.s.currentMethod =
      Method::NakedPairs;  // the trials run under the method of the previous technique
}

TEST_F(CellForcingTest, ForcedSymbolIsPlacedWithOneLineAndNothingOfTheTrials) {
  ForcingPattern(*this, false);
  EXPECT_TRUE(CellForcing(s));
  // The picture of the grid (at the moment of the line) precedes the header, because the
  // trials ran under method 7.
  const std::string tail =
      "\r\nSolving using method 8\r\n"
      "Putting 1 or 2 in [A1] gives 5 in [B5]\r\n"
      "Set cell [B5] to 5: Removing 5 from related row, column & block (80 to go)\r\n";
  ASSERT_GT(s.statusText.size(), tail.size());
  EXPECT_EQ(s.statusText.substr(s.statusText.size() - tail.size()), tail);
  EXPECT_EQ(s.statusText.substr(0, 4), "\r\n |");
  EXPECT_EQ(s.statusText.find("Set cell [A1]"), std::string::npos);
  EXPECT_EQ(s.statusText.find("Solving using method 7"), std::string::npos);
  EXPECT_EQ(s.difficultyScore, 200);
  EXPECT_EQ(s.cellsToGo, 80);
  EXPECT_EQ(s.methodsUsed, "78");  // the first trial placement marked method 7
  EXPECT_EQ(s.currentMethod, Method::CellForcing);
  EXPECT_EQ(Get("A1"), "12");  // the tried cell is never placed
  EXPECT_EQ(Get("A4"), "14");
  EXPECT_EQ(Get("B5"), "5");
  EXPECT_EQ(Get("B6"), "12346789");
}

TEST_F(CellForcingTest, ThreeTriedSymbolsAreJoinedWithOr) {
  ForcingPattern(*this, true);
  EXPECT_TRUE(CellForcing(s));
  EXPECT_NE(s.statusText.find("\r\nPutting 1 or 2 or 3 in [A1] gives 5 in [B5]\r\n"),
            std::string::npos);
}

TEST_F(CellForcingTest, NothingForcedLeavesTheStateAsItWas) {
  NewGrid();
  Set("A1", "12");
  Set("C9", "789");
  s.currentMethod = Method::NakedPairs;
  s.statusText = "earlier lines\r\n";
  s.difficultyScore = 123;
  s.cellsToGo = 42;
  const std::vector<CandidateSet> before = s.candidates;
  EXPECT_FALSE(CellForcing(s));
  EXPECT_EQ(s.statusText, "earlier lines\r\n");
  EXPECT_EQ(s.difficultyScore, 123);
  EXPECT_EQ(s.cellsToGo, 42);
  EXPECT_EQ(s.candidates, before);
  EXPECT_EQ(s.currentMethod, Method::NakedPairs);  // set to 8 only on a find
  EXPECT_EQ(s.methodsUsed, "7");                   // yet the trials marked method 7
}

TEST_F(CellForcingTest, CellsWithoutCandidatesAreNotTried) {
  // Only decided cells and one emptied cell: nothing to try, and the call ends.
  NewGrid();
  for (int cell = 1; cell <= s.Geo().cellCount; ++cell)
    s.candidates[cell] = CandidateSet::Single(0);
  Set("E5", "");
  EXPECT_FALSE(CellForcing(s));
  EXPECT_EQ(s.methodsUsed, "");  // no trial ran

  // An emptied cell beside the pattern is passed over; the pattern is still found.
  ForcingPattern(*this, false);
  Set("A2", "");
  EXPECT_TRUE(CellForcing(s));
  EXPECT_NE(s.statusText.find("\r\nPutting 1 or 2 in [A1] gives 5 in [B5]\r\n"), std::string::npos);
}

TEST_F(CellForcingTest, HintModeCapturesTheForcedSymbolWithoutPlacingIt) {
  ForcingPattern(*this, false);
  s.options.hintMode = true;
  EXPECT_TRUE(CellForcing(s));
  EXPECT_TRUE(s.hintFound);
  EXPECT_EQ(s.hintText,
            "By making certain assumptions in a field it seems that row 2 column 5 could only "
            "be 5");
  EXPECT_EQ(s.hintCell, (HintPlace{2, 5}));
  EXPECT_EQ(s.hintSymbol, "5");
  EXPECT_EQ(Get("B5"), "45");
  EXPECT_EQ(s.cellsToGo, 81);
}

TEST_F(CellForcingTest, WithoutTextNothingIsWrittenAndTheTrialsEndQuiet) {
  ForcingPattern(*this, false);
  s.options.text = false;
  EXPECT_TRUE(CellForcing(s));
  EXPECT_EQ(s.quietDepth, 0);
  EXPECT_EQ(s.statusText, "");
  EXPECT_EQ(Get("B5"), "5");
}

}  // namespace
}  // namespace vadivu::test
