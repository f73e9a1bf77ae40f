// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the print window gets its puzzles: the puzzle supply, each puzzle scrambled.
#include "forms/print_window_logic.h"
#include "forms/program.h"

namespace vadivu {

// ScramblePuzzle(GetPuzzleForLevel(level)) on the program's solver, random source and book.
PuzzleForLevel BookPuzzleSource(Program& program);

}  // namespace vadivu
