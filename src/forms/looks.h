// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two looks, Light and Dark, as plain colours, and the person's choice between
// them (System follows the desktop). Every text colour reads on the background it is drawn on
// at a contrast of at least 4.5:1 in both looks. Printing never asks: paper is always light.
#include <optional>
#include <string_view>

#include "forms/cell_look.h"

namespace vadivu {

// The "Appearance" option of the options window.
enum class Appearance { System, Light, Dark };

std::string_view AppearanceName(Appearance appearance);  // "System", "Light", "Dark"
std::optional<Appearance> AppearanceFromName(std::string_view name);

// Whether a colour counts as dark: its lightness (the mean of its strongest and weakest
// channel) lies below the middle.
bool IsDarkColour(Rgb colour);

// The look to draw with: Light or Dark as chosen; for System, Dark exactly when the desktop's
// window colour is dark.
Look LookFor(Appearance appearance, Rgb desktopWindowColour);

// The colours of the windows' own parts (frames, buttons, labels, text boxes) in a look.
struct WindowColours {
  Rgb window;           // window and label background
  Rgb windowText;       // text on it
  Rgb base;             // text box background
  Rgb alternateBase;    // every other line of a list
  Rgb text;             // text in a text box
  Rgb button;           // button face, also behind the row and column labels
  Rgb buttonText;       // text on a button
  Rgb highlight;        // a selected item
  Rgb highlightedText;  // its text
  Rgb disabledText;     // the text of a control that is switched off
  Rgb placeholderText;  // hints inside empty text boxes
  Rgb link;             // a link in the help text
  Rgb toolTipBase;
  Rgb toolTipText;
  // The shades a style draws bevels and frames with, from lightest to darkest.
  Rgb light;
  Rgb midlight;
  Rgb mid;
  Rgb dark;
  Rgb shadow;
};

const WindowColours& WindowColoursFor(Look look);

}  // namespace vadivu
