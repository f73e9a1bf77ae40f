// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands that open other windows or reach the printer: the puzzle file
// dialogs, the options, print, help and about windows. The form calls the save and print ones
// through its FormHooks.
#include "desktop/current_printer.h"
#include "desktop/main_window.h"
#include "desktop/print_window.h"

#include "core/file_locations.h"
#include "desktop/about_window.h"
#include "desktop/game_bar.h"
#include "desktop/game_keeper.h"
#include "desktop/help_window.h"
#include "desktop/options_window.h"
#include "desktop/qt_window_system.h"
#include "desktop/solution_path_window.h"
#include "desktop/window_place.h"
#include "forms/puzzle_file.h"

namespace vadivu {

void MainWindow::LoadPuzzle() {
  LoadCommand(form_);
}

void MainWindow::SaveAsFile() {
  SavePuzzleFile(form_);
}

void MainWindow::ShowOptions() {
  // The options chosen are kept once the window closes, as a change of the game is.
  OptionsWindow* window = ShowOptionsWindow(this, form_);
  connect(window, &QObject::destroyed, keeper_.get(), &GameKeeper::Changed, Qt::UniqueConnection);
  // Through the keeper, which is gone before the window's children are deleted: an options
  // window closed by the main window's own end calls nothing on it.
  connect(window, &QObject::destroyed, keeper_.get(), [this] { form_.FollowGame(); });
}

void MainWindow::ExplainPuzzle() {
  const Board& board = form_.board();
  std::string puzzle = OriginalPuzzle(board);
  if (puzzle.empty()) puzzle = board.ReadGridText();
  ShowSolutionPathWindow(this, puzzle, board.Geo().boxSide);
}

void MainWindow::ShowPrintWindow() {
  vadivu::ShowPrintWindow(this, program_, Printer());
}

void MainWindow::PrintPrintList() {
  PrintOnCurrentPrinter(program_, Printer());
}

void MainWindow::ShowHelp() {
  // Beside the program (build or unpacked folder), else in the installed tree's share/vadivu.
  ShowHelpWindow(this, windows_, QString::fromStdString(HelpFolder(ProgramFolder()).string()));
}

void MainWindow::ShowAbout() {
  // Over the main window, on the screen.
  if (AboutWindow* about = ShowAboutWindow(this)) PlaceOver(about, this);
}

}  // namespace vadivu
