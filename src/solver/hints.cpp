// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hints.h"

#include "solver/solve_driver.h"

namespace vadivu {

std::optional<Hint> FindHint(SolverState& s) {
  return FindHint(s, nullptr);
}

std::optional<Hint> FindHint(SolverState& s, std::vector<LoggedStep>* steps) {
  s.HintFound = false;
  s.StatusText.clear();
  s.Steps.clear();
  // The log of the search is thrown away; the hint sentence is captured all the same.
  SolvePuzzle(
      s, SolveOptions{
             .UseGuessing = false, .Text = false, .HintMode = true, .KeepSteps = steps != nullptr});
  if (steps != nullptr) *steps = std::move(s.Steps);

  std::optional<Hint> hint;
  if (s.HintFound) {
    const int cell = (s.HintCell.Row - 1) * s.Geo().UnitSize + s.HintCell.Column;
    hint = Hint{cell, s.HintSymbol.empty() ? '\0' : s.HintSymbol.front(), s.HintText};
  }
  s.StatusText.clear();
  s.Saved.StatusText.clear();
  s.Steps.clear();
  s.HintFound = false;
  return hint;
}

std::string HintCode(const Hint& hint) {
  const std::string digits = "000" + std::to_string(hint.Cell);
  return digits.substr(digits.size() - 3) + hint.Symbol;
}

}  // namespace vadivu
