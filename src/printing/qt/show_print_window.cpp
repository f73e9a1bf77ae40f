#include "printing/book_puzzle_source.h"
#include "printing/qt/current_printer.h"
#include "printing/qt/print_window.h"

namespace vadivu {

PrintWindow* ShowPrintWindow(QWidget* owner, Program& program, CurrentPrinter& printer) {
  auto* window = new PrintWindow(owner, program, printer, BookPuzzleSource(program),
                                 [&program, &printer] { PrintOnCurrentPrinter(program, printer); });
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);
  if (owner != nullptr) {
    window->move(owner->geometry().center() - window->rect().center());
  }
  window->show();
  return window;
}

}  // namespace vadivu
