// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/book_puzzle_source.h"

#include "creation/grading.h"
#include "engine/book_commands.h"

namespace vadivu {

// Gets a puzzle in two steps, a pick for the level and then the puzzle for that pick, and wraps
// both with a scramble as a callable.
std::string PuzzleFromBook(Program& program, Level level) {
  BookPick pick =
      TellThenTake(program.windows, PickForLevel(program.solver, program.random, program.creator,
                                                 level, program.settings.autoCreate));
  return TellThenTake(program.windows,
                      PuzzleForPick(program.windows, program.solver, program.random,
                                    program.creator, level, std::move(pick)));
}

PuzzleForLevel BookPuzzleSource(Program& program) {
  // Holds program by reference, so program must outlive the callable; autoCreate is read afresh at
  // each call.
  return [&program](Level level) {
    return ScramblePuzzle(program.solver, program.random, PuzzleFromBook(program, level));
  };
}

}  // namespace vadivu
