// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-puzzle file: one line of CellCount characters ("0" for an empty cell) and CR LF.
// "Load" and "Save as File" of the main window, working on its form logic and asking for file
// names through the window system's file dialog.
#include <string>
#include <vector>

#include "core/outcome.h"

namespace vadivu {

class GridForm;

// "Save as File": asks for a name (".sud" is appended when the name lacks it), asks before
// overwriting, and writes the grid. An existing file is replaced whole or not at all (see
// WriteFileAtomically): a link is written through to its file, which keeps its permissions.
void SavePuzzleFile(GridForm& form);

// "Load": asks for a file and opens it with OpenPuzzleFile.
void LoadCommand(GridForm& form);

// Loads the file at path as "Load" does (and as the program does with a file named on its
// command line or handed over by a second start): one undoable step, whose values become the
// givens of the puzzle. A file that cannot be read or holds no puzzle leaves the grid (the
// game, say the one resumed from the last run) as it was; the message says why.
void OpenPuzzleFile(GridForm& form, const std::string& path);

// Reads the file at path and, once it has given a puzzle, clears the grid and fills it from
// it; "" does nothing. A file that gives no puzzle leaves the grid as it was. A path containing
// ".sud" holds one line of CellCount characters (read up to a comma, leading blanks skipped); any
// other path UnitSize lines of UnitSize characters, one per row; and any file may hold the
// puzzle in another common form (core/puzzle_text.h). A path ending in ".sdm" is a collection,
// one puzzle a line: the only one is loaded, or the one chosen from a list (Cancel changes
// nothing). The values pass the cells' change handler; no givens are recorded. A file holding
// no puzzle for the grid in force gives "Illigal puzzle file". Returns whether a puzzle was
// put into the grid. A named pipe, a device or a folder is refused with the reason, never
// waited on.
bool LoadPuzzleFile(GridForm& form, const std::string& path);

// The reading half of LoadPuzzleFile, which shows nothing: the puzzles the file at path holds
// for a grid of cellCount cells in rows of unitSize, as the cells' texts in cell order. One for
// a puzzle file, one or more for a collection; none, with the message saying why ("Illigal
// puzzle file", or why the file cannot be read), otherwise.
Outcome<std::vector<std::string>> ReadPuzzleFile(const std::string& path, int cellCount,
                                                 int unitSize);

}  // namespace vadivu
