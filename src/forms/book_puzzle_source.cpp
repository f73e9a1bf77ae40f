// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/book_puzzle_source.h"

#include "creation/grading.h"
#include "engine/book_commands.h"

namespace vadivu {

std::string PuzzleFromBook(Program& program, Level level) {
  BookPick pick =
      TellThenTake(program.Windows, PickForLevel(program.Solver, program.Random, program.Creator,
                                                 level, program.Settings.AutoCreate));
  return TellThenTake(program.Windows,
                      PuzzleForPick(program.Windows, program.Solver, program.Random,
                                    program.Creator, level, std::move(pick)));
}

PuzzleForLevel BookPuzzleSource(Program& program) {
  return [&program](Level level) {
    return ScramblePuzzle(program.Solver, program.Random, PuzzleFromBook(program, level));
  };
}

}  // namespace vadivu
