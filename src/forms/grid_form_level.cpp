// SPDX-License-Identifier: GPL-3.0-or-later
// The level menu and Test level: puzzles handed out by level, and grading the grid.
#include "creation/grading.h"
#include "engine/book_commands.h"
#include "forms/book_puzzle_source.h"
#include "forms/grid_commands.h"

namespace vadivu {

void CreateMenu(GridForm& form) {
  std::vector<MenuItem> items;
  for (std::string_view caption : kLevelNames)
    items.push_back({std::string(caption)});
  const int choice = form.program().windows.ShowPopupMenu(items);
  if (choice >= 0 && choice < kLevelCount) LoadLevel(form, LevelOfNumber(choice));
}

// Only the clearing holds back the label updates: the puzzle's values then pass the change
// handler one by one, each refreshing its row and column labels. The grid is cleared only once
// the supply has handed out a puzzle: when it has none (an empty level, a book that cannot be
// read) the game on the grid stays as it was, after the supply's messages.
void LoadLevel(GridForm& form, Level level) {
  const GridForm::PlayStep step(form);
  Program& program = form.program();
  SolverState& s = program.solver;
  std::string puzzle = PuzzleFromBook(program, level);
  if (puzzle.empty()) return;  // the supply has said why
  puzzle = ScramblePuzzle(s, program.random, puzzle);
  ClearGrid(form, true);
  FillGridFromString(form, puzzle);
  KeepFilledAsGivens(form.board());
  form.MoveFocus(1);
  form.RefreshRemainderLabels();
  form.board().SetLevel({level, ""});
}

void TestLevelCommand(GridForm& form) {
  const GridForm::PlayStep step(form);
  Program& program = form.program();
  const int level =
      TellThenTake(program.windows, TestLevel(program.windows, program.solver, program.random,
                                              form.board().ReadGridText(), GradingMode::Checking));
  if (level < 0 || level >= kLevelCount) return;
  form.board().SetLevel({LevelOfNumber(level), ""});
}

}  // namespace vadivu
