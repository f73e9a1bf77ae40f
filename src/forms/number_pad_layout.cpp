// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/number_pad_layout.h"

namespace vadivu {
namespace {

constexpr int kKeyGap = 4;
constexpr int kCommandKeyHeight = 30;

}  // namespace

NumberPadLayout NumberPadLayoutFor(int gridSize) {
  const int side = gridSize == 4 ? 4 : 3;
  // Keys large enough to hit with a mouse; the 16 x 16 pad's keys are a little smaller so the
  // pad stays about as high as a block row or two of its grid.
  const int key = side == 4 ? 30 : 36;
  NumberPadLayout pad;
  pad.symbolFontPoints = side == 4 ? 11 : 14;
  pad.width = side * key + (side - 1) * kKeyGap;
  for (int row = 0; row < side; ++row)
    for (int column = 0; column < side; ++column)
      pad.symbolKeys.push_back({column * (key + kKeyGap), row * (key + kKeyGap), key, key});
  const int commandTop = side * (key + kKeyGap);
  const int half = (pad.width - kKeyGap) / 2;
  pad.eraseKey = {0, commandTop, half, kCommandKeyHeight};
  pad.notesKey = {half + kKeyGap, commandTop, pad.width - half - kKeyGap, kCommandKeyHeight};
  pad.height = commandTop + kCommandKeyHeight;
  return pad;
}

}  // namespace vadivu
