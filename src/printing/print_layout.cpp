// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_layout.h"

#include <algorithm>

namespace vadivu {

namespace {

constexpr double kMultiGridScale = 1.0 - 15.0 / 100.0;  // a 15 % gap around several grids
// A centimetre is about 28.3 points, so digits are set at about 70 % of the cell side: a 2 cm cell
// gives 40 points.
constexpr double kDigitPointsPerCm = 20.0;
constexpr double kLabelSizeDivisor = 2.5;
constexpr double kFooterPoints = 8.0;
constexpr int kBlockLineDots = 8;
constexpr int kCellLineDots = 1;

// The level digit of entry n (1-based); a missing or foreign character reads as level 0, so
// it can never index past the level names.
Level LevelOfEntry(const std::string& printLevels, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > printLevels.size()) return Level::Easy;
  const char ch = printLevels[static_cast<std::size_t>(n - 1)];
  if (ch < '0' || ch >= '0' + kLevelCount) return Level::Easy;
  return LevelOfNumber(ch - '0');
}

// A full page has its number centred on halfWidth; a partly filled last page has it end there. The
// font size and weight are left changed, so PrintPuzzles sets both again before each grid.
void DrawFooter(PrinterSurface& surface, double halfWidth, int page, bool lastPartlyFilled) {
  const std::string text = "Page " + std::to_string(page);
  surface.SetFontSize(kFooterPoints);
  surface.SetBold(false);
  const double width = surface.TextWidth(text);
  const double x = lastPartlyFilled ? halfWidth - width : halfWidth - width / 2;
  surface.SetTextPosition(x, surface.PageHeight() - 2 * surface.TextHeight(text));
  surface.DrawText(text);
}

}  // namespace

// The width gives up 3 cm and the height 2; centres then move 2 right and 1 down, which leaves 2
// cm on the left and 1 cm on the other sides. For 20 x 28 cm, W is 17 and H 26; one 9 x 9 grid is
// 17 cm wide, with its left at 8.5 + 2 - 8.5 = 2 and its top at 13 + 1 - 8.5 = 5.5.
PageLayout ComputePageLayout(double pageWidth, double pageHeight, int puzzlesPerPage,
                             int unitSize) {
  const double W = pageWidth - 3;
  const double H = pageHeight - 2;
  const double hw = W / 2, qw = hw / 2, hh = H / 2, qh = hh / 2;
  const double U = unitSize;
  PageLayout l;
  l.halfWidth = hw;
  if (puzzlesPerPage == 2) {
    l.perPage = 2;
    // On a 20 x 28 cm page two 9 x 9 grids get min(17, 13) / 9 * 0.85, about 1.23 cm a cell; half
    // a grid is 5.525, so the tops are at 1.975 and 14.975.
    l.cellSide = std::min(W, hh) / U * kMultiGridScale;
    const double half = U * l.cellSide / 2;
    l.top = {qh + 1 - half, hh + 1 + qh - half, 0, 0};
    l.left = {hw + 2 - half, hw + 2 - half, 0, 0};
  } else if (puzzlesPerPage == 4) {
    l.perPage = 4;
    l.cellSide = std::min(hw, hh) / U * kMultiGridScale;
    const double half = U * l.cellSide / 2;
    const double upper = qh + 1 - half, lower = hh + 1 + qh - half;
    const double leftX = qw + 2 - half, rightX = hw + 2 + qw - half;
    l.top = {upper, upper, lower, lower};
    l.left = {leftX, rightX, leftX, rightX};
  } else {
    l.perPage = 1;
    l.cellSide = std::min(W, H) / U;
    const double half = U * l.cellSide / 2;
    l.top = {hh + 1 - half, 0, 0, 0};
    l.left = {hw + 2 - half, 0, 0, 0};
  }
  return l;
}

void PreparePrinter(PrinterSurface& surface) {
  surface.SetLineStyleSolid();
  surface.SetScaleCentimetres();
}

void DrawPuzzle(PrinterSurface& surface, const PrintSettings& p, int boxSide, double top,
                double left, double cellSide, const std::string& puzzle, Level level) {
  const int U = boxSide * boxSide;
  const double side = U * cellSide;
  // A grid that does not fit loses the lines of one direction; its digits are still drawn.
  if (top + side < surface.PageHeight()) {
    for (int j = 0; j <= U; ++j) {
      const double x = left + j * cellSide;
      surface.SetLineWidth(j % boxSide == 0 ? kBlockLineDots : kCellLineDots);
      surface.DrawLine(x, top, x, top + side);
    }
  }
  if (left + side < surface.PageWidth()) {
    for (int j = 0; j <= U; ++j) {
      const double y = top + j * cellSide;
      surface.SetLineWidth(j % boxSide == 0 ? kBlockLineDots : kCellLineDots);
      surface.DrawLine(left, y, left + side, y);
    }
  }
  if (p.showLevelNames == 1) {
    // The label borrows the digit font and puts its size back, because the digits are drawn after
    // it.
    const double size = surface.FontSize();
    surface.SetFontSize(size / kLabelSizeDivisor);
    const std::string label = "level : " + LevelName(level);
    surface.SetTextPosition(left + side / 2 - surface.TextWidth(label) / 2,
                            top + side + surface.TextHeight(label));
    surface.DrawText(label);
    surface.SetFontSize(size);
  }
  for (int r = 0; r < U; ++r) {
    for (int k = 0; k < U; ++k) {
      const std::size_t index = static_cast<std::size_t>(r * U + k);
      // Lines and label are dealt with by now, so a short or empty puzzle still gives a partly
      // filled or blank grid.
      if (index >= puzzle.size()) return;
      const std::string ch(1, puzzle[index]);
      if (ch == "0") continue;
      surface.SetTextPosition(left + k * cellSide + cellSide / 2 - surface.TextWidth(ch) / 2,
                              top + r * cellSide + cellSide / 2 - surface.TextHeight(ch) / 2);
      surface.DrawText(ch);
    }
  }
}

void PrintPuzzles(PrinterSurface& surface, const PrintSettings& p, int boxSide) {
  if (p.printCount < 1) return;
  // The scale is set before the page size is read, since the layout counts in centimetres.
  PreparePrinter(surface);
  const PageLayout layout = ComputePageLayout(surface.PageWidth(), surface.PageHeight(),
                                              p.puzzlesPerPage, boxSide * boxSide);
  static const std::string kNoPuzzle;
  int page = 1;
  int place = 0;
  for (int n = 1; n <= p.printCount; ++n) {
    ++place;
    surface.SetBold(true);
    surface.SetFontSize(layout.cellSide * kDigitPointsPerCm);
    const std::size_t entry = static_cast<std::size_t>(n - 1);
    // A printCount beyond the list draws empty grids.
    const std::string& puzzle =
        entry < p.printPuzzleList.size() ? p.printPuzzleList[entry] : kNoPuzzle;
    const std::size_t slot = static_cast<std::size_t>(place - 1);
    DrawPuzzle(surface, p, boxSide, layout.top[slot], layout.left[slot], layout.cellSide, puzzle,
               LevelOfEntry(p.printLevels, n));
    if (place == layout.perPage) {
      DrawFooter(surface, layout.halfWidth, page, false);
      surface.NewPage();
      ++page;
      place = 0;
    }
  }
  // With 5 puzzles, two to a page, pages 1 and 2 get their number in the loop and page 3 here;
  // place is 0 when the last grid filled its page.
  if (place > 0) DrawFooter(surface, layout.halfWidth, page, true);
  surface.EndDocument();
}

}  // namespace vadivu
