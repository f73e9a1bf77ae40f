// SPDX-License-Identifier: GPL-3.0-or-later
// The level menu and Test level: puzzles handed out by level, and grading the grid.
#include "creation/grading.h"
#include "forms/book_commands.h"
#include "forms/grid_form.h"

namespace vadivu {

void GridForm::CreateMenu() {
  std::vector<MenuItem> items;
  for (std::string_view caption : kLevelNames)
    items.push_back({std::string(caption)});
  const int choice = program_.Windows.ShowPopupMenu(items);
  if (choice >= 0 && choice < kLevelCount) LoadLevel(choice);
}

void GridForm::LoadLevel(int level) {
  if (level < 0 || level >= kLevelCount) return;
  const PlayStep step(*this);
  SolverState& s = program_.Solver;
  BulkUpdate = true;
  ClearGrid(true);  // clears BulkUpdate again
  std::string puzzle =
      GetPuzzleForLevel(program_.Windows, s, program_.Random, program_.Creator, level);
  if (puzzle.empty()) return;  // the supply has said why
  puzzle = ScramblePuzzle(s, program_.Random, puzzle);
  ClearSolverState(s);
  FillGridFromString(puzzle);
  KeepFilledAsGivens();
  MoveFocus(1);
  RefreshRemainderLabels();
  SetLevelLabel(std::string(kLevelLabelPrefix) + LevelName(level));
  BulkUpdate = false;
}

void GridForm::TestLevelCommand() {
  const PlayStep step(*this);
  const int level = TestLevel(program_.Windows, program_.Solver, program_.Random, ReadGridText(),
                              GradingMode::Checking);
  if (level < 0 || level >= kLevelCount) return;
  SetLevelLabel(std::string(kLevelLabelPrefix) + LevelName(level));
}

}  // namespace vadivu
