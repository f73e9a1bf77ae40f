// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hints.h"

#include "solver/solve_driver.h"

namespace vadivu {

std::optional<Hint> FindHint(SolverState& s) {
  return FindHint(s, nullptr);
}

std::optional<Hint> FindHint(SolverState& s, std::vector<LoggedStep>* steps) {
  // A hint or steps left from an earlier run must not pass for the result of this one.
  s.hintFound = false;
  s.statusText.clear();
  s.steps.clear();
  // The log of the search is thrown away; the hint sentence is captured all the same.
  SolvePuzzle(
      s, SolveOptions{
             .useGuessing = false, .text = false, .hintMode = true, .keepSteps = steps != nullptr});
  // The steps are taken here because the log is cleared below.
  if (steps != nullptr) *steps = std::move(s.steps);

  std::optional<Hint> hint;
  if (s.hintFound) {
    // The captured row and column count from 1: row 3 column 5 of a 9 x 9 grid is 2 x 9 + 5 = 23.
    const int cell = (s.hintCell.row - 1) * s.Geo().unitSize + s.hintCell.column;
    hint = Hint{cell, s.hintSymbol.empty() ? '\0' : s.hintSymbol.front(), s.hintText};
  }
  s.statusText.clear();
  s.saved.statusText.clear();
  s.steps.clear();
  // Placing stops early while this flag is set, so it must not outlast the search.
  s.hintFound = false;
  return hint;
}

std::string HintCode(const Hint& hint) {
  // Cell 23 becomes "00023", whose last three digits are "023".
  const std::string digits = "000" + std::to_string(hint.cell);
  return digits.substr(digits.size() - 3) + hint.symbol;
}

}  // namespace vadivu
