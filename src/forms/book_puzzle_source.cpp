// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/book_puzzle_source.h"

#include "creation/grading.h"
#include "engine/book_commands.h"

namespace vadivu {

PuzzleForLevel BookPuzzleSource(Program& program) {
  return [&program](Level level) {
    const std::string puzzle =
        GetPuzzleForLevel(program.Windows, program.Solver, program.Random, program.Creator, level,
                          program.Settings.AutoCreate);
    return ScramblePuzzle(program.Solver, program.Random, puzzle);
  };
}

}  // namespace vadivu
