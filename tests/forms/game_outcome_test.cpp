// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_outcome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "solver/solution_counter.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;
using test::kEasySolution;

// The easy puzzle's solution with the cells (1-based) set to another symbol or emptied.
std::string Changed(std::string grid, const std::vector<std::pair<int, char>>& changes) {
  // Each cell number is lowered by one to index the string, and nothing checks it, so the pairs
  // must name cells from 1 to the grid's length.
  for (const auto& [cell, symbol] : changes)
    grid[static_cast<std::size_t>(cell - 1)] = symbol;
  return grid;
}

// The easy puzzle as handed out, played part way.
std::string PlayedPart() {
  std::string grid = kEasyPuzzle;
  grid[1] = '7';  // A2, right
  grid[2] = '2';  // A3, right
  return grid;
}

TEST(GameOutcome, HandedOutPuzzleCountsTheEntriesThatDifferFromItsSolution) {
  // Mistakes holds 1-based cell numbers and is compared as a whole, so order matters too. Complete
  // asks only whether the grid is full; solved also needs it to be right.
  struct Case {
    const char* name;
    std::string grid;
    std::vector<int> mistakes;
    bool complete;
    bool solved;
    std::string text;
  };
  const std::string part = PlayedPart();
  // Cells still empty are no mistakes, so the untouched puzzle gives an empty list. The solution
  // has 7 in A2 and 2 in A3, so swapping them keeps the grid full but makes cells 2 and 3 wrong.
  const std::vector<Case> cases = {
      {"as handed out", kEasyPuzzle, {}, false, false, "No mistakes so far"},
      {"right so far", part, {}, false, false, "No mistakes so far"},
      // A2 holds 6 where the solution has 7: legal in its row, column and block, yet wrong.
      {"one wrong", Changed(part, {{2, '6'}}), {2}, false, false, "1 mistake"},
      {"several wrong",
       Changed(part, {{2, '6'}, {3, '8'}, {81, '1'}}),
       {2, 3, 81},
       false,
       false,
       "3 mistakes"},
      {"solved", kEasySolution, {}, true, true, "No mistakes so far"},
      // Full, but two entries swapped.
      {"full with mistakes",
       Changed(kEasySolution, {{2, '2'}, {3, '7'}}),
       {2, 3},
       true,
       false,
       "2 mistakes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The handed-out puzzle has one solution, so it stays the reference in every case, even when a
    // wrong entry keeps the grid from reaching it.
    const GameOutcome outcome = JudgeGame(kEasyPuzzle, c.grid);
    EXPECT_EQ(outcome.basis, OutcomeBasis::OnlySolution);
    EXPECT_EQ(outcome.mistakes, c.mistakes);
    EXPECT_EQ(outcome.complete, c.complete);
    EXPECT_EQ(outcome.solved, c.solved);
    EXPECT_EQ(MistakesText(outcome), c.text);
  }
}

TEST(GameOutcome, TypedPuzzleIsJudgedByTheGridItself) {
  struct Case {
    const char* name;
    std::string original;
    std::string grid;
    OutcomeBasis basis;
    bool complete;
    bool solved;
  };
  // An empty original stands for a typed puzzle. That, an original of two solutions and one of 80
  // characters all leave the grid to be judged by its own solutions: one, none or many. A grid of
  // 82 characters counts as neither complete nor solvable, although it has no empty cell.
  const std::vector<Case> cases = {
      {"typed, can be finished one way", "", kEasyPuzzle, OutcomeBasis::GridSolution, false, false},
      {"typed and finished", "", kEasySolution, OutcomeBasis::GridSolution, true, true},
      // Full, but a symbol twice in row A and in column 2: fails the completion check.
      {"typed, full with a repeat", "", Changed(kEasySolution, {{2, '3'}}),
       OutcomeBasis::NoSolution, true, false},
      {"typed, no solution", "", test::kNoSolution, OutcomeBasis::NoSolution, false, false},
      {"typed, two solutions", "", test::kTwoSolutions, OutcomeBasis::ManySolutions, false, false},
      // A loaded puzzle of two solutions is no reference: the grid is judged by itself.
      {"original of two solutions, finished", test::kTwoSolutions, kEasySolution,
       OutcomeBasis::GridSolution, true, true},
      {"original of another length", std::string(80, '0'), kEasySolution,
       OutcomeBasis::GridSolution, true, true},
      {"grid of another length", kEasyPuzzle, std::string(kEasySolution) + "1",
       OutcomeBasis::NoSolution, false, false},
      {"empty grid", "", std::string(81, '0'), OutcomeBasis::ManySolutions, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameOutcome outcome = JudgeGame(c.original, c.grid);
    EXPECT_EQ(outcome.basis, c.basis);
    EXPECT_EQ(outcome.complete, c.complete);
    EXPECT_EQ(outcome.solved, c.solved);
    // Without a reference solution no single entry can be called wrong, so the list stays empty
    // even for the full grid with a repeat; basis and solved carry the verdict.
    EXPECT_TRUE(outcome.mistakes.empty());
  }
}

TEST(GameOutcome, WithoutOneSolutionTheCheckSaysWhy) {
  // The mistakes list is empty here too, so the text has to follow the basis; otherwise a grid
  // that cannot be finished would read as having no mistakes.
  EXPECT_EQ(MistakesText(JudgeGame("", test::kNoSolution)),
            "This grid cannot be finished: an entry or a given is wrong, and without a puzzle of "
            "one solution Vadivu cannot tell which.");
  EXPECT_EQ(MistakesText(JudgeGame("", test::kTwoSolutions)),
            "This puzzle has more than one solution, so there is no single answer to check the "
            "entries against.");
  // A typed puzzle that can be finished has nothing wrong in it yet.
  EXPECT_EQ(MistakesText(JudgeGame("", kEasyPuzzle)), "No mistakes so far");
}

TEST(GameOutcome, SixteenBySixteen) {
  std::ifstream in(std::string(VADIVU_FIXTURES_DIR) + "/16x16.txt");
  std::string puzzle;
  std::getline(in, puzzle);
  // If the fixture cannot be opened, the string stays empty and the test stops here, before the
  // solver runs.
  ASSERT_EQ(puzzle.size(), 256u);
  const SolutionTally tally = CountSolutions(puzzle, 2);
  ASSERT_EQ(tally.solutions, 1);

  EXPECT_TRUE(JudgeGame(puzzle, tally.solution).solved);
  // The first empty cell filled with a symbol other than its solution's.
  std::string grid = puzzle;
  const std::size_t empty = grid.find('0');
  // G is typed unless the solution has G there, and then F, so the entry is wrong whichever symbol
  // belongs in the cell.
  grid[empty] = tally.solution[empty] == 'G' ? 'F' : 'G';
  const GameOutcome outcome = JudgeGame(puzzle, grid);
  EXPECT_EQ(outcome.mistakes, std::vector<int>{static_cast<int>(empty) + 1});
  EXPECT_EQ(MistakesText(outcome), "1 mistake");
  EXPECT_FALSE(outcome.solved);
}

TEST(GameOutcome, HelpCountsFromTheSolveCommandOrTooManyHints) {
  struct Case {
    int hints;
    bool solveCommand;
    bool withHelp;
  };
  // The cases stand on both sides of the limit: 3 hints are still no help, 4 are, and the solve
  // command counts even without a hint.
  for (const Case& c : std::vector<Case>{{0, false, false},
                                         {HelpUsed::kHintsAllowed, false, false},
                                         {HelpUsed::kHintsAllowed + 1, false, true},
                                         {0, true, true}}) {
    const HelpUsed help{c.hints, c.solveCommand};
    EXPECT_EQ(help.WithHelp(), c.withHelp) << c.hints << " hints, solve " << c.solveCommand;
  }
  EXPECT_EQ(HelpUsed::kHintsAllowed, 3);
}

TEST(GameOutcome, SolvedLine) {
  // 272 seconds are 4 minutes and 32 seconds. 3723 are 1 hour, 2 minutes and 3 seconds, and the
  // minutes gain a leading zero once there are hours. Without a level name the dash goes too.
  EXPECT_EQ(SolvedText(272, "Easy", false), "Solved in 4:32 \u2014 Easy");
  EXPECT_EQ(SolvedText(3723, "Hardest", true), "Solved with help in 1:02:03 \u2014 Hardest");
  EXPECT_EQ(SolvedText(9, "", false), "Solved in 0:09");
}

}  // namespace
}  // namespace vadivu
