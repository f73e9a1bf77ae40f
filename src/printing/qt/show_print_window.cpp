#include "printing/qt/current_printer.h"
#include "printing/qt/print_window.h"
#include "ui/book_puzzle_source.h"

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
  window->show();
  if (owner != nullptr) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(owner->window()->frameGeometry().center());
    window->move(frame.topLeft());
  }
  return window;
}

}  // namespace vadivu
