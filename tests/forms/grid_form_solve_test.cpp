// SPDX-License-Identifier: GPL-3.0-or-later
// Solve, Clear and Reset grid of the main window, driven without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/grid_form_fixture.h"

namespace vadivu::test {
namespace {

const std::string kNoGuessing =
    "Could not solve this puzzle\r\nPush 'reset grid' and try it again with option 'use "
    "geussing'";
const std::string kWithGuessing =
    "Could not solve this puzzle\r\nThis one is extremely difficult, is impossible or has "
    "multiple solutions";

TEST_F(GridFormTest, SolvingAnEmptyGridFailsWithTheAdviceToGuess) {
  SolveCommand(form);
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{kNoGuessing});
  const std::vector<std::string> trace = windows.Trace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "show frmSolving");
  EXPECT_EQ(trace.back(), "message: " + kNoGuessing);  // after the progress window closed
  for (int k = 1; k <= 81; ++k)
    EXPECT_EQ(form.board().CellColourOf(k), CellColour::Black);
  EXPECT_FALSE(form.InBulkUpdate());
}

// The main window closed during the job (in its first yield): the job ends without the box
// that would have followed it.
TEST_F(GridFormTest, ClosingTheProgramDuringSolveOrTestLevelShowsNoMessage) {
  for (void (*command)(GridForm&) : {&SolveCommand, &TestLevelCommand}) {
    ClearGrid(form, true);
    windows.Clear();
    windows.stopAtYield = 1;
    command(form);
    EXPECT_EQ(windows.Messages(), std::vector<std::string>{});
    ASSERT_GE(windows.Trace().size(), 2u);
    EXPECT_EQ(windows.Trace()[1], "yield");
    windows.stopAtYield = -1;
  }
}

TEST_F(GridFormTest, AnImpossibleGridWithGuessingOnFailsWithTheOtherSecondLine) {
  program.settings.useGuessing = true;
  Type(2, "12345678");  // row A lacks only 9 ...
  Type(10, "9");        // ... which its first cell cannot take
  windows.Clear();
  SolveCommand(form);
  // The failure comes first; writing back what the failed solve decided may meet conflicts.
  ASSERT_FALSE(windows.Messages().empty());
  EXPECT_EQ(windows.Messages().front(), kWithGuessing);
  EXPECT_EQ(form.board().CellText(1), "");
}

// Every single guess fails on this puzzle: nothing a guess led to reaches the grid.
TEST_F(GridFormTest, AFailedSolveWithGuessingWritesOnlyTheCellsDecidedBeforeGuessing) {
  program.settings.useGuessing = true;
  Paste(form, kTwoGuessPuzzle);
  windows.Clear();
  SolveCommand(form);
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{kWithGuessing});
  EXPECT_EQ(form.board().ReadGridText(), kTwoGuessPuzzle);
  EXPECT_EQ(form.board().CellText(81), "");  // where the last guess left a wrong 7
  EXPECT_EQ(form.board().CellColourOf(81), CellColour::Black);
  EXPECT_EQ(form.board().RowLabel(9), "1235678");
  windows.Clear();
  ShowStatusCommand(form);  // the steps before the first guess
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::StatusWindow);
  EXPECT_EQ(windows.events[0].text, kTwoGuessLogBeforeGuessing);
}

TEST_F(GridFormTest, SolveFillsEveryCellInBlackAndKeepsTheGivensColour) {
  ClearGrid(form, true);
  FillGridFromString(form, kEasyPuzzle);
  windows.Clear();
  SolveCommand(form);
  // The command shows the progress window around the solve; the solver itself shows none.
  EXPECT_EQ(windows.Trace(),
            (std::vector<std::string>{"show frmSolving", "yield", "close frmSolving", "yield"}));
  EXPECT_EQ(form.board().ReadGridText(), kEasySolution);
  for (int k = 1; k <= 81; ++k) {
    const bool given = kEasyPuzzle[k - 1] != '0';
    EXPECT_EQ(form.board().CellColourOf(k), given ? CellColour::Red : CellColour::Black) << k;
  }
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(form.board().RowLabel(i), "");
    EXPECT_EQ(form.board().ColumnLabel(i), "");
  }
  EXPECT_FALSE(program.solver.statusText.empty());
  EXPECT_FALSE(form.board().HasPuzzle());  // a full grid is no puzzle
}

TEST_F(GridFormTest, ResetAfterSolvePutsBackExactlyTheCellsThatHeldValues) {
  ClearGrid(form, true);
  FillGridFromString(form, kEasyPuzzle);
  form.SetCellText(3, "2");  // typed by the person before Solve: a given of this solve
  form.board().SetLevelLabel("Level : Mild");
  std::string expected = kEasyPuzzle;
  expected[2] = '2';
  SolveCommand(form);
  windows.Clear();
  form.MoveFocus(50);
  ResetGrid(form);
  EXPECT_TRUE(windows.events.empty());
  EXPECT_EQ(form.board().ReadGridText(), expected);
  EXPECT_EQ(GetGridString(program.solver), expected);
  EXPECT_EQ(form.FocusedCell(), 1);
  EXPECT_EQ(form.board().LevelLabel(), "Level : Mild");
  EXPECT_EQ(form.board().CellColourOf(1), CellColour::Red);
  EXPECT_EQ(form.board().CellColourOf(2), CellColour::Black);  // the "0" written there was rejected
  EXPECT_EQ(form.board().RowLabel(1), "4678");                 // row A holds 3 2 9 5 1
  EXPECT_FALSE(form.InBulkUpdate());
}

TEST_F(GridFormTest, ResetBeforeAnyGivensLeavesAnEmptyGrid) {
  Type(1, "123");  // typed values are no givens
  ResetGrid(form);
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
  EXPECT_TRUE(windows.Messages().empty());
  ClearCommand(form);
  Type(1, "4");
  ResetGrid(form);  // Clear records an empty set of givens
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
}

TEST_F(GridFormTest, ResetOnTheLargeGridRestoresTheSolvedPuzzle) {
  const std::string puzzle =
      "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000"
      "40050090001D000000A74300F00000100000000D200000000A00000900DC6G000000E40004002009000CD130BG"
      "000A00548170C0E002090060000043G0003005010A0E00CA00G4200790000085300E060D0B00F7";
  UseGridSize(4);
  ClearGrid(form, true);
  FillGridFromString(form, puzzle);
  SolveCommand(form);
  EXPECT_EQ(form.board().ReadGridText().find('0'), std::string::npos);
  ResetGrid(form);
  EXPECT_EQ(form.board().ReadGridText(), puzzle);
}

}  // namespace
}  // namespace vadivu::test
