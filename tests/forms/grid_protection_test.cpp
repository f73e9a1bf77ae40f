// SPDX-License-Identifier: GPL-3.0-or-later
// Which cells are protected from typing: the givens of the puzzle being played, however it came
// (handed out, loaded, pasted, named on the command line), and whatever Hint, Solve, Test level
// and Reset grid did to the grid afterwards. The person's own entries always stay theirs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "creation/temp_folder.h"
#include "forms/game_resume.h"
#include "forms/grid_form_fixture.h"
#include "forms/puzzle_file.h"
#include "solver/solve_driver.h"

namespace vadivu::test {
namespace {

// The only solution of an easy 9 x 9 puzzle, as the solver finds it.
std::string SolutionOf(const std::string& puzzle) {
  SolverState s;
  InitGrid(s, 3);
  LoadGivens(s, puzzle);
  EXPECT_TRUE(SolvePuzzle(s, SolveOptions{}));
  std::string solution;
  for (int k = 1; k <= 81; ++k)
    solution += s.candidates[static_cast<std::size_t>(k)].Text();
  return solution;
}

class GridProtectionTest : public GridFormTest {
 protected:
  GridProtectionTest() {
    program.creator.bookPath = folder.File("Vadivubook.sbk");
    program.random.Seed(5);
    // An easy puzzle in the book for the hand-out, another one in a file.
    Paste(form, kEasyPuzzle);
    SaveInBookCommand(form);
    WriteFile(file, std::string(kEasyPuzzleB) + "\r\n");
    // The game the last run left: a pasted puzzle and one entry of the person.
    form.TypeInCell(2, "7");
    lastRun = ResumeText(form);
    ClearCommand(form);
    form.ResetHistory();
    windows.Clear();
  }

  // The program started with the file named on its command line: the last run's game comes
  // back, then the file is opened.
  void StartWithFile() {
    ASSERT_TRUE(ResumeFromText(form, lastRun));
    OpenPuzzleFile(form, file);
  }

  std::vector<bool> Protection() const {
    std::vector<bool> marks;
    for (int k = 1; k <= form.board().CellCount(); ++k)
      marks.push_back(form.board().IsGiven(k));
    return marks;
  }
  // A mark for every cell that holds the symbol of its given in puzzle.
  std::vector<bool> CellsHoldingGivensOf(const std::string& puzzle) const {
    std::vector<bool> marks;
    for (int k = 1; k <= form.board().CellCount(); ++k) {
      const char given = puzzle[static_cast<std::size_t>(k - 1)];
      marks.push_back(given != '0' && form.board().CellText(k) == std::string(1, given));
    }
    return marks;
  }

  TempFolder folder;
  const std::string file = folder.File("puzzle.sud");
  std::string lastRun;
};

TEST_F(GridProtectionTest, OnlyThePuzzlesGivensAreProtectedBeforeAndAfterResetGrid) {
  struct Start {
    const char* name;
    std::function<void()> bring;
    std::string levelLabel;
  };
  const std::vector<Start> starts = {
      {"hand-out", [&] { LoadLevel(form, Level::Easy); }, "Level : Easy"},
      {"load",
       [&] {
         windows.QueueFileName(file);
         LoadCommand(form);
       },
       "Level : "},
      {"paste", [&] { Paste(form, kEasyPuzzleB); }, "Level : "},
      {"vadivu FILE", [&] { StartWithFile(); }, "Level : "},
  };
  struct Then {
    const char* name;
    std::function<void()> run;
    bool scrambles;  // Reset grid then shows the scrambled copy the grading solved last
  };
  const std::vector<Then> thens = {
      {"Hint, No",
       [&] {
         windows.QueueAnswer(kAnswerNo);
         HintCommand(form);
       },
       false},
      {"Hint, Yes",
       [&] {
         windows.QueueAnswer(kAnswerYes);
         HintCommand(form);
       },
       false},
      {"Solve", [&] { SolveCommand(form); }, false},
      {"Test level", [&] { TestLevelCommand(form); }, true},
  };
  for (const Start& start : starts) {
    for (const Then& then : thens) {
      SCOPED_TRACE(std::string(start.name) + " + " + then.name + " + Reset grid");
      start.bring();
      const std::string puzzle = form.board().ReadGridText();
      ASSERT_TRUE(form.board().HasPuzzle());
      EXPECT_EQ(Protection(), CellsHoldingGivensOf(puzzle));
      EXPECT_EQ(form.board().LevelLabel(), start.levelLabel);

      // The person enters the right symbol into the first empty cell.
      const int entry = static_cast<int>(puzzle.find('0')) + 1;
      const std::string symbol(1, SolutionOf(puzzle)[static_cast<std::size_t>(entry - 1)]);
      form.TypeInCell(entry, symbol);
      ASSERT_EQ(form.board().CellText(entry), symbol);
      std::string played = puzzle;
      played[static_cast<std::size_t>(entry - 1)] = symbol.front();
      const std::vector<bool> before = Protection();

      then.run();
      ResetGrid(form);
      EXPECT_EQ(Protection(), CellsHoldingGivensOf(puzzle));
      if (then.scrambles) {
        EXPECT_NE(form.board().ReadGridText(), played);  // the scrambled copy
        form.Undo();                                     // brings the game back
        EXPECT_EQ(form.board().ReadGridText(), played);
        EXPECT_EQ(Protection(), before);
        continue;
      }
      // The grid as it was when Hint or Solve was pressed: the givens protected and red, the
      // person's entry in red as well, but still theirs to delete or retype.
      EXPECT_EQ(form.board().ReadGridText(), played);
      EXPECT_EQ(form.board().CellColourOf(entry), CellColour::Red);
      EXPECT_FALSE(form.board().IsGiven(entry));
      form.EraseCell(entry);
      EXPECT_EQ(form.board().CellText(entry), "");
      form.TypeInCell(entry, symbol);
      EXPECT_EQ(form.board().CellText(entry), symbol);
      const int given = static_cast<int>(puzzle.find_first_not_of('0')) + 1;
      form.EraseCell(given);
      EXPECT_EQ(form.board().CellText(given),
                puzzle.substr(static_cast<std::size_t>(given - 1), 1));
    }
  }
}

TEST_F(GridProtectionTest, ResetAfterTypingOnAPuzzleOfNoOneProtectsNothing) {
  // Typed by hand, solved, reset: every value came from the person.
  Type(1, "123");
  SolveCommand(form);
  ResetGrid(form);
  EXPECT_EQ(form.board().ReadGridText().substr(0, 4), "1230");
  EXPECT_EQ(Protection(), std::vector<bool>(81, false));
  form.TypeInCell(1, "4");
  EXPECT_EQ(form.board().CellText(1), "4");
}

TEST_F(GridProtectionTest, AFileOnTheCommandLineIsLoadedAsLoadDoes) {
  StartWithFile();
  EXPECT_EQ(form.board().ReadGridText(), kEasyPuzzleB);
  EXPECT_EQ(form.board().LevelLabel(), "Level : ");
  EXPECT_TRUE(windows.events.empty());
  // A key typed into a given neither replaces nor empties it.
  form.TypeInCell(2, "5");
  form.TypeInCell(2, "x");
  EXPECT_EQ(form.board().CellText(2), "7");

  form.TypeInCell(1, "3");
  ASSERT_EQ(form.board().CellText(1), "3");
  form.Undo();  // the typed value
  EXPECT_EQ(form.board().ReadGridText(), kEasyPuzzleB);
  EXPECT_TRUE(form.board().IsGiven(2));
  form.Undo();  // the file: back to the game of the last run
  std::string lastGame = kEasyPuzzle;
  lastGame[1] = '7';
  EXPECT_EQ(form.board().ReadGridText(), lastGame);
  EXPECT_FALSE(form.History().CanUndo());
}

TEST_F(GridProtectionTest, ALoadThatBringsNoPuzzleLeavesTheGivensAsTheyWere) {
  // A collection whose list is cancelled, and a file that cannot be read.
  WriteFile(folder.File("two.sdm"),
            std::string(kEasyPuzzle) + "\r\n" + std::string(kEasyPuzzleC) + "\r\n");
  Paste(form, kEasyPuzzleB);
  form.TypeInCell(1, "3");  // the person's own
  windows.QueueFileName(folder.File("two.sdm"));
  LoadCommand(form);  // no choice queued: the list is cancelled
  EXPECT_FALSE(form.board().IsGiven(1));
  EXPECT_TRUE(form.board().IsGiven(2));
  form.TypeInCell(1, "6");
  EXPECT_EQ(form.board().CellText(1), "6");

  const std::vector<bool> protection = Protection();
  windows.QueueFileName(folder.File("missing.sud"));
  LoadCommand(form);
  EXPECT_EQ(form.board().CellText(1), "6");
  EXPECT_EQ(Protection(), protection);
}

}  // namespace
}  // namespace vadivu::test
