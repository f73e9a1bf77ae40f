// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/book_puzzle_source.h"

#include "creation/grading.h"
#include "ui/book_commands.h"

namespace vadivu {

// The returned function holds `program` by reference, so the Program must outlive it; each call
// fetches a puzzle, then scrambles it.
PuzzleForLevel BookPuzzleSource(Program& program) {
  return [&program](int level) {
    const std::string puzzle =
        GetPuzzleForLevel(program.Windows, program.Solver, program.Random, program.Creator, level);
    return ScramblePuzzle(program.Solver, program.Random, puzzle);
  };
}

}  // namespace vadivu
