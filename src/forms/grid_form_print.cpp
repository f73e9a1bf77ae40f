// SPDX-License-Identifier: GPL-3.0-or-later
// The Print menu: This Puzzle prints the grid as it stands; Print more puzzles opens the print
// window.
#include "creation/grading.h"
#include "forms/grid_form.h"

namespace vadivu {

void GridForm::PrintMenu() {
  const int choice = program_.Windows.ShowPopupMenu({{"This Puzzle"}, {"Print more puzzles"}});
  if (choice == 0) PrintThisPuzzle();
  if (choice == 1 && PrintMorePuzzlesHook) PrintMorePuzzlesHook();
}

void GridForm::PrintThisPuzzle() {
  if (!HasPuzzle()) {
    ShowMessage(program_.Windows, "There is no Puzzle to print");
    return;
  }
  const std::string puzzle = ReadGridText();
  PrintSettings& print = program_.Print;
  print.PuzzlesPerPage = 1;
  print.PrintCount = 1;
  print.ShowLevelNames = 1;
  const int level =
      LevelNumber(GradePuzzle(program_.Solver, program_.Random, puzzle, GradingMode::TenTrials));
  print.PrintLevels = std::string(1, static_cast<char>('0' + level));
  print.PrintPuzzleList = {puzzle};
  program_.Windows.ShowProgress(ProgressWindow::Printing);
  program_.Windows.YieldToWindowSystem();
  if (PrintPrintListHook) PrintPrintListHook(program_);
  program_.Windows.CloseProgress(ProgressWindow::Printing);
}

}  // namespace vadivu
