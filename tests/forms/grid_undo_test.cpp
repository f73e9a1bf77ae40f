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
    program.creator.bookPath = folder.File("Vadivubook.sbk");
    program.random.Seed(11);
  }
  TempFolder folder;
};

TEST_F(GridUndoTest, EveryCommandIsOneStepThatUndoTakesBackAndRedoRepeats) {
  // A book with one easy puzzle, for the level menu; a file for Load.
  Paste(form, kEasyPuzzle);
  SaveInBookCommand(form);
  const std::string file = folder.File("puzzle.sud");
  WriteFile(file, std::string(kEasyPuzzleB) + "\r\n");
  windows.Clear();

  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Command> commands = {
      {"clear", [&] { ClearCommand(form); }},
      {"paste", [&] { Paste(form, kEasyPuzzle); }},
      {"typed value", [&] { form.TypeInCell(2, "7"); }},
      {"typed conflict", [&] { form.TypeInCell(4, "3"); }},  // refused, no change: no step
      {"delete", [&] { form.EraseCell(2); }},
      {"right-click choice",
       [&] {
         program.settings.rightClickEnabled = true;
         // A2 may hold 6, 7 or 8; 7 is its solution's, so the hint below is not a wrong
         // entry's.
         windows.QueuePopupChoice(1);
         form.CellRightClicked(2);
       }},
      {"note",
       [&] {
         form.SetNotesMode(true);
         form.TypeInCell(8, "6");
         form.SetNotesMode(false);
       }},
      {"fill in all notes", [&] { FillInAllNotes(form); }},
      {"hint",
       [&] {
         windows.QueueAnswer(kAnswerYes);
         HintCommand(form);
       }},
      {"declined hint",
       [&] {
         windows.QueueAnswer(kAnswerNo);
         HintCommand(form);
       }},
      {"solve", [&] { SolveCommand(form); }},
      {"reset grid", [&] { ResetGrid(form); }},
      {"clear again", [&] { ClearCommand(form); }},
      {"level puzzle", [&] { LoadLevel(form, Level::Easy); }},
      {"load",
       [&] {
         windows.QueueFileName(file);
         LoadCommand(form);
       }},
      {"test level", [&] { TestLevelCommand(form); }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    const PlayState before = CaptureState(form);
    c.run();
    const PlayState after = CaptureState(form);
    const bool changed = !before.LooksLike(after);
    const bool noStep =
        std::string(c.name) == "typed conflict" || std::string(c.name) == "declined hint";
    EXPECT_EQ(changed, !noStep);
    if (!changed) continue;
    ASSERT_TRUE(form.History().CanUndo());
    EXPECT_FALSE(form.History().CanRedo());
    form.Undo();
    EXPECT_TRUE(CaptureState(form).LooksLike(before));
    EXPECT_TRUE(form.History().CanRedo());
    form.Redo();
    EXPECT_TRUE(CaptureState(form).LooksLike(after));
    EXPECT_EQ(CaptureState(form).gridString, after.gridString);
    EXPECT_EQ(CaptureState(form).statusText, after.statusText);
    EXPECT_FALSE(form.History().CanRedo());
  }
}

TEST_F(GridUndoTest, UndoBringsBackTheLabelsGivensNotesAndTheSolversState) {
  Paste(form, kEasyPuzzle);
  form.board().SetLevelLabel("Level : Easy");
  form.SetNotesMode(true);
  form.TypeInCell(2, "7");
  form.SetNotesMode(false);
  SolveCommand(form);
  const std::string log = program.solver.statusText;
  ASSERT_FALSE(log.empty());
  ClearCommand(form);
  EXPECT_EQ(form.board().LevelLabel(), "Level : ");

  form.Undo();  // Clear
  EXPECT_EQ(form.board().ReadGridText(), kEasySolution);
  EXPECT_EQ(form.board().LevelLabel(), "Level : Easy");
  EXPECT_TRUE(form.board().IsGiven(1));
  EXPECT_EQ(program.solver.statusText, log);  // Show status still shows the solve
  ResetGrid(form);                            // the givens recorded by the solve
  EXPECT_EQ(form.board().ReadGridText(), kEasyPuzzle);
  EXPECT_FALSE(form.History().CanRedo());  // a new step drops what could be redone

  form.Undo();  // Reset grid
  form.Undo();  // Solve
  EXPECT_EQ(form.board().ReadGridText(), kEasyPuzzle);
  EXPECT_EQ(form.board().NotesOf(2).Text(), "7");
  EXPECT_EQ(form.board().RowLabel(1), "4678");
  EXPECT_EQ(form.board().CellColourOf(2), CellColour::Black);
  form.Undo();  // the note
  EXPECT_TRUE(form.board().NotesOf(2).IsEmpty());
  form.Undo();  // the paste
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
  EXPECT_EQ(form.board().CellColourOf(1), CellColour::Grey);
  EXPECT_FALSE(form.History().CanUndo());
  form.Undo();  // nothing left: nothing happens
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
}

TEST_F(GridUndoTest, ChangingTheGridSizeStartsANewHistory) {
  form.TypeInCell(1, "5");
  ASSERT_TRUE(form.History().CanUndo());
  UseGridSize(4);
  EXPECT_FALSE(form.History().CanUndo());
  form.TypeInCell(1, "G");
  form.Undo();
  EXPECT_EQ(form.board().CellText(1), "");
}

TEST_F(GridUndoTest, TheGridSizeSwitchIsOneStepThatUndoTakesBackWithTheGame) {
  Paste(form, kEasyPuzzle);
  form.board().SetLevelLabel("Level : Easy");
  form.TypeInCell(2, "7");
  form.SetNotesMode(true);
  form.TypeInCell(4, "4");
  form.SetNotesMode(false);
  SolveCommand(form);
  form.Undo();  // the solve; its givens and step log stay recorded in the history
  const PlayState game = CaptureState(form);

  ChangeGridSize(form, 3);  // no change of size: no step
  EXPECT_TRUE(CaptureState(form).LooksLike(game));
  ChangeGridSize(form, 4);
  EXPECT_EQ(program.settings.boxSide, 4);
  EXPECT_EQ(form.board().ReadGridText(), std::string(256, '0'));
  EXPECT_EQ(form.board().RowLabel(16), "123456789ABCDEFG");
  EXPECT_EQ(form.board().LevelLabel(), "Level : Easy");  // the label keeps its text
  form.TypeInCell(256, "G");

  form.Undo();  // the G
  EXPECT_EQ(form.board().ReadGridText(), std::string(256, '0'));
  form.Undo();  // the switch: the 9 x 9 game whole
  EXPECT_EQ(program.settings.boxSide, 3);
  EXPECT_EQ(form.board().CellCount(), 81);
  EXPECT_TRUE(CaptureState(form).LooksLike(game));
  EXPECT_EQ(CaptureState(form).gridString, game.gridString);
  EXPECT_EQ(CaptureState(form).statusText, game.statusText);
  EXPECT_EQ(form.board().NotesOf(4).Text(), "4");
  EXPECT_TRUE(form.board().IsGiven(1));
  EXPECT_EQ(form.board().RowLabel(1), "468");
  form.TypeInCell(1, "8");  // the givens are kept from typing again; no step, so ...
  EXPECT_EQ(form.board().CellText(1), "3");
  form.Redo();  // ... the switch and the G can be redone
  EXPECT_EQ(form.board().ReadGridText(), std::string(256, '0'));
  form.Redo();
  EXPECT_EQ(program.settings.boxSide, 4);
  EXPECT_EQ(form.board().ReadGridText(), std::string(255, '0') + "G");
  EXPECT_FALSE(form.History().CanRedo());
}

TEST(UndoStack, KeepsTheLastStepsOnly) {
  UndoStack stack;
  std::vector<PlayCell> cells(81);
  GameLevel level;
  const std::string none;
  stack.Reset({3, cells, level, none, none});
  for (std::size_t i = 0; i < UndoStack::kMaxSteps + 10; ++i) {
    level.otherLabel = std::to_string(i);
    cells[i % 81].symbol = static_cast<int>(i % 9);
    EXPECT_TRUE(stack.Record({3, cells, level, none, none}));
  }
  std::size_t undone = 0;
  const UndoStack::Picture* last = nullptr;
  while (const UndoStack::Picture* s = stack.Undo()) {
    last = s;
    ++undone;
  }
  EXPECT_EQ(undone, UndoStack::kMaxSteps);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->level.otherLabel, "9");
  // The oldest step kept puts back the cells as they were after step 9.
  std::vector<PlayCell> afterNine(81);
  for (std::size_t i = 0; i < 10; ++i)
    afterNine[i].symbol = static_cast<int>(i % 9);
  EXPECT_EQ(last->cells, afterNine);
  for (std::size_t i = 0; i < UndoStack::kMaxSteps; ++i)
    ASSERT_NE(stack.Redo(), nullptr);
  EXPECT_EQ(stack.Present().cells, cells);
  EXPECT_EQ(stack.Redo(), nullptr);
}

}  // namespace
}  // namespace vadivu::test
