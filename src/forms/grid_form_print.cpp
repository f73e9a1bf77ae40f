// SPDX-License-Identifier: GPL-3.0-or-later
// The Print menu: This Puzzle prints the grid as it stands; Print more puzzles opens the print
// window.
#include "creation/grading.h"
#include "forms/grid_commands.h"
#include "forms/player_texts.h"

namespace vadivu {

void PrintMenu(GridForm& form) {
  const int choice =
      form.program().Windows.ShowPopupMenu({{kThisPuzzleItem}, {kPrintMorePuzzlesItem}});
  if (choice == 0) PrintThisPuzzle(form);
  if (choice == 1 && form.Hooks().PrintMorePuzzles) form.Hooks().PrintMorePuzzles();
}

void PrintThisPuzzle(GridForm& form) {
  Program& program = form.program();
  if (!form.board().HasPuzzle()) {
    ShowMessage(program.Windows, kNoPuzzleToPrint);
    return;
  }
  const std::string puzzle = form.board().ReadGridText();
  PrintSettings& print = program.Print;
  print.PuzzlesPerPage = 1;
  print.PrintCount = 1;
  print.ShowLevelNames = 1;
  const int level = LevelNumber(GradePuzzleInView(program.Windows, program.Solver, program.Random,
                                                  puzzle, GradingMode::TenTrials));
  print.PrintLevels = std::string(1, static_cast<char>('0' + level));
  print.PrintPuzzleList = {puzzle};
  program.Windows.ShowProgress(ProgressWindow::Printing);
  program.Windows.YieldToWindowSystem();
  if (form.Hooks().PrintPrintList) form.Hooks().PrintPrintList(program);
  program.Windows.CloseProgress(ProgressWindow::Printing);
}

}  // namespace vadivu
