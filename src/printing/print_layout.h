#pragma once
// Page layout and printing of the print list: one, two or four grids to a page, optional
// level labels, a page number at the foot of every page.
#include <array>
#include <string>

#include "creation/creator_state.h"
#include "printing/print_settings.h"
#include "printing/printer_surface.h"

namespace vadivu {

// gridSize is 3 or 4; levelNames are the names of the levels 0..6.
void PrintPuzzles(PrinterSurface& surface, const PrintSettings& p, int gridSize,
                  const std::array<std::string, kLevelCount>& levelNames);

}  // namespace vadivu
