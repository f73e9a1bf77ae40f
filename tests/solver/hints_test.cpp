#include "solver/hints.h"

#include <gtest/gtest.h>

#include "solver/solve_driver.h"
#include "support/sample_puzzles.h"
#include "ui/scripted_window_system.h"

namespace vadivu {
namespace {

using testing_support::kEasyPuzzle;
using testing_support::kEasySolution;
// Its only way forward after the easier methods is a forced symbol (method 8).
constexpr const char* kNeedsForcing =
    "319607048672008013845031076080305694093000850564809730050780309930000407020003105";

class HintsTest : public ::testing::Test {
 protected:
  ScriptedWindowSystem windows;
  SolverState s{windows};

  void Load(const std::string& puzzle) {
    s.GridSize = puzzle.size() == 81 ? 3 : 4;
    InitGrid(s);
    ClearSolverState(s);
    for (int cell = 1; cell <= s.CellCount; ++cell) {
      const char ch = puzzle[static_cast<std::size_t>(cell - 1)];
      if (ch != '0') SetGiven(s, cell, std::string_view(&ch, 1));
    }
  }
  void ExpectOneMessage(const std::string& text, Buttons buttons) {
    ASSERT_EQ(windows.events.size(), 1u);
    const WindowEvent& e = windows.events[0];
    EXPECT_EQ(e.kind, WindowEvent::Kind::Message);
    EXPECT_EQ(e.text, text);
    EXPECT_EQ(e.buttons, buttons);
    EXPECT_EQ(e.icon, Icon::None);
    EXPECT_EQ(e.title, "");
  }
  void ExpectCleanAfterSearch() {
    EXPECT_EQ(s.StatusText, "");
    EXPECT_EQ(s.SavedStatusText, "");
    EXPECT_FALSE(s.HintMode);
    EXPECT_FALSE(s.HintFound);
    EXPECT_TRUE(s.LogText);
  }
};

TEST_F(HintsTest, YesPutsTheCellNumberAndSymbol) {
  Load(kEasyPuzzle);
  s.UseGuessing = true;
  windows.QueueAnswer(kAnswerYes);
  EXPECT_EQ(FindHint(s), "0167");
  ExpectOneMessage("Row 2 column 7 could only be 7\r\nPut number in place ?", Buttons::YesNo);
  EXPECT_TRUE(s.UseGuessing);
  EXPECT_EQ(s.HintCell, (std::array<int, 2>{2, 7}));
  EXPECT_EQ(s.HintSymbol, "7");
  ExpectCleanAfterSearch();
}

TEST_F(HintsTest, NoGivesAnEmptyResult) {
  Load(kEasyPuzzle);
  windows.QueueAnswer(kAnswerNo);
  EXPECT_EQ(FindHint(s), "");
  ExpectOneMessage("Row 2 column 7 could only be 7\r\nPut number in place ?", Buttons::YesNo);
  EXPECT_FALSE(s.UseGuessing);
  ExpectCleanAfterSearch();
}

TEST_F(HintsTest, ForcedSymbolIsAHintWhenNothingEasierApplies) {
  Load(kNeedsForcing);
  EXPECT_EQ(FindHint(s), "0134");
  ExpectOneMessage(
      "By making certain assumptions in a field it seems that row 2 column 4 could only be 4"
      "\r\nPut number in place ?",
      Buttons::YesNo);
  ExpectCleanAfterSearch();
}

TEST_F(HintsTest, NoHintForACompleteOrAnEmptyGrid) {
  for (const char* puzzle :
       {kEasySolution,
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000"}) {
    Load(puzzle);
    s.UseGuessing = true;  // the search itself never guesses
    windows.Clear();
    EXPECT_EQ(FindHint(s), "");
    ExpectOneMessage("I'm sorry, but i dont have any hints", Buttons::OK);
    EXPECT_TRUE(s.UseGuessing);
    EXPECT_FALSE(s.GuessUsed);
    ExpectCleanAfterSearch();
  }
}

TEST_F(HintsTest, LastCellOfEitherGridGivesAThreeDigitCellNumber) {
  // A solved grid with one cell left open: placing the givens decides it.
  std::string nine = kEasySolution;
  nine[22] = '0';  // cell 23, row C column 5
  Load(nine);
  EXPECT_EQ(FindHint(s), std::string("023") + kEasySolution[22]);
  EXPECT_EQ(windows.Messages().at(0), std::string("Row 3 column 5 could only be ") +
                                          kEasySolution[22] + "\r\nPut number in place ?");

  // 16 x 16: a grid whose rows are the symbols shifted by a pattern that keeps every
  // column and block free of repeats, with its last cell open.
  std::string sixteen;
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 16; ++c)
      sixteen += kAllSymbols[static_cast<std::size_t>((r * 4 + r / 4 + c) % 16)];
  }
  const char last = sixteen.back();
  sixteen.back() = '0';
  Load(sixteen);
  windows.Clear();
  EXPECT_EQ(FindHint(s), std::string("256") + last);
  EXPECT_EQ(windows.Messages().at(0),
            std::string("Row 16 column 16 could only be ") + last + "\r\nPut number in place ?");
}

TEST_F(HintsTest, ShowStatusShowsTheLogOfTheLastSolveOnly) {
  Load(kEasyPuzzle);
  ShowStatus(s);
  ASSERT_EQ(windows.Messages(), std::vector<std::string>{"Nothing to show"});

  Load(kEasyPuzzle);
  ASSERT_TRUE(SolvePuzzle(s, true));
  windows.Clear();
  ShowStatus(s);
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::StatusWindow);
  EXPECT_EQ(windows.events[0].text, s.StatusText);
  EXPECT_NE(s.StatusText.find("Set cell [A1] to 3"), std::string::npos);

  FindHint(s);
  windows.Clear();
  ShowStatus(s);
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"Nothing to show"});
}

TEST_F(HintsTest, TheMethodThatFoundTheHintShapesTheStartOfTheNextLog) {
  // Found while placing the givens (method 1): the next solve writes no header first.
  Load(kEasyPuzzle);
  FindHint(s);
  EXPECT_EQ(s.LastLoggedMethod, 1);
  Load(kEasyPuzzle);
  SolvePuzzle(s, true);
  EXPECT_EQ(s.StatusText.substr(0, 12), "Set cell [A1");

  // Found by method 8: the next solve starts with a picture of the grid, then the header.
  Load(kNeedsForcing);
  FindHint(s);
  EXPECT_EQ(s.LastLoggedMethod, 8);
  Load(kNeedsForcing);
  SolvePuzzle(s, true);
  EXPECT_EQ(s.StatusText.substr(0, 4), "\r\n |");
  EXPECT_NE(s.StatusText.find("\r\nSolving using method 1\r\nSet cell [A1]"), std::string::npos);
}

}  // namespace
}  // namespace vadivu
