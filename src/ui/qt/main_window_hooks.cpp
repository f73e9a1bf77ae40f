// The main window's commands that open other windows. Each is a small function for the owner of
// that window to fill in; until then the command does nothing.
#include "printing/qt/current_printer.h"
#include "ui/qt/main_window.h"

#include <QCoreApplication>

#include "ui/puzzle_file.h"
#include "ui/qt/about_window.h"
#include "ui/qt/help_window.h"
#include "ui/qt/qt_window_system.h"

namespace vadivu {

void MainWindow::LoadPuzzle() {
  LoadCommand(form_);
}

void MainWindow::SaveAsFile() {
  SavePuzzleFile(form_);
}

void MainWindow::ShowOptions() {}

void MainWindow::ShowPrintWindow() {}

void MainWindow::PrintPrintList() {
  PrintOnCurrentPrinter(program_, Printer());
}

void MainWindow::ShowHelp() {
  ShowHelpWindow(this, windows_, QCoreApplication::applicationDirPath());
}

void MainWindow::ShowAbout() {
  ShowAboutWindow(this);
}

}  // namespace vadivu
