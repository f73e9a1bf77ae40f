// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_outcome.h"

#include "forms/game_clock.h"
#include "solver/entry_review.h"
#include "solver/geometry.h"
#include "solver/solution_counter.h"

namespace vadivu {

// Judges a grid against the puzzle's one solution when that is known, and otherwise by counting
// the solutions of the grid itself. JudgeGame finds the solution and passes it to JudgeAgainst,
// whose outcome MistakesText puts into words.
GameOutcome JudgeGame(std::string_view original, std::string_view grid) {
  return JudgeAgainst(original.size() == grid.size() ? OnlySolution(original) : std::string(),
                      grid);
}

GameOutcome JudgeAgainst(std::string_view solution, std::string_view grid) {
  GameOutcome outcome;
  const int boxSide = BoxSideOfPuzzleLength(grid.size());
  // A length that fits no grid leaves the defaults: not complete, not solved, NoSolution.
  if (boxSide == 0) return outcome;
  const Geometry& g = Geometry::ForBoxSide(boxSide);

  outcome.complete = true;
  for (char ch : grid)
    if (g.SymbolIndexOf(ch) < 0) outcome.complete = false;

  // An empty solution, or one of another length, falls through to the count below.
  if (!solution.empty() && solution.size() == grid.size()) {
    outcome.basis = OutcomeBasis::OnlySolution;
    outcome.mistakes = WrongEntries(grid, solution);
    outcome.solved = outcome.complete && grid == solution;
    return outcome;
  }
  // A full grid without a repeated symbol in any unit is its own only solution, so the count
  // is also the completion check of a typed puzzle.
  const SolutionTally tally = CountSolutions(grid, 2);
  // A count up to 2 is enough to tell none, one and several apart; mistakes stays empty here.
  outcome.basis = tally.solutions == 0   ? OutcomeBasis::NoSolution
                  : tally.solutions == 1 ? OutcomeBasis::GridSolution
                                         : OutcomeBasis::ManySolutions;
  outcome.solved = outcome.complete && tally.solutions == 1;
  return outcome;
}

std::string MistakesText(const GameOutcome& outcome) {
  switch (outcome.basis) {
    case OutcomeBasis::NoSolution:
      return kCannotBeFinished;
    case OutcomeBasis::ManySolutions:
      return kNoSingleAnswer;
    case OutcomeBasis::OnlySolution:
    case OutcomeBasis::GridSolution:
      break;
  }
  return MistakeCountText(outcome.mistakes.size());
}

}  // namespace vadivu
