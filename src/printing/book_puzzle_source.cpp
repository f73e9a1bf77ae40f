/*
 * Builds a callable that fetches a puzzle for a level and scrambles it; the captured Program must
 * outlive it.
 */
#include "printing/book_puzzle_source.h"

#include "creation/grading.h"
#include "creation/supply.h"

namespace vadivu {

PuzzleForLevel BookPuzzleSource(Program& program) {
  return [&program](int level) {
    const std::string puzzle =
        GetPuzzleForLevel(program.Solver, program.Random, program.Creator, level);
    return ScramblePuzzle(program.Solver, program.Random, puzzle);
  };
}

}  // namespace vadivu
