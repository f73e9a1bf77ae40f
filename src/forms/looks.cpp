// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/looks.h"

#include <algorithm>

namespace vadivu {

// Turns the chosen appearance into text and back, and into the colours to draw with. A choice goes
// through LookFor, which settles System by the lightness of the desktop's window colour, and the
// resulting look picks one of two fixed colour tables. Nothing here keeps state apart from those
// constant tables.
std::string_view AppearanceName(Appearance appearance) {
  switch (appearance) {
    case Appearance::System:
      return "System";
    case Appearance::Light:
      return "Light";
    case Appearance::Dark:
      return "Dark";
  }
  return "System";
}

std::optional<Appearance> AppearanceFromName(std::string_view name) {
  // Compares with AppearanceName, so both directions share one spelling; a new appearance must
  // also be added to this list. The match is exact: "dark" gives nullopt.
  for (Appearance a : {Appearance::System, Appearance::Light, Appearance::Dark}) {
    if (AppearanceName(a) == name) return a;
  }
  return std::nullopt;
}

bool IsDarkColour(Rgb colour) {
  const int strongest = std::max({colour.red, colour.green, colour.blue});
  const int weakest = std::min({colour.red, colour.green, colour.blue});
  // The window colour {50, 50, 53} gives 53 + 50 = 103, dark; {239, 239, 239} gives 478, light. A
  // sum of exactly 255, as for pure blue, counts as light.
  return strongest + weakest < 255;  // lightness below one half
}

Look LookFor(Appearance appearance, Rgb desktopWindowColour) {
  switch (appearance) {
    case Appearance::Light:
      return Look::Light;
    case Appearance::Dark:
      return Look::Dark;
    case Appearance::System:
      break;
  }
  return IsDarkColour(desktopWindowColour) ? Look::Dark : Look::Light;
}

const WindowColours& WindowColoursFor(Look look) {
  // Built once and kept until the program ends, so the returned reference stays valid. The named
  // fields must keep the order of their declaration in WindowColours.
  static const WindowColours light = {
      .window = {239, 239, 239},
      .windowText = {0, 0, 0},
      .base = {255, 255, 255},
      .alternateBase = {247, 247, 247},
      .text = {0, 0, 0},
      .button = {239, 239, 239},
      .buttonText = {0, 0, 0},
      .highlight = {38, 110, 170},
      .highlightedText = {255, 255, 255},
      .disabledText = {100, 100, 100},
      .placeholderText = {100, 100, 100},
      .link = {0, 80, 170},
      .toolTipBase = {255, 255, 220},
      .toolTipText = {0, 0, 0},
      .light = {255, 255, 255},
      .midlight = {202, 202, 202},
      .mid = {184, 184, 184},
      .dark = {159, 159, 159},
      .shadow = {118, 118, 118},
  };
  // As on the classic desktop, the button face is the window's own colour, so the row and
  // column labels (on the button face) blend into the window in both looks.
  static const WindowColours dark = {
      .window = {50, 50, 53},
      .windowText = {230, 230, 230},
      .base = {30, 30, 30},
      .alternateBase = {40, 40, 42},
      .text = {230, 230, 230},
      .button = {50, 50, 53},
      .buttonText = {230, 230, 230},
      .highlight = {44, 90, 150},
      .highlightedText = {255, 255, 255},
      .disabledText = {150, 150, 150},
      .placeholderText = {150, 150, 150},
      .link = {120, 180, 255},
      .toolTipBase = {58, 58, 62},
      .toolTipText = {230, 230, 230},
      .light = {90, 90, 96},
      .midlight = {72, 72, 76},
      .mid = {40, 40, 42},
      .dark = {24, 24, 26},
      .shadow = {10, 10, 10},
  };
  return look == Look::Dark ? dark : light;
}

}  // namespace vadivu
