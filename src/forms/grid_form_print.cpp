// SPDX-License-Identifier: GPL-3.0-or-later
// The Print menu: This Puzzle prints the grid as it stands; Print more puzzles opens the print
// window.
#include "creation/grading.h"
#include "forms/grid_commands.h"
#include "forms/player_texts.h"

namespace vadivu {

// The index of the chosen item picks the command; any other result does nothing, and item 1 does
// nothing while its hook is unset.
void PrintMenu(GridForm& form) {
  const int choice =
      form.program().windows.ShowPopupMenu({{kThisPuzzleItem}, {kPrintMorePuzzlesItem}});
  if (choice == 0) PrintThisPuzzle(form);
  if (choice == 1 && form.Hooks().printMorePuzzles) form.Hooks().printMorePuzzles();
}

// Opens no PlayStep, so printing adds no undo step. The shared print settings it overwrites are
// not put back here; RebuildGrid resets them.
void PrintThisPuzzle(GridForm& form) {
  Program& program = form.program();
  if (!form.board().HasPuzzle()) {
    ShowMessage(program.windows, kNoPuzzleToPrint);
    return;
  }
  const std::string puzzle = form.board().ReadGridText();
  PrintSettings& print = program.print;
  print.puzzlesPerPage = 1;
  print.printCount = 1;
  print.showLevelNames = 1;
  const int level = LevelNumber(GradePuzzleInView(program.windows, program.solver, program.random,
                                                  puzzle, GradingMode::TenTrials));
  // The level travels as one character, so level number 2 becomes "2"; this holds only for numbers
  // 0 to 9.
  print.printLevels = std::string(1, static_cast<char>('0' + level));
  print.printPuzzleList = {puzzle};
  program.windows.ShowProgress(ProgressWindow::Printing);
  program.windows.YieldToWindowSystem();
  // The hook gets its job only through program.print, so the settings must be filled in before
  // this call.
  if (form.Hooks().printPrintList) form.Hooks().printPrintList(program);
  program.windows.CloseProgress(ProgressWindow::Printing);
}

}  // namespace vadivu
