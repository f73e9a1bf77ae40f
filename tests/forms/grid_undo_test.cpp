// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo of the main window's grid, over every command that changes it, without a window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "creation/book.h"
#include "creation/temp_folder.h"
#include "forms/grid_form_fixture.h"
#include "forms/puzzle_file.h"
#include "forms/undo_stack.h"

namespace vadivu::test {
namespace {

class GridUndoTest : public GridFormTest {
 protected:
  GridUndoTest() {
    program.Creator.BookPath = folder.File("Vadivubook.sbk");
    program.Random.Seed(11);
  }
  TempFolder folder;
};

TEST_F(GridUndoTest, EveryCommandIsOneStepThatUndoTakesBackAndRedoRepeats) {
  // A book with one easy puzzle, for the level menu; a file for Load.
  form.Paste(kEasyPuzzle);
  form.SaveInBookCommand();
  const std::string file = folder.File("puzzle.sud");
  WriteFile(file, std::string(kEasyPuzzleB) + "\r\n");
  windows.Clear();

  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Command> commands = {
      {"clear", [&] { form.Clear(); }},
      {"paste", [&] { form.Paste(kEasyPuzzle); }},
      {"typed value", [&] { form.TypeInCell(2, "7"); }},
      {"typed conflict", [&] { form.TypeInCell(4, "3"); }},  // refused, no change: no step
      {"delete", [&] { form.EraseCell(2); }},
      {"right-click choice",
       [&] {
         program.RightClickEnabled = true;
         windows.QueuePopupChoice(0);
         form.CellRightClicked(2);
       }},
      {"note",
       [&] {
         form.SetNotesMode(true);
         form.TypeInCell(8, "6");
         form.SetNotesMode(false);
       }},
      {"fill in all notes", [&] { form.FillInAllNotes(); }},
      {"hint",
       [&] {
         windows.QueueAnswer(kAnswerYes);
         form.Hint();
       }},
      {"declined hint",
       [&] {
         windows.QueueAnswer(kAnswerNo);
         form.Hint();
       }},
      {"solve", [&] { form.Solve(); }},
      {"reset grid", [&] { form.ResetGrid(); }},
      {"clear again", [&] { form.Clear(); }},
      {"level puzzle", [&] { form.LoadLevel(0); }},
      {"load",
       [&] {
         windows.QueueFileName(file);
         LoadCommand(form);
       }},
      {"test level", [&] { form.TestLevelCommand(); }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    const PlayState before = form.CaptureState();
    c.run();
    const PlayState after = form.CaptureState();
    const bool changed = !before.LooksLike(after);
    const bool noStep =
        std::string(c.name) == "typed conflict" || std::string(c.name) == "declined hint";
    EXPECT_EQ(changed, !noStep);
    if (!changed) continue;
    ASSERT_TRUE(form.CanUndo());
    EXPECT_FALSE(form.CanRedo());
    form.Undo();
    EXPECT_TRUE(form.CaptureState().LooksLike(before));
    EXPECT_TRUE(form.CanRedo());
    form.Redo();
    EXPECT_TRUE(form.CaptureState().LooksLike(after));
    EXPECT_EQ(form.CaptureState().gridString, after.gridString);
    EXPECT_EQ(form.CaptureState().statusText, after.statusText);
    EXPECT_FALSE(form.CanRedo());
  }
}

TEST_F(GridUndoTest, UndoBringsBackTheLabelsGivensNotesAndTheSolversState) {
  form.Paste(kEasyPuzzle);
  form.SetLevelLabel("Level : Easy");
  form.SetNotesMode(true);
  form.TypeInCell(2, "7");
  form.SetNotesMode(false);
  form.Solve();
  const std::string log = program.Solver.StatusText;
  ASSERT_FALSE(log.empty());
  form.Clear();
  EXPECT_EQ(form.LevelLabel(), "Level : ");

  form.Undo();  // Clear
  EXPECT_EQ(form.ReadGridText(), kEasySolution);
  EXPECT_EQ(form.LevelLabel(), "Level : Easy");
  EXPECT_TRUE(form.IsGiven(1));
  EXPECT_EQ(program.Solver.StatusText, log);  // Show status still shows the solve
  form.ResetGrid();                           // the givens recorded by the solve
  EXPECT_EQ(form.ReadGridText(), kEasyPuzzle);
  EXPECT_FALSE(form.CanRedo());  // a new step drops what could be redone

  form.Undo();  // Reset grid
  form.Undo();  // Solve
  EXPECT_EQ(form.ReadGridText(), kEasyPuzzle);
  EXPECT_EQ(form.NotesOf(2).Text(), "7");
  EXPECT_EQ(form.RowLabel(1), "4678");
  EXPECT_EQ(form.CellColourOf(2), CellColour::Black);
  form.Undo();  // the note
  EXPECT_TRUE(form.NotesOf(2).IsEmpty());
  form.Undo();  // the paste
  EXPECT_EQ(form.ReadGridText(), std::string(81, '0'));
  EXPECT_EQ(form.CellColourOf(1), CellColour::Grey);
  EXPECT_FALSE(form.CanUndo());
  form.Undo();  // nothing left: nothing happens
  EXPECT_EQ(form.ReadGridText(), std::string(81, '0'));
}

TEST_F(GridUndoTest, ChangingTheGridSizeStartsANewHistory) {
  form.TypeInCell(1, "5");
  ASSERT_TRUE(form.CanUndo());
  UseGridSize(4);
  EXPECT_FALSE(form.CanUndo());
  form.TypeInCell(1, "G");
  form.Undo();
  EXPECT_EQ(form.CellText(1), "");
}

TEST_F(GridUndoTest, TheGridSizeSwitchIsOneStepThatUndoTakesBackWithTheGame) {
  form.Paste(kEasyPuzzle);
  form.SetLevelLabel("Level : Easy");
  form.TypeInCell(2, "7");
  form.SetNotesMode(true);
  form.TypeInCell(4, "4");
  form.SetNotesMode(false);
  form.Solve();
  form.Undo();  // the solve; its givens and step log stay recorded in the history
  const PlayState game = form.CaptureState();

  form.ChangeGridSize(3);  // no change of size: no step
  EXPECT_TRUE(form.CaptureState().LooksLike(game));
  form.ChangeGridSize(4);
  EXPECT_EQ(program.BoxSide, 4);
  EXPECT_EQ(form.ReadGridText(), std::string(256, '0'));
  EXPECT_EQ(form.RowLabel(16), "123456789ABCDEFG");
  EXPECT_EQ(form.LevelLabel(), "Level : Easy");  // the label keeps its text
  form.TypeInCell(256, "G");

  form.Undo();  // the G
  EXPECT_EQ(form.ReadGridText(), std::string(256, '0'));
  form.Undo();  // the switch: the 9 x 9 game whole
  EXPECT_EQ(program.BoxSide, 3);
  EXPECT_EQ(form.CellCount(), 81);
  EXPECT_TRUE(form.CaptureState().LooksLike(game));
  EXPECT_EQ(form.CaptureState().gridString, game.gridString);
  EXPECT_EQ(form.CaptureState().statusText, game.statusText);
  EXPECT_EQ(form.NotesOf(4).Text(), "4");
  EXPECT_TRUE(form.IsGiven(1));
  EXPECT_EQ(form.RowLabel(1), "468");
  form.TypeInCell(1, "8");  // the givens are kept from typing again; no step, so ...
  EXPECT_EQ(form.CellText(1), "3");
  form.Redo();  // ... the switch and the G can be redone
  EXPECT_EQ(form.ReadGridText(), std::string(256, '0'));
  form.Redo();
  EXPECT_EQ(program.BoxSide, 4);
  EXPECT_EQ(form.ReadGridText(), std::string(255, '0') + "G");
  EXPECT_FALSE(form.CanRedo());
}

TEST(UndoStack, KeepsTheLastStepsOnly) {
  UndoStack stack;
  PlayState state;
  state.boxSide = 3;
  state.cells.resize(81);
  stack.Reset(state);
  for (std::size_t i = 0; i < UndoStack::kMaxSteps + 10; ++i) {
    state.levelLabel = std::to_string(i);
    EXPECT_TRUE(stack.Record(state));
  }
  std::size_t undone = 0;
  const PlayState* last = nullptr;
  while (const PlayState* s = stack.Undo()) {
    last = s;
    ++undone;
  }
  EXPECT_EQ(undone, UndoStack::kMaxSteps);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->levelLabel, "9");
}

}  // namespace
}  // namespace vadivu::test
