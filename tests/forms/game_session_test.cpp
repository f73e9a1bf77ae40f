// SPDX-License-Identifier: GPL-3.0-or-later
// The game around the grid, driven through the form's own commands as the window drives it: the
// window lets the session follow the grid after every step.
#include "forms/game_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "forms/grid_form_fixture.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using test::kEasyPuzzle;
using test::kEasySolution;

class GameSessionTest : public test::GridFormTest {
 protected:
  GameSessionTest() { Follow(); }

  SessionNews Follow() { return session.Follow(form.board(), form.ChangedThroughHistory()); }
  // The puzzle pasted as a puzzle of a level is handed out: its givens, then its label.
  SessionNews HandOut(const std::string& puzzle, const std::string& level) {
    Paste(form, puzzle);
    if (!level.empty()) form.board().SetLevelLabel(std::string(kLevelLabelPrefix) + level);
    return Follow();
  }
  // Types the solution into every empty cell from the first on, letting the session follow each
  // entry, until `left` cells are still empty.
  void Play(const std::string& solution, int left = 0) {
    int empty = 0;
    for (int k = 1; k <= form.board().CellCount(); ++k)
      empty += form.board().CellText(k).empty() ? 1 : 0;
    for (int k = 1; k <= form.board().CellCount() && empty > left; ++k) {
      if (!form.board().CellText(k).empty()) continue;
      form.TypeInCell(k, std::string(1, solution[static_cast<std::size_t>(k - 1)]));
      Follow();
      --empty;
    }
  }
  void Wait(seconds time) { now += time; }

  milliseconds now{1000};
  GameSession session{[this] { return now; }};
};

TEST_F(GameSessionTest, AHandedOutPuzzleIsSolvedOnceWithItsTimeAndLevel) {
  const SessionNews began = HandOut(kEasyPuzzle, "Easy");
  EXPECT_TRUE(began.began);
  EXPECT_TRUE(began.statisticsChanged);
  EXPECT_EQ(session.Clock().State(), ClockState::Running);
  EXPECT_EQ(session.Stats().Record(9, 0).played, 1);

  Wait(seconds(272));
  Play(kEasySolution, 1);
  EXPECT_EQ(session.Line(), "");
  EXPECT_TRUE(session.Record().Open());
  Play(kEasySolution);
  EXPECT_EQ(session.Line(), "Solved in 4:32 \u2014 Easy");
  EXPECT_EQ(session.Clock().State(), ClockState::Stopped);
  EXPECT_EQ(session.Stats().Record(9, 0), (LevelRecord{1, 1, 0, 272, 272, 1}));

  // Erasing and typing the last entry again, or undoing and redoing, counts nothing more.
  Wait(seconds(30));
  form.Undo();
  Follow();
  form.Redo();
  EXPECT_FALSE(Follow().solved);
  EXPECT_EQ(session.Stats().Record(9, 0), (LevelRecord{1, 1, 0, 272, 272, 1}));
  EXPECT_EQ(session.Clock().ElapsedSeconds(), 272);
}

TEST_F(GameSessionTest, ATypedPuzzleBeginsWithItsFirstEntryAndIsSolvedByTheCompletionCheck) {
  // Typed in and played through: no givens, so "Other", and right once every unit is whole.
  EXPECT_EQ(session.Clock().State(), ClockState::Idle);
  Play(kEasySolution, 80);
  EXPECT_EQ(session.Clock().State(), ClockState::Running);
  EXPECT_EQ(session.Stats().Record(9, kOtherLevel).played, 1);
  Wait(seconds(61));
  Play(kEasySolution);
  EXPECT_EQ(session.Line(), "Solved in 1:01");
  EXPECT_EQ(session.Stats().Record(9, kOtherLevel), (LevelRecord{1, 1, 0, 61, 61, 1}));
}

TEST_F(GameSessionTest, HelpMakesItSolvedWithHelpNeverABestTime) {
  struct Case {
    const char* name;
    int hints;
    bool solve;
    bool typed;
    std::string line;
    LevelRecord record;
  };
  const std::vector<Case> cases = {
      {"three hints", 3, false, false, "Solved in 2:00 \u2014 Mild", {1, 1, 0, 120, 120, 1}},
      {"four hints", 4, false, false, "Solved with help in 2:00 \u2014 Mild", {1, 1, 1, 0, 120, 0}},
      {"Solve", 0, true, false, "Solved with help in 2:00 \u2014 Mild", {1, 1, 1, 0, 120, 0}},
      {"a typed puzzle solved by Solve",
       0,
       true,
       true,
       "Solved with help in 0:00",
       {1, 1, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearGrid(form, true);
    Follow();
    session.Stats().Reset();
    const int slot = c.typed ? kOtherLevel : 1;
    if (c.typed) {
      FillGridFromString(form, kEasyPuzzle);  // typed: no givens marked
    } else {
      HandOut(kEasyPuzzle, "Mild");
    }
    for (int i = 0; i < c.hints; ++i)
      session.NoteHint();
    Wait(seconds(c.typed ? 0 : 120));
    if (c.solve) {
      session.NoteSolveCommand();
      SolveCommand(form);
      EXPECT_TRUE(Follow().solved);
    } else {
      Play(kEasySolution);
    }
    EXPECT_EQ(session.Line(), c.line);
    EXPECT_EQ(session.Stats().Record(9, slot), c.record);
  }
}

TEST_F(GameSessionTest, ANewPuzzleOrAClearedGridGivesUpTheOpenGame) {
  HandOut(kEasyPuzzle, "Easy");
  Play(kEasySolution);  // a streak of 1
  HandOut(test::kEasyPuzzleB, "Easy");
  EXPECT_EQ(session.Line(), "");
  HandOut(test::kEasyPuzzleC, "Hard");  // the second Easy game is given up
  EXPECT_EQ(session.Stats().Record(9, 0), (LevelRecord{2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(session.Stats().Record(9, 4).played, 1);
  ClearCommand(form);
  const SessionNews cleared = Follow();
  EXPECT_TRUE(cleared.statisticsChanged);
  EXPECT_EQ(session.Clock().State(), ClockState::Idle);
  EXPECT_EQ(session.Clock().Text(), "0:00");
  EXPECT_FALSE(session.Record().Open());
  // A new grid size is a new, empty grid: nothing is open there either.
  HandOut(kEasyPuzzle, "Easy");
  ChangeGridSize(form, 4);
  Follow();
  EXPECT_FALSE(session.Record().Open());
  EXPECT_EQ(session.Stats().Record(9, 0).played, 3);
  EXPECT_EQ(session.Stats().Record(9, 0).streak, 0);
}

// An open cell of the handed-out easy puzzle and a symbol that breaks no row, column or block
// there but is not the solution's.
struct WrongEntry {
  int cell;
  std::string symbol;
};
// Types `count` such entries, one after the other, and returns them.
std::vector<WrongEntry> TypeWrongButLegal(GridForm& form, int count) {
  std::vector<WrongEntry> typed;
  const Board& board = form.board();
  for (int k = 1; k <= board.CellCount() && static_cast<int>(typed.size()) < count; ++k) {
    if (!board.CellText(k).empty()) continue;
    for (char symbol : board.Possibilities(k).Text()) {
      if (symbol == kEasySolution[static_cast<std::size_t>(k - 1)]) continue;
      typed.push_back({k, std::string(1, symbol)});
      form.TypeInCell(k, typed.back().symbol);
      break;
    }
  }
  return typed;
}

std::string Right(int cell) {
  return std::string(1, kEasySolution[static_cast<std::size_t>(cell - 1)]);
}

TEST_F(GameSessionTest, CheckingMarksTheEntriesThatDifferFromTheOnlySolution) {
  struct Case {
    const char* name;
    int right;  // right entries typed
    int wrong;  // wrong but legal entries typed
    std::string line;
  };
  const std::vector<Case> cases = {
      {"none", 3, 0, "No mistakes so far"},
      {"one", 0, 1, "1 mistake"},
      {"several", 2, 3, "3 mistakes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandOut(kEasyPuzzle, "Easy");
    std::vector<int> expected;
    for (const WrongEntry& entry : TypeWrongButLegal(form, c.wrong))
      expected.push_back(entry.cell);
    for (int k = 81, typed = 0; typed < c.right; --k) {
      if (!form.board().CellText(k).empty()) continue;
      form.TypeInCell(k, Right(k));
      ++typed;
    }
    Follow();
    EXPECT_TRUE(session.Marked().empty());  // nothing is marked before the check
    EXPECT_EQ(session.CheckMistakes(form.board()), c.line);
    EXPECT_EQ(session.Line(), c.line);
    EXPECT_EQ(session.Marked(), expected);
    ClearCommand(form);
    Follow();
    EXPECT_TRUE(session.Marked().empty());
    EXPECT_EQ(session.Line(), "");
  }
}

TEST_F(GameSessionTest, ATypedGridWithoutOneSolutionSaysWhyNothingIsMarked) {
  FillGridFromString(form, test::kNoSolution);
  Follow();
  EXPECT_EQ(session.CheckMistakes(form.board()),
            "This grid cannot be finished: an entry or a given is wrong, and without a puzzle of "
            "one solution Vadivu cannot tell which.");
  EXPECT_TRUE(session.Marked().empty());
  ClearCommand(form);
  FillGridFromString(form, test::kTwoSolutions);
  Follow();
  EXPECT_EQ(session.CheckMistakes(form.board()),
            "This puzzle has more than one solution, so there is no single answer to check the "
            "entries against.");
}

TEST_F(GameSessionTest, AMarkGoesWithItsEntryAndAsTypedEveryWrongEntryIsMarked) {
  HandOut(kEasyPuzzle, "Easy");
  const std::vector<WrongEntry> wrong = TypeWrongButLegal(form, 2);
  ASSERT_EQ(wrong.size(), 2u);
  Follow();
  session.CheckMistakes(form.board());
  form.EraseCell(wrong[0].cell);
  Follow();
  EXPECT_EQ(session.Marked(), (std::vector<int>{wrong[1].cell}));
  form.TypeInCell(wrong[0].cell, wrong[0].symbol);  // wrong again, but not checked again
  Follow();
  EXPECT_EQ(session.Marked(), (std::vector<int>{wrong[1].cell}));

  // As typed (off by default): every wrong entry at once, a right one never.
  EXPECT_FALSE(session.ShowMistakesAsTyped());
  session.SetShowMistakesAsTyped(true, form.board());
  EXPECT_EQ(session.Marked(), (std::vector<int>{wrong[0].cell, wrong[1].cell}));
  form.EraseCell(wrong[1].cell);
  form.TypeInCell(wrong[1].cell, Right(wrong[1].cell));
  Follow();
  EXPECT_EQ(session.Marked(), (std::vector<int>{wrong[0].cell}));
}

// The line always counts the marks shown: after fixes, after more marks as typed, and after
// the switch goes off (its marks go at once, and with them the count).
TEST_F(GameSessionTest, TheLinesCountIsAlwaysTheNumberOfMarksShown) {
  HandOut(kEasyPuzzle, "Easy");
  const std::vector<WrongEntry> wrong = TypeWrongButLegal(form, 3);
  ASSERT_EQ(wrong.size(), 3u);
  form.EraseCell(wrong[2].cell);  // the third is typed later
  Follow();
  EXPECT_EQ(session.CheckMistakes(form.board()), "2 mistakes");
  form.EraseCell(wrong[0].cell);
  Follow();
  EXPECT_EQ(session.Marked().size(), 1u);
  EXPECT_EQ(session.Line(), "1 mistake");
  form.EraseCell(wrong[1].cell);
  Follow();
  EXPECT_TRUE(session.Marked().empty());
  EXPECT_EQ(session.Line(), "No mistakes so far");

  // As typed: each wrong entry is marked and counted at once.
  session.SetShowMistakesAsTyped(true, form.board());
  for (const WrongEntry& entry : wrong) {
    form.TypeInCell(entry.cell, entry.symbol);
    Follow();
  }
  EXPECT_EQ(session.Marked().size(), 3u);
  EXPECT_EQ(session.Line(), "3 mistakes");
  // Switched off: the marks go without another step, and the count with them.
  session.SetShowMistakesAsTyped(false, form.board());
  EXPECT_TRUE(session.Marked().empty());
  EXPECT_EQ(session.Line(), "No mistakes so far");  // the entries were checked in this game
  // Switched on again: marked at once, before any step.
  session.SetShowMistakesAsTyped(true, form.board());
  EXPECT_EQ(session.Marked().size(), 3u);
  EXPECT_EQ(session.Line(), "3 mistakes");

  // A new game starts with no word about mistakes until it has some.
  session.SetShowMistakesAsTyped(false, form.board());
  HandOut(test::kEasyPuzzleB, "Easy");
  EXPECT_EQ(session.Line(), "");
}

// Undo and Redo of a change of game bring a counted game back; it is never counted again.
TEST_F(GameSessionTest, UndoAndRedoOfAChangeOfGameNeverCountAnotherGame) {
  // Handed out as the level menu does it: the puzzle and its label in one step.
  auto handOut = [&](const std::string& puzzle) {
    {
      const GridForm::PlayStep step(form);
      Paste(form, puzzle);
      form.board().SetLevelLabel(std::string(kLevelLabelPrefix) + "Easy");
    }
    Follow();
  };
  handOut(kEasyPuzzle);
  handOut(test::kEasyPuzzleB);
  EXPECT_EQ(session.Stats().Record(9, 0).played, 2);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    form.Undo();  // back to the first puzzle
    Follow();
    ASSERT_EQ(GivensText(form.board()), kEasyPuzzle);
    EXPECT_TRUE(session.Record().Open());
    EXPECT_EQ(session.Clock().State(), ClockState::Running);
    form.Redo();  // the second again
    Follow();
    EXPECT_EQ(session.Stats().Record(9, 0).played, 2);
  }
  // A game brought back is still played to its end and counted solved once.
  form.Undo();
  Follow();
  Play(kEasySolution);
  EXPECT_EQ(session.Stats().Record(9, 0).played, 2);
  EXPECT_EQ(session.Stats().Record(9, 0).solved, 1);
  // A puzzle handed out anew counts, the same one again too.
  handOut(test::kEasyPuzzleC);
  EXPECT_EQ(session.Stats().Record(9, 0).played, 3);
  handOut(kEasyPuzzle);
  EXPECT_EQ(session.Stats().Record(9, 0).played, 4);
}

TEST_F(GameSessionTest, TheClockStandsStillWhilePausedOrMinimisedAndResumesWithTheGame) {
  HandOut(kEasyPuzzle, "Hard");
  Wait(seconds(10));
  session.Clock().Pause();
  EXPECT_EQ(session.Clock().State(), ClockState::Paused);
  Wait(seconds(100));
  session.Clock().Resume();
  Wait(seconds(5));
  session.Clock().SetMinimised(true);
  Wait(seconds(1000));
  session.Clock().SetMinimised(false);
  Wait(seconds(5));
  session.NoteHint();
  EXPECT_EQ(session.Clock().ElapsedSeconds(), 20);

  // The next run carries on from the picture: same time, help and level, nothing counted again.
  const SessionPicture picture = session.Picture();
  EXPECT_EQ(picture.seconds, 20);
  EXPECT_TRUE(picture.open);
  EXPECT_EQ(picture.slot, 4);
  EXPECT_EQ(picture.help.hints, 1);
  GameSession next([this] { return now; });
  next.Restore(form.board(), picture);
  EXPECT_EQ(next.Clock().State(), ClockState::Running);
  EXPECT_FALSE(next.Follow(form.board()).began);
  Wait(seconds(40));
  for (int k = 1; k <= 81; ++k)
    if (form.board().CellText(k).empty())
      form.TypeInCell(k, std::string(1, kEasySolution[static_cast<std::size_t>(k - 1)]));
  EXPECT_TRUE(next.Follow(form.board()).solved);
  EXPECT_EQ(next.Line(), "Solved in 1:00 \u2014 Hard");
  EXPECT_EQ(next.Stats().Record(9, 4), (LevelRecord{0, 1, 0, 60, 60, 1}));

  // A solved game comes back stopped, with its line.
  GameSession after([this] { return now; });
  after.Restore(form.board(), next.Picture());
  Wait(seconds(40));
  EXPECT_EQ(after.Clock().State(), ClockState::Stopped);
  EXPECT_EQ(after.Clock().ElapsedSeconds(), 60);
  EXPECT_EQ(after.Line(), "Solved in 1:00 \u2014 Hard");
  EXPECT_FALSE(after.Follow(form.board()).solved);
}

}  // namespace
}  // namespace vadivu
