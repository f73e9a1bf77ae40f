// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exact count of a puzzle's solutions, up to a limit: a bit-set search that places naked and
// hidden singles, then tries the candidates of the cell with the fewest. It is separate from
// the human-style solver on purpose: it decides which made puzzles are kept (exactly one
// solution), serves `vadivu-cli check`, and cross-checks the solver in tests.
#include <optional>
#include <string>
#include <string_view>

#include "solver/geometry.h"

namespace vadivu {

// Two givens of one symbol in one unit. Units are counted from 1: rows from the top, columns
// from the left, blocks row by row from the top-left block.
struct GivensConflict {
  Unit kind = Unit::Row;
  int unit = 0;
  char symbol = '0';

  friend bool operator==(const GivensConflict&, const GivensConflict&) = default;
};

struct SolutionTally {
  int unitSize = 0;  // 9 or 16; 0 for a string of neither length
  // Solutions found, 0..limit; with limit 2, the value 2 means two or more.
  int solutions = 0;
  // The first conflict of the givens in cell order (the cell whose symbol repeats an earlier
  // given of its row, column or block, looked for in that order); a conflict means no solution.
  std::optional<GivensConflict> conflict;
  // The first solution found, a puzzle string without "0"; empty when there is none.
  std::string solution;
  // When two solutions were found: the first cell (1-based) where they differ and its symbol
  // in each, in Symbols order.
  int differingCell = 0;
  char differingSymbols[2] = {'0', '0'};
};

// Counts the solutions of a puzzle string of 81 or 256 characters ("0" or "." for an empty
// cell), stopping at `limit` (at least 1). A string of another length has no solution;
// characters that are not symbols of the grid size count as empty cells.
SolutionTally CountSolutions(std::string_view puzzle, int limit = 2);

// True when the puzzle has exactly one solution.
bool HasOneSolution(std::string_view puzzle);

// The solution of a puzzle with exactly one; empty for any other puzzle.
std::string OnlySolution(std::string_view puzzle);

// One line for the person: "one solution", "no solution", "more than one solution (cell [D5]
// can be 3 or 7)", or the conflict, "row 1 holds 9 twice" (also "column 4 ...", "block 2 ...").
std::string SolutionTallyText(const SolutionTally& tally);

}  // namespace vadivu
