// SPDX-License-Identifier: GPL-3.0-or-later
// Hint and Show status of the main window, driven without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/grid_form_fixture.h"
#include "forms/highlights.h"

namespace vadivu::test {
namespace {

const std::string kQuestionEnd = "\r\nPut number in place ?";

// Types the symbols of a puzzle into an empty grid, leaving its empty cells untouched.
void TypePuzzle(GridForm& form, const std::string& puzzle) {
  for (int k = 1; k <= static_cast<int>(puzzle.size()); ++k) {
    if (puzzle[static_cast<std::size_t>(k - 1)] != '0') {
      form.SetCellText(k, puzzle.substr(static_cast<std::size_t>(k - 1), 1));
    }
  }
}

// The one cell whose text differs between two grid texts, or 0.
int ChangedCell(const std::string& before, const std::string& after) {
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] != after[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

TEST_F(GridFormTest, HintAnsweredYesPlacesTheValueInTheCellsColour) {
  ClearCommand(form);  // every cell red
  TypePuzzle(form, kEasyPuzzle);
  const std::string before = form.board().ReadGridText();
  windows.Clear();
  windows.QueueAnswer(kAnswerYes);
  HintCommand(form);
  ASSERT_EQ(windows.events.size(), 1u);
  const WindowEvent& question = windows.events[0];
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.icon, Icon::None);
  EXPECT_EQ(question.title, "");
  ASSERT_GT(question.text.size(), kQuestionEnd.size());
  EXPECT_EQ(question.text.substr(question.text.size() - kQuestionEnd.size()), kQuestionEnd);

  const int cell = ChangedCell(before, form.board().ReadGridText());
  ASSERT_NE(cell, 0);
  EXPECT_EQ(form.board().CellText(cell), std::string(1, kEasySolution[cell - 1]));
  EXPECT_EQ(form.board().CellColourOf(cell), CellColour::Red);
  EXPECT_EQ(form.FocusedCell(), cell == 81 ? 1 : cell + 1);
  // The sentence names the cell: "Row r column c could only be v" or a longer explanation.
  const std::string rowColumn =
      std::to_string((cell - 1) / 9 + 1) + " column " + std::to_string((cell - 1) % 9 + 1);
  EXPECT_NE(question.text.find(rowColumn), std::string::npos) << question.text;
}

// The question is the hint's sentence and "Put number in place ?", letter for letter.
TEST_F(GridFormTest, HintQuestionIsTheSentenceOfTheHint) {
  struct Case {
    const char* puzzle;
    const char* question;
  };
  const Case cases[] = {
      {kEasyPuzzle, "Row 2 column 7 could only be 7\r\nPut number in place ?"},
      {"319607048672008013845031076080305694093000850564809730050780309930000407020003105",
       "By making certain assumptions in a field it seems that row 2 column 4 could only be 4"
       "\r\nPut number in place ?"},
  };
  for (const Case& c : cases) {
    ClearCommand(form);
    TypePuzzle(form, c.puzzle);
    windows.Clear();
    windows.QueueAnswer(kAnswerNo);
    HintCommand(form);
    ASSERT_EQ(windows.events.size(), 1u);
    EXPECT_EQ(windows.events[0].text, c.question);
    EXPECT_EQ(windows.events[0].buttons, Buttons::YesNo);
  }
}

TEST_F(GridFormTest, HintIntoACellThatAFailedSolveLeftEmptyShowsBlack) {
  ClearCommand(form);  // every cell red
  SolveCommand(form);  // an empty grid fails without guessing; every empty cell turns black
  ASSERT_EQ(windows.Messages().size(), 1u);
  Type(1, "12345678");  // now row A lacks only 9, in its last cell
  const std::string before = form.board().ReadGridText();
  windows.Clear();
  windows.QueueAnswer(kAnswerYes);
  HintCommand(form);
  ASSERT_EQ(windows.Messages().size(), 1u);
  EXPECT_EQ(windows.Messages()[0], "Row 1 column 9 could only be 9" + kQuestionEnd);
  EXPECT_EQ(ChangedCell(before, form.board().ReadGridText()), 9);
  EXPECT_EQ(form.board().CellText(9), "9");
  EXPECT_EQ(form.board().CellColourOf(9), CellColour::Black);
}

TEST_F(GridFormTest, HintAnsweredNoLeavesTheGridAlone) {
  ClearCommand(form);
  TypePuzzle(form, kEasyPuzzle);
  const std::string before = form.board().ReadGridText();
  windows.Clear();
  windows.QueueAnswer(kAnswerNo);
  HintCommand(form);
  EXPECT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(form.board().ReadGridText(), before);
}

TEST_F(GridFormTest, HintOnACompleteGridApologises) {
  ClearCommand(form);
  TypePuzzle(form, kEasySolution);
  windows.Clear();
  HintCommand(form);
  EXPECT_EQ(windows.Trace(),
            std::vector<std::string>{"message: I'm sorry, but i dont have any hints"});
}

TEST_F(GridFormTest, ShowStatusShowsTheLogOfTheLastSolveOnly) {
  ShowStatusCommand(form);
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{"message: Nothing to show"});

  ClearGrid(form, true);
  FillGridFromString(form, kEasyPuzzle);
  SolveCommand(form);
  windows.Clear();
  ShowStatusCommand(form);
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::StatusWindow);
  EXPECT_EQ(windows.events[0].text, program.solver.statusText);
  EXPECT_NE(windows.events[0].text.find("Set cell [A1] to 3"), std::string::npos);

  ClearCommand(form);
  TypePuzzle(form, kEasyPuzzle);
  windows.QueueAnswer(kAnswerNo);
  HintCommand(form);  // the hint search empties the log
  windows.Clear();
  ShowStatusCommand(form);
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{"message: Nothing to show"});
}

// A hint is never built on a wrong entry: the box names it instead, with the cell marked, and
// the grid stays as it is; without a known puzzle, a grid that cannot be finished is said so.
TEST_F(GridFormTest, HintNamesAWrongEntryOrAGridWithoutSolutionInstead) {
  Paste(form, kEasyPuzzle);
  form.TypeInCell(2, "6");  // A2 holds 7 in the only solution; 6 breaks no rule there
  windows.Clear();
  HintCommand(form);
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{
                                 "message: The 6 in row 1 column 2 is not part of the solution."});
  EXPECT_EQ(form.board().CellText(2), "6");
  EXPECT_EQ(form.board().ShadeOf(2), CellShade::Mistake);

  ClearCommand(form);
  TypePuzzle(form, kNoSolution);  // typed in: no puzzle is known
  ASSERT_EQ(form.board().ReadGridText(), kNoSolution);
  windows.Clear();
  HintCommand(form);
  EXPECT_EQ(windows.Trace(),
            std::vector<std::string>{
                "message: The grid as it stands has no solution: an entry is wrong."});
  EXPECT_EQ(form.board().ReadGridText(), kNoSolution);
}

// Records the shade of every cell at the moment a box is shown.
class ShadeWatchingWindows : public ScriptedWindowSystem {
 public:
  const Board* board = nullptr;
  std::vector<std::vector<CellShade>> shadesAtBox;
  int ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                  const std::string& title) override {
    std::vector<CellShade> shades;
    for (int k = 1; k <= board->CellCount(); ++k)
      shades.push_back(board->ShadeOf(k));
    shadesAtBox.push_back(std::move(shades));
    return ScriptedWindowSystem::ShowMessage(text, buttons, icon, title);
  }
};

TEST(GridFormHintMark, TheHintedCellIsMarkedWhileTheQuestionIsShownUntilTheNextAction) {
  ShadeWatchingWindows windows;
  Program program{windows};
  GridForm form{program};
  form.StartUp();
  windows.board = &form.board();
  SetHighlights(form, false);  // the hint's mark is drawn all the same
  Paste(form, kEasyPuzzle);
  windows.QueueAnswer(kAnswerNo);
  HintCommand(form);
  ASSERT_EQ(windows.shadesAtBox.size(), 1u);
  ASSERT_EQ(windows.Messages(),
            std::vector<std::string>{"Row 2 column 7 could only be 7" + kQuestionEnd});
  const std::vector<CellShade>& atBox = windows.shadesAtBox[0];
  for (int k = 1; k <= 81; ++k) {
    const bool line = (k - 1) / 9 == 1 || (k - 1) % 9 == 6;
    const CellShade expected = k == 16 ? CellShade::HintCell
                               : line  ? CellShade::HintUnit
                                       : CellShade::Plain;
    EXPECT_EQ(atBox[static_cast<std::size_t>(k - 1)], expected) << k;
  }
  form.MoveFocus(41);  // the next action (a click on a cell) takes the mark away
  for (int k = 1; k <= 81; ++k)
    EXPECT_EQ(form.board().ShadeOf(k), CellShade::Plain) << k;
}

}  // namespace
}  // namespace vadivu::test
