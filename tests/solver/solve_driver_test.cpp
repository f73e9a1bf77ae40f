// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "solver/solve_driver.h"
#include "support/sample_puzzles.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using test::kTwoGuessLogBeforeGuessing;
using test::kTwoGuessPuzzle;
using test::kTwoGuessSolution;
using test::ReadPuzzleFile;
using test::SolverFixture;

constexpr const char* kSolvedGrid =
    "147398256682475193539612748378249561915867324264531987796154832853726419421983675";

TEST(SolvePuzzle, FullGridOfGivensIsSolvedByPlacingTheGivens) {
  SolverFixture f;
  f.Load(kSolvedGrid);
  EXPECT_TRUE(SolvePuzzle(f.solver, SolveOptions{.useGuessing = true}));
  EXPECT_FALSE(f.solver.guessUsed);
  EXPECT_EQ(f.solver.cellsToGo, 0);
  EXPECT_EQ(f.solver.methodsUsed, "1");
  EXPECT_NE(f.solver.statusText.find("\r\nnumber of possible solution is 1\r\nLast status\r\n"),
            std::string::npos);
  // Some cells are set from the stack once the givens before them reduced them to their given.
  EXPECT_NE(f.solver.statusText.find("leaves only"), std::string::npos);
}

TEST(IsSolved, EveryRowColumnAndBlockMustHoldEverySymbol) {
  SolverFixture f;
  auto set = [&](const std::string& grid) {
    for (int i = 1; i <= 81; ++i) {
      const char ch = grid[static_cast<std::size_t>(i - 1)];
      f.solver.candidates[i] = ch == '0' ? CandidateSet{} : CandidateSet::Single(ch - '1');
    }
  };
  set(kSolvedGrid);
  EXPECT_TRUE(IsSolved(f.solver));

  std::string rowsOnly;  // every row holds every symbol, every column repeats one
  for (int r = 0; r < 9; ++r)
    rowsOnly += "123456789";
  set(rowsOnly);
  EXPECT_FALSE(IsSolved(f.solver));

  std::string withEmpty = kSolvedGrid;
  withEmpty[0] = '0';
  set(withEmpty);
  EXPECT_FALSE(IsSolved(f.solver));

  set(kSolvedGrid);
  f.solver.candidates[40] = CandidateSet(0b11);  // undecided
  EXPECT_FALSE(IsSolved(f.solver));
}

TEST(SolvePuzzle, GivensRepeatedInAColumnAreNotReportedSolved) {
  SolverFixture f;
  // A valid grid with two rows swapped across bands keeps every row whole but breaks blocks.
  std::string grid = kSolvedGrid;
  std::swap_ranges(grid.begin(), grid.begin() + 9, grid.begin() + 27);
  f.Load(grid);
  EXPECT_FALSE(SolvePuzzle(f.solver, SolveOptions{}));
}

// The grid of the decided cells, "0" elsewhere.
std::string DecidedGrid(const SolverState& s) {
  std::string grid;
  for (int k = 1; k <= s.Geo().cellCount; ++k)
    grid += s.candidates[k].IsSingle() ? s.candidates[k].Text() : "0";
  return grid;
}

TEST(SolvePuzzle, WhenEveryGuessFailsTheStateIsTheSnapshotBeforeTheFirstGuess) {
  SolverFixture stuck, guessed;
  stuck.Load(kTwoGuessPuzzle);
  guessed.Load(kTwoGuessPuzzle);
  ASSERT_FALSE(SolvePuzzle(stuck.solver, SolveOptions{}));
  ASSERT_FALSE(SolvePuzzle(guessed.solver, SolveOptions{.useGuessing = true}));
  const SolverState& s = guessed.solver;
  EXPECT_TRUE(s.guessUsed);
  // The techniques got stuck where the first guess was taken: the same grid, candidates and
  // points as a solve without guessing.
  EXPECT_EQ(DecidedGrid(s), kTwoGuessPuzzle);  // no 7 in I9: only the givens are decided
  EXPECT_EQ(s.candidates, stuck.solver.candidates);
  EXPECT_EQ(s.cellsToGo, 60);
  EXPECT_EQ(s.cellsToGo, stuck.solver.cellsToGo);
  EXPECT_EQ(s.difficultyScore, stuck.solver.difficultyScore);
  EXPECT_EQ(s.solutionCount, stuck.solver.solutionCount);
  // The log ends with the steps made before the first guess: the stuck solve's log without its
  // summary.
  EXPECT_EQ(s.statusText, kTwoGuessLogBeforeGuessing);
  EXPECT_EQ(stuck.solver.statusText.substr(0, s.statusText.size()), s.statusText);
  EXPECT_EQ(stuck.solver.statusText.substr(s.statusText.size(), 31),
            "\r\nminimum possible solution is ");
  for (int k = 1; k <= 81; ++k) {
    if (s.candidates[k].IsSingle()) {
      EXPECT_EQ(s.candidates[k].Text()[0], kTwoGuessSolution[k - 1]) << k;
    }
  }
}

// Building the log text or not changes nothing but StatusText.
// The solved grid above with 5 and 9 swapped, so its last cell holds 9, the highest symbol: on
// an empty grid that is the very last guess of the walk.
constexpr const char* kSolvedEndingInNine =
    "147358296682479153935612748378245961519867324264931587756194832893726415421583679";

// A stand-in for the techniques that decides nothing until the last cell holds its symbol of
// kSolvedEndingInNine, and then the whole grid. On an empty grid every guess before that one
// stalls, so the walk of guesses runs to the last candidate of the last cell.
bool SolvesOnceTheLastCellIsRight(SolverState& s) {
  const int last = s.Geo().cellCount;
  if (s.candidates[last] != CandidateSet::Single(8)) return false;
  bool changed = false;
  for (int cell = 1; cell <= last; ++cell) {
    const CandidateSet right = CandidateSet::Single(kSolvedEndingInNine[cell - 1] - '1');
    changed = changed || s.candidates[cell] != right;
    s.candidates[cell] = right;
  }
  return changed;
}

TEST(SolvePuzzle, ASolvingGuessOnTheLastCandidateOfTheLastCellKeepsTheSolvedGrid) {
  SolverFixture f;
  f.Load(std::string(81, '0'));
  constexpr Technique kTechniques[] = {SolvesOnceTheLastCellIsRight};

  EXPECT_TRUE(SolvePuzzle(f.solver, SolveOptions{.useGuessing = true}, kTechniques));

  EXPECT_TRUE(IsSolved(f.solver));
  std::string grid;
  for (int cell = 1; cell <= 81; ++cell)
    grid += static_cast<char>('1' + f.solver.candidates[cell].Nth(0));
  EXPECT_EQ(grid, kSolvedEndingInNine);
  // The walk did reach the last candidate of the last cell: no earlier guess solved the grid.
  EXPECT_NE(f.solver.statusText.find("Guessing 9 at position [I9]"), std::string::npos);
}

TEST(SolvePuzzle, LogTextSwitchChangesNothingVisible) {
  auto puzzles = ReadPuzzleFile("9x9-mixed.txt");
  puzzles.resize(std::min<std::size_t>(puzzles.size(), 60));
  for (const auto& extra : ReadPuzzleFile("9x9-hard.txt")) {
    if (puzzles.size() >= 80) break;
    puzzles.push_back(extra);
  }
  for (bool guessing : {false, true}) {
    for (const std::string& puzzle : puzzles) {
      SolverFixture on, off;
      on.Load(puzzle);
      off.Load(puzzle);
      const bool a = SolvePuzzle(on.solver, SolveOptions{.useGuessing = guessing});
      const bool b = SolvePuzzle(off.solver, SolveOptions{.useGuessing = guessing, .text = false});
      ASSERT_EQ(a, b) << puzzle;
      EXPECT_EQ(on.solver.candidates, off.solver.candidates) << puzzle;
      EXPECT_EQ(on.solver.methodsUsed, off.solver.methodsUsed) << puzzle;
      EXPECT_EQ(on.solver.difficultyScore, off.solver.difficultyScore) << puzzle;
      EXPECT_EQ(on.solver.cellsToGo, off.solver.cellsToGo) << puzzle;
      EXPECT_EQ(on.solver.solutionCount, off.solver.solutionCount) << puzzle;
      EXPECT_EQ(on.solver.guessUsed, off.solver.guessUsed) << puzzle;
      EXPECT_EQ(on.solver.lastLoggedMethod, off.solver.lastLoggedMethod) << puzzle;
      EXPECT_EQ(off.solver.statusText, "") << puzzle;
    }
  }
}

}  // namespace
}  // namespace vadivu
