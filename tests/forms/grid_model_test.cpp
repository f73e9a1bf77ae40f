// SPDX-License-Identifier: GPL-3.0-or-later
// The grid as a model without a window: a value is checked before it is stored, the view hears
// once per change, the game follows every step inside the form, the level is a Level, and Undo
// keeps only what a step changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/game_resume.h"
#include "forms/grid_form_fixture.h"

namespace vadivu::test {
namespace {

// Writes down what the form tells its view, one line per notice.
struct RecordingView : GridFormView {
  void CellTextChanged(int cell) override { Note("text", cell); }
  void CellColourChanged(int cell) override { Note("colour", cell); }
  void CellNotesChanged(int cell) override { Note("notes", cell); }
  void LevelLabelChanged() override { notices.push_back("level"); }
  void PlayStateChanged() override { notices.push_back("play"); }
  void GameChanged(const SessionNews& news) override {
    notices.push_back(std::string("game") + (news.began ? " began" : "") +
                      (news.solved ? " solved" : ""));
  }
  void Note(const std::string& what, int cell) {
    notices.push_back(what + " " + std::to_string(cell));
  }
  std::vector<std::string> notices;
};

class GridModelTest : public GridFormTest {
 protected:
  GridModelTest() {
    Paste(form, kEasyPuzzle);  // row A: 3 . 2 . 9 5 1 . .
    form.SetView(&view);
    windows.Clear();
  }
  ~GridModelTest() override { form.SetView(nullptr); }
  RecordingView view;
};

TEST_F(GridModelTest, ARefusedValueIsNeverStoredAndTheViewHearsOnlyOfTheStep) {
  const std::string kClash =
      "the digit 3 is not possible here.\r\n"
      "It must already have been used in this row,column or 3x3 block";
  struct Case {
    const char* name;
    int cell;
    const char* typed;
    std::vector<std::string> messages;
    std::vector<std::string> notices;
    int blackCell;  // the cell refused in black, or 0
  };
  const std::vector<Case> cases = {
      // Row A holds its 3 in cell 1: the box, then the focus moves on; no value ever shown.
      {"clash", 2, "3", {kClash}, {"game", "play"}, 0},
      // A given of the puzzle is never replaced.
      {"given", 1, "9", {}, {"game", "play"}, 0},
      // No symbol: the empty cell turns black and stays empty.
      {"no symbol", 4, "x", {}, {"colour 4", "game", "play"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PlayCell> expected = form.board().Cells();
    if (c.blackCell != 0)
      expected[static_cast<std::size_t>(c.blackCell - 1)].colour = CellColour::Black;
    windows.Clear();
    view.notices.clear();
    form.TypeInCell(c.cell, c.typed);
    EXPECT_EQ(windows.Messages(), c.messages);
    EXPECT_EQ(view.notices, c.notices);
    EXPECT_EQ(form.board().Cells(), expected);
  }
}

TEST_F(GridModelTest, ATypedDigitIsOneNoticeOfItsCellAndOneOfTheGame) {
  // A note in row A that the 4 strikes, and one in another row, column and block that it leaves.
  form.SetNotesMode(true);
  form.TypeInCell(2, "4");
  form.TypeInCell(30, "4");
  form.SetNotesMode(false);
  view.notices.clear();
  form.TypeInCell(4, "4");
  EXPECT_EQ(view.notices, (std::vector<std::string>{"text 4", "notes 2", "game", "play"}));
  EXPECT_EQ(form.board().CellText(4), "4");
  EXPECT_EQ(form.board().NotesOf(30).Text(), "4");
  EXPECT_EQ(form.board().RowLabel(1), "678");
}

TEST_F(GridModelTest, TheGameBeginsAndIsSolvedWithoutAWindow) {
  ClearCommand(form);  // the pasted game is given up
  view.notices.clear();
  {
    const GridForm::PlayStep step(form);
    Paste(form, kEasyPuzzle);
    form.board().SetLevel({Level::Easy, ""});
  }
  EXPECT_EQ(view.notices.back(), "play");
  EXPECT_EQ(view.notices[view.notices.size() - 2], "game began");
  EXPECT_EQ(program.game.Record().Slot(), LevelNumber(Level::Easy));
  view.notices.clear();
  for (int k = 1; k <= 81; ++k) {
    if (form.board().IsEmpty(k))
      form.TypeInCell(k, std::string(1, kEasySolution[static_cast<std::size_t>(k - 1)]));
  }
  EXPECT_EQ(form.board().ReadGridText(), kEasySolution);
  int solved = 0;
  for (const std::string& notice : view.notices)
    solved += notice == "game solved" ? 1 : 0;
  EXPECT_EQ(solved, 1);
  const LevelRecord& easy = program.game.Stats().Record(9, LevelNumber(Level::Easy));
  EXPECT_EQ(easy.played, 1);
  EXPECT_EQ(easy.solved, 1);
}

TEST_F(GridModelTest, TheLevelStaysALevelThroughUndoRedoAndTheNextRun) {
  {
    const GridForm::PlayStep step(form);
    form.board().SetLevel({Level::Hard, ""});
  }
  form.TypeInCell(2, "7");
  form.Undo();
  form.Undo();
  EXPECT_EQ(form.board().CurrentLevel(), GameLevel{});
  EXPECT_EQ(form.board().LevelLabel(), "Level : ");
  form.Redo();
  EXPECT_EQ(form.board().CurrentLevel().level, Level::Hard);
  EXPECT_EQ(form.board().LevelLabel(), "Level : Hard");

  ScriptedWindowSystem nextWindows;
  Program nextProgram{nextWindows};
  GridForm next{nextProgram};
  next.StartUp();
  ASSERT_TRUE(ResumeFromText(next, ResumeText(form)).gameRestored);
  EXPECT_EQ(next.board().CurrentLevel().level, Level::Hard);
  EXPECT_EQ(next.board().LevelLabel(), "Level : Hard");
}

TEST_F(GridModelTest, UndoOfADigitPutsBackCellsNotesAndColoursSharingTheStepLog) {
  program.solver.statusText = std::string(100000, 'x');  // a long step log, as a solve leaves
  form.SetNotesMode(true);
  form.TypeInCell(2, "7");
  form.TypeInCell(2, "4");
  form.SetNotesMode(false);
  const UndoStack::Picture& present = form.History().Present();
  const SolverPart* log = present.solver.get();
  ASSERT_EQ(log->statusText.size(), 100000u);
  const std::vector<PlayCell> before = form.board().Cells();

  form.TypeInCell(4, "4");  // strikes the 4 of cell 2's notes
  form.TypeInCell(5, "x");  // a given: refused, no step
  // The step log is shared between the steps, not copied.
  EXPECT_EQ(form.History().Present().solver.get(), log);
  EXPECT_EQ(form.board().NotesOf(2).Text(), "7");

  form.Undo();
  EXPECT_EQ(form.board().Cells(), before);
  EXPECT_EQ(form.board().NotesOf(2).Text(), "47");
  EXPECT_EQ(program.solver.statusText, std::string(100000, 'x'));
  EXPECT_EQ(form.History().Present().solver.get(), log);
  form.Redo();
  EXPECT_EQ(form.board().CellText(4), "4");
  EXPECT_EQ(form.board().NotesOf(2).Text(), "7");
  EXPECT_FALSE(form.History().CanRedo());
}

}  // namespace
}  // namespace vadivu::test
