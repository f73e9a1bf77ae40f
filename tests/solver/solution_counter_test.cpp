// SPDX-License-Identifier: GPL-3.0-or-later
// The solution counter against a plain brute force, against the human-style solver on the
// fixture puzzles, and the sentences `check` prints.
#include "solver/solution_counter.h"

#include <gtest/gtest.h>

#include "creation/seed_grids.h"
#include "solver/solve_driver.h"
#include "support/sample_puzzles.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;
using test::kEasySolution;

using test::kNoSolution;
using test::kTwoSolutions;

// Counts by trying every symbol in the first empty cell, nothing cleverer; stops at `limit`.
int BruteForceCount(std::string& grid, int unit, int box, int limit) {
  // Only '0' counts as empty here, and `empty` is the row-by-row index of the first such cell. The
  // givens are never compared with each other, so the count means something only for puzzles whose
  // givens do not clash.
  const std::size_t empty = grid.find('0');
  if (empty == std::string::npos) return 1;
  const int r = static_cast<int>(empty) / unit;
  const int c = static_cast<int>(empty) % unit;
  int count = 0;
  for (int k = 0; k < unit && count < limit; ++k) {
    const char symbol = kAllSymbols[static_cast<std::size_t>(k)];
    bool free = true;
    // One index walks the row, the column and the block together. For the centre cell of a 9 x 9
    // grid (index 40) r and c are 4, so br = 3 + i / 3 and bc = 3 + i % 3 cover rows and columns 3
    // to 5. The cell itself is visited too, but it holds '0' and so never equals a symbol.
    for (int i = 0; i < unit && free; ++i) {
      const int br = (r / box) * box + i / box;
      const int bc = (c / box) * box + i % box;
      free = grid[static_cast<std::size_t>(r * unit + i)] != symbol &&
             grid[static_cast<std::size_t>(i * unit + c)] != symbol &&
             grid[static_cast<std::size_t>(br * unit + bc)] != symbol;
    }
    if (!free) continue;
    grid[empty] = symbol;
    // The deeper call gets only what is left of the limit, so the sum cannot pass it: with limit 2
    // and one solution found, it may add at most one more.
    count += BruteForceCount(grid, unit, box, limit - count);
    // Emptying the cell again lets the next symbol start from the same grid, and hands the caller
    // its string back unchanged.
    grid[empty] = '0';
  }
  return count;
}

// `grid` with the cells of `rows` (0-based) emptied.
std::string WithRowsEmptied(std::string grid, int unit, std::initializer_list<int> rows) {
  for (const int r : rows)
    grid.replace(static_cast<std::size_t>(r * unit), static_cast<std::size_t>(unit),
                 static_cast<std::size_t>(unit), '0');
  return grid;
}

TEST(CountSolutions, AgreesWithBruteForce) {
  const std::string seed16(SeedGrids(4)[0]);
  std::string sparse16 = seed16;
  // Empties cells 0, 7, 14 and so on up to 252, which is 37 of the 256, spread over all rows.
  for (std::size_t i = 0; i < sparse16.size(); i += 7)
    sparse16[i] = '0';
  const std::vector<std::string> cases = {
      kEasySolution,
      kTwoSolutions,
      kNoSolution,
      WithRowsEmptied(kEasySolution, 9, {0, 1, 2}),
      WithRowsEmptied(kEasySolution, 9, {0, 4, 8}),
      WithRowsEmptied(kEasySolution, 9, {1, 2, 6, 7}),
      sparse16,
      WithRowsEmptied(seed16, 16, {0, 5}),
  };
  for (const std::string& puzzle : cases) {
    const int unit = puzzle.size() == 81 ? 9 : 16;
    // Limit 1 stops at the first solution, 2 is enough to tell unique from ambiguous, and 1000
    // lets larger counts be compared as well.
    for (const int limit : {1, 2, 1000}) {
      // The brute force writes into its argument, so it gets a copy and `puzzle` stays intact for
      // the counter and the messages.
      std::string grid = puzzle;
      const int expected = BruteForceCount(grid, unit, unit == 9 ? 3 : 4, limit);
      const SolutionTally tally = CountSolutions(puzzle, limit);
      EXPECT_EQ(tally.solutions, expected) << puzzle << " limit " << limit;
      // With no solution there is no grid to check, so `tally.solution` is looked at only for a
      // positive count.
      if (expected > 0) {
        EXPECT_TRUE(test::IsValidSolutionOf(puzzle, tally.solution, unit == 9 ? 3 : 4)) << puzzle;
      }
    }
  }
}

TEST(CountSolutions, NamesACellWhereTwoSolutionsDiffer) {
  const SolutionTally tally = CountSolutions(kTwoSolutions);
  EXPECT_EQ(tally.solutions, 2);
  // The cell number counts from 1: (30 - 1) / 9 = 3 is row D and (30 - 1) % 9 = 2 is the third
  // column.
  EXPECT_EQ(tally.differingCell, 30);  // D3
  EXPECT_EQ(SolutionTallyText(tally), "more than one solution (cell [D3] can be 6 or 7)");
}

TEST(CountSolutions, EmptyAndFullGrids) {
  const SolutionTally empty9 = CountSolutions(std::string(81, '0'));
  // An empty grid has far more than two solutions, so this also pins the default limit at 2.
  EXPECT_EQ(empty9.solutions, 2);
  EXPECT_GT(empty9.differingCell, 0);
  // The counter reads '.' as an empty cell, just like '0'.
  EXPECT_EQ(CountSolutions(std::string(256, '.')).solutions, 2);
  EXPECT_EQ(CountSolutions(std::string(81, '0'), 1).solutions, 1);
  for (const int gridSize : {3, 4}) {
    const std::string full(SeedGrids(gridSize)[3]);
    const SolutionTally tally = CountSolutions(full);
    EXPECT_EQ(tally.solutions, 1);
    EXPECT_EQ(tally.solution, full);
    EXPECT_EQ(SolutionTallyText(tally), "one solution");
  }
  // A string that is too short for a grid gives a count of zero.
  EXPECT_EQ(CountSolutions("123").solutions, 0);
  EXPECT_EQ(SolutionTallyText(CountSolutions(kNoSolution)), "no solution");
}

// The puzzle of the given cells (0-based index, symbol) on an otherwise empty grid.
std::string Givens(std::size_t cells, std::initializer_list<std::pair<int, char>> givens) {
  std::string p(cells, '0');
  for (const auto& [index, symbol] : givens)
    p[static_cast<std::size_t>(index)] = symbol;
  return p;
}

TEST(CountSolutions, NamesTheFirstConflictOfTheGivens) {
  struct Case {
    std::string puzzle;
    std::string text;
  };
  // Unit numbers in the texts count from 1. Cells 1 and 46 are both in column 46 % 9 = 1, named
  // column 2. In the block 7 case cell 40 shares no unit with the others, so only 54 and 74 clash.
  const std::vector<Case> cases = {
      {Givens(81, {{0, '9'}, {4, '9'}}), "row 1 holds 9 twice"},
      {Givens(81, {{1, '4'}, {46, '4'}}), "column 2 holds 4 twice"},
      {Givens(81, {{30, '7'}, {50, '7'}}), "block 5 holds 7 twice"},
      {Givens(81, {{40, '2'}, {54, '2'}, {74, '2'}}), "block 7 holds 2 twice"},
      // Cell order decides: the row's repeat (cell 3) comes before the column's (cell 10).
      {Givens(81, {{0, '5'}, {9, '5'}, {1, '3'}, {2, '3'}}), "row 1 holds 3 twice"},
      {Givens(256, {{0, 'G'}, {240, 'G'}}), "column 1 holds G twice"},
      {Givens(256, {{255, 'A'}, {238, 'A'}}), "block 16 holds A twice"},
  };
  for (const Case& c : cases) {
    const SolutionTally tally = CountSolutions(c.puzzle);
    EXPECT_EQ(tally.solutions, 0) << c.text;
    // The conflict tells clashing givens apart from a puzzle that merely has no solution; both
    // have a count of 0.
    EXPECT_TRUE(tally.conflict.has_value()) << c.text;
    EXPECT_EQ(SolutionTallyText(tally), c.text);
  }
}

// The human-style solver, where it finishes, finds the counter's one solution. Without a
// solution it never reports the grid solved; with two it can finish only through a "Found
// square" step, which doubles its SolutionCount.
TEST(CountSolutions, AgreesWithTheHumanStyleSolver) {
  for (const char* file : {"9x9-mixed.txt", "9x9-hard.txt", "16x16.txt"}) {
    const std::vector<std::string> puzzles = test::ReadPuzzleFile(file);
    ASSERT_FALSE(puzzles.empty()) << file;
    // The first puzzle sets the grid size for the whole file, because one fixture is loaded again
    // for each puzzle in it.
    const int gridSize = puzzles.front().size() == 81 ? 3 : 4;
    test::SolverFixture f(gridSize);
    for (const std::string& puzzle : puzzles) {
      const SolutionTally tally = CountSolutions(puzzle);
      ASSERT_EQ(tally.solutions, 1) << file << ": " << puzzle;
      f.Load(puzzle);
      // A puzzle on which the techniques get stuck is skipped, not failed: only finished grids can
      // be compared.
      if (!SolvePuzzle(f.solver, SolveOptions{.text = false})) continue;
      for (int i = 1; i <= f.solver.Geo().cellCount; ++i) {
        // Solver cells count from 1 and the characters of `tally.solution` from 0, hence the i -
        // 1.
        ASSERT_EQ(f.solver.Geo().SymbolChar(f.solver.candidates[i].First()),
                  tally.solution[static_cast<std::size_t>(i - 1)])
            << file << ": " << puzzle << " cell " << i;
      }
    }
  }
  test::SolverFixture f;
  f.Load(kNoSolution);
  EXPECT_FALSE(SolvePuzzle(f.solver, SolveOptions{}));
  f.Load(kTwoSolutions);
  if (SolvePuzzle(f.solver, SolveOptions{})) {
    EXPECT_GT(f.solver.solutionCount.Doublings(), 0);
  }
  f.Load(kEasyPuzzle);
  EXPECT_TRUE(SolvePuzzle(f.solver, SolveOptions{}));
}

}  // namespace
}  // namespace vadivu
