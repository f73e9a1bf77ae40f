// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/highlights.h"

#include "forms/board.h"

namespace vadivu {

std::vector<CellShade> CellShades(const Board& board, int focusedCell, int hintCell) {
  const int cellCount = board.CellCount();
  const Geometry& geo = board.Geo();
  std::vector<CellShade> shades(static_cast<std::size_t>(cellCount) + 1, CellShade::Plain);
  auto sameLine = [&](int a, int b) {
    return geo.RowOf(a) == geo.RowOf(b) || geo.ColumnOf(a) == geo.ColumnOf(b);
  };

  if (board.ValidCell(hintCell)) {
    for (int k = 1; k <= cellCount; ++k) {
      if (sameLine(k, hintCell)) shades[static_cast<std::size_t>(k)] = CellShade::HintUnit;
    }
    shades[static_cast<std::size_t>(hintCell)] = CellShade::HintCell;
    return shades;
  }
  if (!board.ValidCell(focusedCell)) return shades;
  const std::string& symbol = board.CellText(focusedCell);
  for (int k = 1; k <= cellCount; ++k) {
    CellShade& shade = shades[static_cast<std::size_t>(k)];
    if (!symbol.empty() && board.CellText(k) == symbol) {
      shade = CellShade::SameSymbol;
    } else if (sameLine(k, focusedCell) || geo.BlockOf(k) == geo.BlockOf(focusedCell)) {
      shade = CellShade::Unit;
    }
  }
  return shades;
}

}  // namespace vadivu
