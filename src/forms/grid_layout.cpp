// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/grid_layout.h"
#include "forms/player_texts.h"

#include <cmath>

namespace vadivu {

// Computes pixel positions for the main window's buttons, cells and labels from the box side and
// fixed constants. The cell size chosen here feeds CellPlace, and the row and column labels are
// placed from CellPlace's rectangles, so they follow a change of cell size or gaps; the level
// label works out the grid's width itself. Any box side other than 3 gets the second set of
// measures.
GridMetrics MetricsForBoxSide(int boxSide) {
  if (boxSide == 3) return {16.0, false, 32, 511, 508};
  return {8.0, true, 24, 649, 697};
}

const std::array<ButtonPlace, kMainButtonCount>& MainButtons() {
  static const std::array<ButtonPlace, kMainButtonCount> buttons = {{
      {MainButton::Create, "BtnCreate", kCreateCaption, {8, 16, 73, 25}},
      {MainButton::Load, "btnLoad", kLoadCaption, {8, 48, 73, 25}},
      {MainButton::Save, "BtnSave", kSaveCaption, {8, 80, 73, 25}},
      {MainButton::Hint, "btnHint", kHintCaption, {8, 112, 73, 25}},
      {MainButton::Solve, "cmdSOLVE", kSolveCaption, {8, 144, 73, 25}},
      {MainButton::ShowStatus, "BtnShowStatus", kShowStatusCaption, {8, 176, 73, 25}},
      {MainButton::Clear, "cmdCLEAR", kClearCaption, {8, 208, 73, 25}},
      {MainButton::ResetGrid, "btnReset", kResetGridCaption, {8, 240, 73, 25}},
      {MainButton::Options, "btnOptions", kOptionsCaption, {8, 272, 73, 25}},
      {MainButton::Print, "btnPrint", kPrintCaption, {8, 304, 73, 25}},
      {MainButton::TestLevel, "btnTest", kTestLevelCaption, {8, 336, 73, 25}},
  }};
  return buttons;
}

PixelRect CellPlace(int boxSide, int cell) {
  const int unitSize = boxSide * boxSide;
  const int size = MetricsForBoxSide(boxSide).cellSize;
  const int r = (cell - 1) / unitSize;  // 0-based row and column
  const int c = (cell - 1) % unitSize;
  // The integer division c / boxSide counts the whole blocks to the left, so gaps fall only
  // between blocks. With box side 3, cell 41 has r = c = 4: left is 1 * 10 + 4 * 32 + 104 = 242,
  // top 156.
  return {c / boxSide * kBlockGap + c * size + kGridLeft,
          r / boxSide * kBlockGap + r * size + kGridTop, size, size};
}

PixelRect RowLabelPlace(int boxSide, int row) {
  const int unitSize = boxSide * boxSide;
  const PixelRect last = CellPlace(boxSide, row * unitSize);  // last cell of the row
  return {last.left + last.width + 10, last.top + last.height / 2 - kRowLabelHeight / 2,
          kRowLabelWidth, kRowLabelHeight};
}

PixelRect ColumnLabelPlace(int boxSide, int column) {
  const int unitSize = boxSide * boxSide;
  // The cell of this column in the bottom row: 81 - 9 + 1 = 73 for column 1 at box side 3.
  const PixelRect bottom = CellPlace(boxSide, unitSize * unitSize - unitSize + column);
  return {bottom.left + bottom.width / 2 - kColumnLabelWidth / 2, bottom.top + bottom.height + 10,
          kColumnLabelWidth, kColumnLabelHeight};
}

PixelRect LevelLabelPlace(int boxSide) {
  const int unitSize = boxSide * boxSide;
  const int size = MetricsForBoxSide(boxSide).cellSize;
  // Centred over the grid by a formula that lands half a pixel off; the half rounds up.
  const int centre = (unitSize / boxSide * kBlockGap + unitSize * size + 2 * kGridLeft) / 2;
  // With box side 3 the centre is 263, and 263 - 48.5 = 214.5 becomes 215.
  const int left = static_cast<int>(std::floor(centre - kLevelLabelWidth / 2.0 + 0.5));
  return {left, 0, kLevelLabelWidth, kLevelLabelHeight};
}

}  // namespace vadivu
