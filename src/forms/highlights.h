// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background shades that help the eye: the focused cell's row, column and block and every
// cell holding its symbol; after a hint, the hinted cell and the row and column its sentence
// names ("Row 3 column 5 could only be 7").
#include <vector>

#include "forms/cell_look.h"

namespace vadivu {

class Board;

// One shade per cell, index 1..CellCount (index 0 unused). A hint cell (0 for none) takes
// precedence over the focused cell (0 for none).
std::vector<CellShade> CellShades(const Board& board, int focusedCell, int hintCell);

}  // namespace vadivu
