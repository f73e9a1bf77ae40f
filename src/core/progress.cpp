// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress.h"

namespace vadivu {

const char* ProgressWindowName(ProgressWindow w) {
  switch (w) {
    case ProgressWindow::Solving:
      return "frmSolving";
    case ProgressWindow::Checking:
      return "frmChecking";
    case ProgressWindow::NewPuzzle:
      return "frmNew";
    case ProgressWindow::Collecting:
      return "frmCollecting";
    case ProgressWindow::Printing:
      return "frmPrinting";
    case ProgressWindow::Making:
      return "frmMaking";
  }
  // Reached only by a value outside the enumerators, such as a cast from 6. The switch has no
  // default, so compilers that check enum switches can report an unnamed window.
  return "";
}

}  // namespace vadivu
