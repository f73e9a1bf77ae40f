// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_settings.h"

namespace vadivu {

void InitPrintSettings(PrintSettings& p) {
  p.ShowLevelNames = 0;
  p.PrintCount = 1;
  p.PuzzlesPerPage = 1;
  p.PrintLevels.clear();
}

}  // namespace vadivu
