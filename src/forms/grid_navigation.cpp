// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/grid_navigation.h"
#include "forms/player_texts.h"

namespace vadivu {

// Splits a cell number into a zero-based row and column to find where a key leads or what the cell
// is called. Both functions keep no state and check the grid size first, since zero would be a
// divisor.
int NavigateFrom(int cell, PlayKey key, int unitSize) {
  const int cellCount = unitSize * unitSize;
  if (unitSize <= 0 || cell < 1 || cell > cellCount) return 1;
  const int row = (cell - 1) / unitSize;
  const int column = (cell - 1) % unitSize;
  const int last = unitSize - 1;
  switch (key) {
    case PlayKey::Left:
      return column > 0 ? cell - 1 : cell;
    case PlayKey::Right:
      return column < last ? cell + 1 : cell;
    case PlayKey::Up:
      return row > 0 ? cell - unitSize : cell;
    case PlayKey::Down:
      return row < last ? cell + unitSize : cell;
    // From cell 14 on a 9 x 9 grid row is 1, so this gives 10 and RowEnd gives 18.
    case PlayKey::RowStart:
      return row * unitSize + 1;
    case PlayKey::RowEnd:
      return row * unitSize + unitSize;
    case PlayKey::FirstCell:
      return 1;
    case PlayKey::LastCell:
      return cellCount;
  }
  return cell;
}

std::string CellAccessibleName(int cell, int unitSize) {
  if (unitSize <= 0 || cell < 1) return {};
  const int row = (cell - 1) / unitSize;
  const int column = (cell - 1) % unitSize;
  return CellPlaceName(row + 1, column + 1);
}

}  // namespace vadivu
