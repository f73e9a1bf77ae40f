// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the level menu and the print window get their puzzles: the puzzle supply on the
// program's solver, random source and book, its messages shown as they come.
#include <string>

#include "forms/print_window_logic.h"
#include "forms/program.h"

namespace vadivu {

// A puzzle string of the level from the book (or newly made with AutoCreate on), or "" when
// there is none; the book's messages are shown before the Making window opens, the making's
// after it closes.
std::string PuzzleFromBook(Program& program, Level level);

// ScramblePuzzle(PuzzleFromBook(level)).
PuzzleForLevel BookPuzzleSource(Program& program);

}  // namespace vadivu
