// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a cell of the main window looks like, as plain data: its text colour (which says where
// the value came from) and its background shade (which says how it relates to the focused cell
// or the last hint). The colours are chosen so that every text colour stays readable on every
// shade: a contrast ratio of at least 4.5:1, in the light look and in the dark one.
namespace vadivu {

// The two sets of colours the windows are drawn in (the choice between them is in looks.h).
enum class Look { Light, Dark };

// Red marks the values of a puzzle that was handed out, loaded or reset, black the values the
// person or the solver filled in later, grey the cells of a freshly built grid.
enum class CellColour { Grey, Red, Black };

enum class CellShade {
  Plain,       // white
  Unit,        // the focused cell's row, column and block
  SameSymbol,  // holds the focused cell's symbol
  HintCell,    // the cell of the hint just placed: a strong green
  HintUnit,    // the row and column that the hint's sentence names: a pale green wash
  Selected,    // behind the selected text of the focused cell
  // An entry found wrong (named by a hint, marked by "Check for mistakes" or as typed) or a
  // symbol that clashes with its peers: a red tint over the whole cell, under the mistake mark.
  Mistake,
};

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

Rgb CellColourRgb(CellColour colour, Look look);
Rgb CellShadeRgb(CellShade shade, Look look);
// The small notes of an empty cell.
Rgb NoteRgb(Look look);

// The frame around the focused cell (2 pixels): an accent blue, amber while notes mode is on
// (then drawn dashed), so the cell the next key acts on shows on every shade.
Rgb FocusFrameRgb(Look look, bool notesMode);
// The mark drawn over the mistake tint: a red bar under the value and a corner, never a change
// of the value's own colour (red already means a given).
Rgb MistakeMarkRgb(Look look);
// The frame and light wash over a solved grid: a green that stands out on the grid of the look
// (a deep green on the light grid, a bright one on the dark grid).
Rgb SolvedMarkRgb(Look look);
// The height in pixels of the notes' font at 100 %: 10 on the 9 x 9 grid, 7 on the 16 x 16 one
// (the most that lets four rows of four notes fit a cell of 24 pixels).
int NotePixels(int boxSide);

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as accessibility
// guidelines define it from the colours' relative luminance.
double ContrastRatio(Rgb a, Rgb b);

}  // namespace vadivu
