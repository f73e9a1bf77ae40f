// SPDX-License-Identifier: GPL-3.0-or-later
// Every puzzle of the fixture corpora, solved the way the Solve button does, with guessing off
// and on: a solved grid is valid, keeps the givens and is the unique solution.
#include <gtest/gtest.h>

#include "corpus.h"
#include "solver/solve_driver.h"

namespace vadivu::test {
namespace {

std::string DecidedGrid(const SolverState& s) {
  std::string grid;
  for (int cell = 1; cell <= s.Geo().cellCount; ++cell) {
    grid += s.candidates[cell].IsSingle() ? s.Geo().SymbolChar(s.candidates[cell].First()) : '0';
  }
  return grid;
}

class CorpusTest : public ::testing::TestWithParam<const char*> {};

// A solved grid must be a valid grid that keeps the givens, which makes it the solution when
// there is only one. On 9 x 9, where an independent search is quick, every cell that a solve
// without guessing decided, solved or not, must also agree with the unique solution.
TEST_P(CorpusTest, SolvedGridsAreTheUniqueSolution) {
  const std::vector<std::string> puzzles = ReadPuzzleFile(GetParam());
  ASSERT_FALSE(puzzles.empty());
  SolverState s;
  int solvedWithout = 0;
  int solvedWith = 0;
  for (const std::string& puzzle : puzzles) {
    std::string solution;
    if (puzzle.size() == 81) {
      BacktrackingSolver reference(puzzle);
      if (reference.Count(2) == 1) solution = reference.Solution();
    }
    for (bool guessing : {false, true}) {
      LoadPuzzle(s, puzzle);
      const bool solved = SolvePuzzle(s, SolveOptions{.useGuessing = guessing});
      const std::string grid = DecidedGrid(s);
      // With guessing, an unsolved grid may end on a wrong guess; without it every step is sound.
      if (!solution.empty() && !guessing) {
        for (std::size_t i = 0; i < grid.size(); ++i) {
          if (grid[i] != '0') {
            EXPECT_EQ(grid[i], solution[i]) << "cell " << i + 1 << " of " << puzzle;
          }
        }
      }
      if (!solved) continue;
      (guessing ? solvedWith : solvedWithout)++;
      EXPECT_TRUE(IsSolved(s)) << puzzle;
      EXPECT_EQ(BacktrackingSolver(grid).Count(2), 1) << "not a valid grid: " << puzzle;
      for (std::size_t i = 0; i < puzzle.size(); ++i) {
        if (puzzle[i] != '0') {
          EXPECT_EQ(grid[i], puzzle[i]) << "given lost: " << puzzle;
        }
      }
    }
  }
  EXPECT_GT(solvedWithout, 0);
  EXPECT_GE(solvedWith, solvedWithout);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CorpusTest,
                         ::testing::Values("9x9-mixed.txt", "9x9-hard.txt", "16x16.txt",
                                           "16x16-forcing.txt"));

// The log text is only text: a solve without it ends in exactly the same state.
TEST(CorpusLogTextTest, SolvingWithoutLogTextChangesNothingButTheText) {
  SolverState on;
  SolverState off;
  for (const char* file : {"9x9-mixed.txt", "9x9-hard.txt"}) {
    for (const std::string& puzzle : ReadPuzzleFile(file)) {
      for (bool guessing : {false, true}) {
        LoadPuzzle(on, puzzle);
        LoadPuzzle(off, puzzle);
        EXPECT_EQ(SolvePuzzle(on, SolveOptions{.useGuessing = guessing}),
                  SolvePuzzle(off, SolveOptions{.useGuessing = guessing, .text = false}))
            << puzzle;
        EXPECT_EQ(on.candidates, off.candidates) << puzzle;
        EXPECT_EQ(on.methodsUsed, off.methodsUsed) << puzzle;
        EXPECT_EQ(on.difficultyScore, off.difficultyScore) << puzzle;
        EXPECT_EQ(on.cellsToGo, off.cellsToGo) << puzzle;
        EXPECT_EQ(on.solutionCount, off.solutionCount) << puzzle;
        EXPECT_EQ(on.lastLoggedMethod, off.lastLoggedMethod) << puzzle;
        EXPECT_FALSE(on.statusText.empty());
      }
    }
  }
}

}  // namespace
}  // namespace vadivu::test
