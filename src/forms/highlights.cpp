// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/highlights.h"

#include "forms/grid_form.h"

namespace vadivu {

std::vector<CellShade> CellShades(const GridForm& form, int focusedCell, int hintCell) {
  const int cellCount = form.CellCount();
  const int unitSize = form.UnitSize();
  const int boxSide = form.BoxSide();
  std::vector<CellShade> shades(static_cast<std::size_t>(cellCount) + 1, CellShade::Plain);
  auto row = [&](int cell) { return (cell - 1) / unitSize; };
  auto column = [&](int cell) { return (cell - 1) % unitSize; };
  auto block = [&](int cell) { return row(cell) / boxSide * boxSide + column(cell) / boxSide; };
  auto valid = [&](int cell) { return cell >= 1 && cell <= cellCount; };

  if (valid(hintCell)) {
    for (int k = 1; k <= cellCount; ++k) {
      if (row(k) == row(hintCell) || column(k) == column(hintCell))
        shades[static_cast<std::size_t>(k)] = CellShade::HintUnit;
    }
    shades[static_cast<std::size_t>(hintCell)] = CellShade::HintCell;
    return shades;
  }
  if (!valid(focusedCell)) return shades;
  const std::string& symbol = form.CellText(focusedCell);
  for (int k = 1; k <= cellCount; ++k) {
    CellShade& shade = shades[static_cast<std::size_t>(k)];
    if (!symbol.empty() && form.CellText(k) == symbol) {
      shade = CellShade::SameSymbol;
    } else if (row(k) == row(focusedCell) || column(k) == column(focusedCell) ||
               block(k) == block(focusedCell)) {
      shade = CellShade::Unit;
    }
  }
  return shades;
}

}  // namespace vadivu
