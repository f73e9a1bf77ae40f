// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/current_printer.h"
#include "desktop/print_window.h"
#include "desktop/window_place.h"
#include "forms/book_puzzle_source.h"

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
