// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The person's choices, one value owned by the program: set in the Options window and the View
// menu, kept in the resume file, and handed to the solver and the creation module with each
// call that needs them.
#include "forms/looks.h"

namespace vadivu {

struct Options {
  // The grid size as its box side: 3 (9 x 9) or 4 (16 x 16); RepaintGrid sets the solver up
  // for it.
  int boxSide = 3;
  // Whether Solve may guess when no technique applies.
  bool useGuessing = false;
  // Whether a level with nothing in the book has a new puzzle made and filed.
  bool autoCreate = false;
  bool rightClickEnabled = false;
  // Shade the focused cell's row, column, block and equal symbols, and the last hint.
  bool highlights = true;
  // The look of the windows: as the desktop, light or dark.
  Appearance chosenAppearance = Appearance::System;
  // The main window's size as the scale of its form in percent (100: the classic size), and
  // whether it fills the screen.
  int zoomPercent = 100;
  bool maximised = false;
  // The elapsed time in the status line; entries that differ from the solution marked at once
  // (not only on request); the number pad beside the grid.
  bool showTimer = true;
  bool showMistakesAsTyped = false;
  bool numberPadShown = false;
  // A typed symbol that its row, column or block already holds stays in its cell in the mistake
  // look, its peers outlined, instead of the classic box that refuses it.
  bool clashInPlace = false;
};

}  // namespace vadivu
