// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts the chosen look on every window of the program: the application palette in the Light or
// Dark colours of looks.h. The look in force is read back from that palette, so there is no
// second record of it.
#include <QColor>
#include <QPalette>

#include "forms/looks.h"

namespace vadivu {

inline QColor ToQColor(Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

// The palette of a look, built from its window colours.
QPalette PaletteFor(Look look);

// The desktop's own palette, as the program found it before changing anything.
QPalette DesktopPalette();

// Sets the application palette for the appearance: the desktop's own palette when its look is
// the one asked for (so System leaves the desktop's colours alone), otherwise the look's own.
// Every widget gets a palette change event.
void ApplyAppearance(Appearance appearance);

// The look of the application palette in force.
Look CurrentLook();

}  // namespace vadivu
