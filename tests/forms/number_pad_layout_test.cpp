// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/number_pad_layout.h"

#include <gtest/gtest.h>

namespace vadivu {
namespace {

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

TEST(NumberPadLayout, EveryKeyInsideThePadAndNoneOverlapping) {
  for (int gridSize : {3, 4}) {
    SCOPED_TRACE(gridSize);
    const NumberPadLayout pad = NumberPadLayoutFor(gridSize);
    const int unitSize = gridSize * gridSize;
    ASSERT_EQ(static_cast<int>(pad.symbolKeys.size()), unitSize);
    std::vector<PixelRect> keys = pad.symbolKeys;
    keys.push_back(pad.eraseKey);
    keys.push_back(pad.notesKey);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const PixelRect& k = keys[i];
      EXPECT_GE(k.left, 0);
      EXPECT_GE(k.top, 0);
      EXPECT_LE(k.left + k.width, pad.width);
      EXPECT_LE(k.top + k.height, pad.height);
      EXPECT_GE(k.width, 28) << "key " << i << " too small to hit";
      EXPECT_GE(k.height, 28) << "key " << i << " too small to hit";
      for (std::size_t j = i + 1; j < keys.size(); ++j)
        EXPECT_FALSE(Overlap(k, keys[j])) << i << " and " << j;
    }
    // Symbols row by row, gridSize to a row; Erase and Notes below them, filling the width.
    EXPECT_EQ(pad.symbolKeys[1].top, pad.symbolKeys[0].top);
    EXPECT_GT(pad.symbolKeys[static_cast<std::size_t>(gridSize)].top, pad.symbolKeys[0].top);
    EXPECT_GT(pad.eraseKey.top, pad.symbolKeys.back().top);
    EXPECT_EQ(pad.eraseKey.top, pad.notesKey.top);
    EXPECT_EQ(pad.eraseKey.left, 0);
    EXPECT_EQ(pad.notesKey.left + pad.notesKey.width, pad.width);
    EXPECT_EQ(pad.symbolKeys.back().left + pad.symbolKeys.back().width, pad.width);
  }
  // The pad stays lower than the grid beside it (9 x 9: 9 cells of 32 and two gaps).
  EXPECT_LE(NumberPadLayoutFor(3).height, 9 * 32 + 20);
  EXPECT_LE(NumberPadLayoutFor(4).height, 16 * 24 + 30);
}

}  // namespace
}  // namespace vadivu
