// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells of a board that show a shade, in cell order: what a hint marks and shades.
#include <vector>

#include "forms/board.h"

namespace vadivu::test {

inline std::vector<int> ShadedCells(const Board& board, CellShade shade) {
  std::vector<int> cells;
  for (int k = 1; k <= board.CellCount(); ++k) {
    if (board.ShadeOf(k) == shade) cells.push_back(k);
  }
  return cells;
}

}  // namespace vadivu::test
