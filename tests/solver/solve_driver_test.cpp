#include <gtest/gtest.h>

#include "solver/solve_driver.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using test::ReadPuzzleFile;
using test::SolverFixture;

constexpr const char* kSolvedGrid =
    "147398256682475193539612748378249561915867324264531987796154832853726419421983675";

TEST(SolvePuzzle, FullGridOfGivensIsSolvedByPlacingTheGivens) {
  SolverFixture f;
  f.Load(kSolvedGrid);
  EXPECT_TRUE(SolvePuzzle(f.solver, SolveOptions{.UseGuessing = true}));
  EXPECT_FALSE(f.solver.GuessUsed);
  EXPECT_EQ(f.solver.CellsToGo, 0);
  EXPECT_EQ(f.solver.MethodsUsed, "1");
  EXPECT_NE(f.solver.StatusText.find("\r\nnumber of possible solution is 1\r\nLast status\r\n"),
            std::string::npos);
  // Some cells are set from the stack once the givens before them reduced them to their given.
  EXPECT_NE(f.solver.StatusText.find("leaves only"), std::string::npos);
}

TEST(SolvePuzzle, ShowsAndClosesTheProgressWindowUnlessSilent) {
  SolverFixture f;
  f.Load(kSolvedGrid);
  SolvePuzzle(f.solver, SolveOptions{.Silent = false});
  EXPECT_EQ(f.windows.Trace(),
            (std::vector<std::string>{"show frmSolving", "yield", "close frmSolving", "yield"}));
  f.windows.Clear();
  f.Load(kSolvedGrid);
  SolvePuzzle(f.solver, SolveOptions{});
  EXPECT_TRUE(f.windows.events.empty());
}

TEST(IsSolved, EveryRowColumnAndBlockMustHoldEverySymbol) {
  SolverFixture f;
  auto set = [&](const std::string& grid) {
    for (int i = 1; i <= 81; ++i) {
      const char ch = grid[static_cast<std::size_t>(i - 1)];
      f.solver.Candidates[i] = ch == '0' ? CandidateSet{} : CandidateSet::Single(ch - '1');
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
  f.solver.Candidates[40] = CandidateSet(0b11);  // undecided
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

// Building the log text or not changes nothing but StatusText.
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
      const bool a = SolvePuzzle(on.solver, SolveOptions{.UseGuessing = guessing});
      const bool b = SolvePuzzle(off.solver, SolveOptions{.UseGuessing = guessing, .Text = false});
      ASSERT_EQ(a, b) << puzzle;
      EXPECT_EQ(on.solver.Candidates, off.solver.Candidates) << puzzle;
      EXPECT_EQ(on.solver.MethodsUsed, off.solver.MethodsUsed) << puzzle;
      EXPECT_EQ(on.solver.DifficultyScore, off.solver.DifficultyScore) << puzzle;
      EXPECT_EQ(on.solver.CellsToGo, off.solver.CellsToGo) << puzzle;
      EXPECT_EQ(on.solver.SolutionCount, off.solver.SolutionCount) << puzzle;
      EXPECT_EQ(on.solver.GuessUsed, off.solver.GuessUsed) << puzzle;
      EXPECT_EQ(on.solver.LastLoggedMethod, off.solver.LastLoggedMethod) << puzzle;
      EXPECT_EQ(off.solver.StatusText, "") << puzzle;
    }
  }
}

}  // namespace
}  // namespace vadivu
