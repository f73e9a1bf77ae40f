// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the keyboard focus over the grid with the keys, and the names by which a screen reader
// announces the cells.
#include <string>

namespace vadivu {

enum class PlayKey {
  Left,
  Right,
  Up,
  Down,
  RowStart,   // Home
  RowEnd,     // End
  FirstCell,  // Ctrl+Home
  LastCell,   // Ctrl+End
};

// The cell the key moves the focus to from `cell` (1-based, row by row) on a grid of unitSize
// rows and columns. The arrows stop at the edges. From no cell (0) every key goes to cell 1.
int NavigateFrom(int cell, PlayKey key, int unitSize);

// "row 1 column 1": the 1-based row and column numbers, spelled out for a screen reader as
// every text of the program names a cell.
std::string CellAccessibleName(int cell, int unitSize);

}  // namespace vadivu
