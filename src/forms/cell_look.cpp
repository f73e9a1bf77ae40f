// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/cell_look.h"

#include <algorithm>
#include <cmath>

namespace vadivu {
namespace {

// One sRGB channel (0..255) as linear light.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Rgb rgb) {
  return 0.2126 * Linear(rgb.red) + 0.7152 * Linear(rgb.green) + 0.0722 * Linear(rgb.blue);
}

}  // namespace

// Pure red (255, 0, 0) and mid grey (128, 128, 128) reach only about 4:1 on white; these
// darker shades keep their meaning and read well on every background shade, the hint's strong
// green cell included. On the dark
// backgrounds the same meanings turn light: a soft red, a light grey and near-white.
Rgb CellColourRgb(CellColour colour, Look look) {
  const bool dark = look == Look::Dark;
  switch (colour) {
    case CellColour::Grey:
      return dark ? Rgb{184, 184, 184} : Rgb{80, 80, 80};
    case CellColour::Red:
      return dark ? Rgb{255, 160, 150} : Rgb{160, 0, 0};
    case CellColour::Black:
      return dark ? Rgb{242, 242, 242} : Rgb{0, 0, 0};
  }
  return {};
}

// The dark shades keep the hues of the light ones (blue for the focused cell's units, amber for
// its symbol, green for a hint) at a low lightness, so light text reads on all of them. The
// hint's cell and its unit lie far apart in lightness, so the cell stands out of its row and
// column at a glance: a strong green for the cell (as dark, or in the dark look as light, as the
// grey text allows), a wash for the unit that still stands out of the plain cells (1.3:1). A
// mistake is a pink tint (a dark red one in the dark look): wrong at a glance, never green.
Rgb CellShadeRgb(CellShade shade, Look look) {
  const bool dark = look == Look::Dark;
  switch (shade) {
    case CellShade::Plain:
      return dark ? Rgb{30, 30, 30} : Rgb{255, 255, 255};
    case CellShade::Unit:
      return dark ? Rgb{34, 48, 68} : Rgb{226, 236, 248};
    case CellShade::SameSymbol:
      return dark ? Rgb{72, 56, 10} : Rgb{255, 236, 170};
    case CellShade::HintCell:
      return dark ? Rgb{22, 84, 38} : Rgb{146, 214, 136};
    case CellShade::HintUnit:
      return dark ? Rgb{34, 56, 38} : Rgb{196, 234, 196};
    case CellShade::Selected:
      return dark ? Rgb{44, 66, 100} : Rgb{204, 224, 248};
    case CellShade::Mistake:
      return dark ? Rgb{100, 32, 36} : Rgb{255, 208, 208};
  }
  return CellShadeRgb(CellShade::Plain, look);
}

Rgb NoteRgb(Look look) {
  return look == Look::Dark ? Rgb{200, 200, 200} : Rgb{64, 64, 64};
}

Rgb FocusFrameRgb(Look look, bool notesMode) {
  const bool dark = look == Look::Dark;
  if (notesMode) return dark ? Rgb{255, 184, 77} : Rgb{160, 82, 0};
  return dark ? Rgb{110, 176, 255} : Rgb{0, 84, 170};
}

Rgb MistakeMarkRgb(Look look) {
  return look == Look::Dark ? Rgb{255, 110, 110} : Rgb{200, 0, 0};
}

Rgb SolvedMarkRgb(Look look) {
  return look == Look::Dark ? Rgb{90, 220, 120} : Rgb{12, 110, 40};
}

int NotePixels(int boxSide) {
  return boxSide == 4 ? 7 : 10;
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace vadivu
