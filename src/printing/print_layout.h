// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Page layout and printing of the print list: one, two or four grids to a page, optional
// level labels, a page number at the foot of every page.
#include <array>
#include <string>

#include "core/levels.h"
#include "printing/print_settings.h"
#include "printing/printer_surface.h"

namespace vadivu {

// Where the grids of one page go, in centimetres from the top-left of the printable area.
struct PageLayout {
  int perPage = 1;               // 1, 2 or 4
  double halfWidth = 0;          // hw: the middle of the width inside the margins
  double cellSide = 0;           // c
  std::array<double, 4> top{};   // y of places 1..4
  std::array<double, 4> left{};  // x of places 1..4
};

// The layout for a printable area of pageWidth x pageHeight. A puzzlesPerPage other than 2 or
// 4 is laid out as one to a page.
PageLayout ComputePageLayout(double pageWidth, double pageHeight, int puzzlesPerPage, int unitSize);

// Solid lines, centimetre scale.
void PreparePrinter(PrinterSurface& surface);

// One grid with its digits and, when p.showLevelNames is 1, the label of `level` under it.
// Characters past the end of `puzzle` count as empty cells.
void DrawPuzzle(PrinterSurface& surface, const PrintSettings& p, int boxSide, double top,
                double left, double cellSide, const std::string& puzzle, Level level);

// Prints entries 1..PrintCount of the print list as one job. boxSide is 3 or 4.
void PrintPuzzles(PrinterSurface& surface, const PrintSettings& p, int boxSide);

}  // namespace vadivu
