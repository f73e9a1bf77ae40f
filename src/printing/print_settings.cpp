// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_settings.h"

namespace vadivu {

// printPuzzleList keeps its entries; a caller that wants it empty clears it.
void InitPrintSettings(PrintSettings& p) {
  p.showLevelNames = 0;
  p.printCount = 1;
  p.puzzlesPerPage = 1;
  p.printLevels.clear();
}

}  // namespace vadivu
