// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the keys of the number pad sit at 100 %: the symbols of the grid size in rows (3 x 3
// for the 9 x 9 grid, 4 x 4 for 16 x 16), under them Erase and Notes side by side. The pad is
// drawn at the form's scale like every other control (ScaleRect of form_scale.h).
#include <vector>

#include "forms/grid_layout.h"

namespace vadivu {

struct NumberPadLayout {
  int width = 0;
  int height = 0;
  std::vector<PixelRect> symbolKeys;  // in Symbols order
  PixelRect eraseKey;
  PixelRect notesKey;
  double symbolFontPoints = 0;  // the symbol keys' font at 100 %
};

// Beside the grid, the pad's left edge is the form's right edge at 100 %; this much room stays
// right of it.
inline constexpr int kNumberPadMargin = 8;

// gridSize 3 or 4 (anything else is taken as 3).
NumberPadLayout NumberPadLayoutFor(int gridSize);

}  // namespace vadivu
