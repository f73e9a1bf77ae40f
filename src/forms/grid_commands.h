// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the main window's buttons and menus, and the grid routines they share, as
// functions over the form. Each command that changes the game is one step that Undo takes back
// whole.
#include <string_view>

#include "core/levels.h"
#include "forms/grid_form.h"

namespace vadivu {

// --- The grid (grid_form_grid.cpp) ---
// Rebuilds everything after the box side changed: a new, empty grid of the new size and a new
// history.
void RepaintGrid(GridForm& form);
// The grid size switch of the options window: a new, empty grid of box side boxSide (3 or 4) as
// one step that Undo takes back, game and all. The same size changes nothing.
void ChangeGridSize(GridForm& form, int boxSide);
// Empties the solver state and every cell (red, without notes or given marks); resetLevel
// also empties the level label.
void ClearGrid(GridForm& form, bool resetLevel);
// Cell k gets character k of text (nothing past its end) through the change handler; every
// character but "0" is recorded as a given of the solver.
void FillGridFromString(GridForm& form, std::string_view text);

// --- The buttons ---
void CreateMenu(GridForm& form);              // "Create": the level menu at the mouse
void LoadLevel(GridForm& form, Level level);  // a puzzle of a level
void HintCommand(GridForm& form);
void ShowStatusCommand(GridForm& form);
void SolveCommand(GridForm& form);
void ClearCommand(GridForm& form);
void ResetGrid(GridForm& form);
void SaveMenu(GridForm& form);  // "Save": Save as File / Save in Book
void SaveInBookCommand(GridForm& form);
void PrintMenu(GridForm& form);  // "Print": This Puzzle / Print more puzzles
void PrintThisPuzzle(GridForm& form);
void TestLevelCommand(GridForm& form);

// --- The Edit menu and the options (grid_form_edit.cpp) ---
// A puzzle in any common text form takes the place of the grid, as a loaded one does, its
// values kept as givens; text holding no puzzle of the grid's size is refused with
// "Illigal puzzle file" and leaves the grid alone.
void Paste(GridForm& form, std::string_view text);
// Every empty cell gets the symbols still possible there as its notes.
void FillInAllNotes(GridForm& form);
// The highlight switch of the options window.
void SetHighlights(GridForm& form, bool on);

}  // namespace vadivu
