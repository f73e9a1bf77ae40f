// The main window's commands that open other windows. Each is a small function for the owner of
// that window to fill in; until then the command does nothing.
#include "printing/qt/current_printer.h"
#include "printing/qt/print_window.h"
#include "ui/qt/main_window.h"

namespace vadivu {

void MainWindow::LoadPuzzle() {}

void MainWindow::SaveAsFile() {}

void MainWindow::ShowOptions() {}

void MainWindow::ShowPrintWindow() {
  vadivu::ShowPrintWindow(this, program_, Printer());
}

void MainWindow::PrintPrintList() {
  PrintOnCurrentPrinter(program_, Printer());
}

void MainWindow::ShowHelp() {}

void MainWindow::ShowAbout() {}

}  // namespace vadivu
