// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "solver/proved_unique.h"
#include "solver/solution_counter.h"
#include "solver/solve_driver.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using test::ReadPuzzleFile;
using test::SolverFixture;

constexpr std::string_view kSolvedGrid =
    "147398256682475193539612748378249561915867324264531987796154832853726419421983675";

// kSolvedGrid with B5, B7, C5 and C7 emptied: rows B and C swap 1 and 7 in columns 5 and 7,
// so the puzzle has two solutions, and the solver completes it through a "Found square" step.
std::string TwoSolutionsThroughASquare() {
  std::string puzzle(kSolvedGrid);
  for (int cell : {13, 15, 22, 24})
    puzzle[static_cast<std::size_t>(cell)] = '0';
  return puzzle;
}

struct Case {
  const char* name;
  std::string puzzle;
  bool solved;
  bool provedUnique;
  int solutions;
};

// The faults the proof must not fall for: a completion that took a square (which assumes a
// single solution), and one that skipped a given contradicting earlier ones.
TEST(SolveProvedUnique, OnlyACompletionBySoundStepsKeepingEveryGivenIsProof) {
  const Case cases[] = {
      {"full grid", std::string(kSolvedGrid), true, true, 1},
      // Hidden singles, both reductions, hidden subsets, naked pairs and cell forcing.
      {"techniques",
       "000600040602000010805031000000005604093000850504800000000780309030000407020003000", true,
       true, 1},
      {"square", TwoSolutionsThroughASquare(), true, false, 2},
      // Row I holds 2 twice: one of the two cells is decided otherwise before its given comes,
      // and the given is skipped.
      {"givens in conflict",
       "610000070307008209002040000970000000000000100280007000800001005064079800009220000", true,
       false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SolverFixture f;
    f.Load(c.puzzle);
    const bool solved = SolvePuzzle(f.solver, SolveOptions{});
    EXPECT_EQ(solved, c.solved);
    EXPECT_EQ(SolveProvedUnique(f.solver, solved, c.puzzle), c.provedUnique);
    EXPECT_EQ(CountSolutions(c.puzzle, 2).solutions, c.solutions);
  }
}

// Whenever a solve claims the proof, the exact search finds exactly one solution; with and
// without guessing, on both grid sizes.
TEST(SolveProvedUnique, AgreesWithTheExactCountOnTheCorpus) {
  int proved = 0;
  for (const char* file : {"9x9-mixed.txt", "9x9-hard.txt", "16x16.txt", "16x16-forcing.txt"}) {
    for (const std::string& puzzle : ReadPuzzleFile(file)) {
      for (bool guessing : {false, true}) {
        SCOPED_TRACE(puzzle);
        SolverFixture f(BoxSideOfCellCount(puzzle.size()));
        f.Load(puzzle);
        const bool solved = SolvePuzzle(f.solver, SolveOptions{.useGuessing = guessing});
        if (!SolveProvedUnique(f.solver, solved, puzzle)) continue;
        ++proved;
        EXPECT_EQ(CountSolutions(puzzle, 2).solutions, 1);
      }
    }
  }
  EXPECT_GT(proved, 100);
}

}  // namespace
}  // namespace vadivu
