// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/current_printer.h"
#include "printing/qt/print_window.h"
#include "ui/book_puzzle_source.h"
#include "ui/qt/window_place.h"

namespace vadivu {

PrintWindow* ShowPrintWindow(QWidget* owner, Program& program, CurrentPrinter& printer) {
  // One print window at a time: an open one comes forward as it is.
  // (A closed one is only waiting to be deleted.)
  if (owner != nullptr) {
    for (auto* open : owner->findChildren<PrintWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!open->isVisible()) continue;
      open->raise();
      open->activateWindow();
      return open;
    }
  }
  auto* window = new PrintWindow(owner, program, printer, BookPuzzleSource(program),
                                 [&program, &printer] { PrintOnCurrentPrinter(program, printer); });
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);
  PlaceOver(window, owner != nullptr ? owner->window() : nullptr);
  window->show();
  return window;
}

}  // namespace vadivu
