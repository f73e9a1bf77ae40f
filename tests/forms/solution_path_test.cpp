// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the "Explain this puzzle" window: the path's steps as the list shows them, and
// the grid before each step replayed from the givens, step by step, to the solution.
#include "forms/solution_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace vadivu::test {
namespace {

// A hard puzzle the classic methods cannot finish: a Finned X-Wing comes first.
constexpr char kHardPuzzle[] =
    "009023000640000003020001790004009050000000000060700400083100040100000065000930100";

TEST(SolutionPath, StepsAreListedAndTheGridBeforeEachIsReplayedToTheSolution) {
  const SolutionPath path(kHardPuzzle, 3);
  ASSERT_TRUE(path.Solved());
  const std::vector<PathStep>& steps = path.Steps();
  ASSERT_FALSE(steps.empty());
  const std::vector<std::string> entries = path.Entries();
  ASSERT_EQ(entries.size(), steps.size());
  EXPECT_EQ(entries.front(), "1. " + steps.front().Technique);
  const auto advanced =
      std::ranges::find_if(steps, [](const PathStep& s) { return s.Technique == "Finned X-Wing"; });
  ASSERT_NE(advanced, steps.end());
  EXPECT_EQ(entries[static_cast<std::size_t>(advanced - steps.begin())],
            std::to_string(advanced - steps.begin() + 1) + ". Finned X-Wing");

  // Before the first step: the givens decided, every other cell open.
  for (int cell = 1; cell <= 81; ++cell) {
    EXPECT_EQ(path.Before(0)[static_cast<std::size_t>(cell)].IsSingle(),
              kHardPuzzle[cell - 1] != '0')
        << cell;
  }
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(entries[k]);
    const auto& before = path.Before(k);
    const auto& after = path.Before(k + 1);
    for (const CellSymbols& e : steps[k].Eliminations) {
      const auto cell = static_cast<std::size_t>(e.Cell);
      EXPECT_FALSE(after[cell].Contains(e.Symbols.First())) << e.Cell;
    }
    for (const CellSymbols& p : steps[k].Placements) {
      const auto cell = static_cast<std::size_t>(p.Cell);
      EXPECT_TRUE(before[cell].Contains(p.Symbols.First())) << p.Cell;
      EXPECT_EQ(after[cell], p.Symbols) << p.Cell;
    }
  }
  // The grid reached: every cell decided.
  for (int cell = 1; cell <= 81; ++cell)
    EXPECT_TRUE(path.Before(steps.size())[static_cast<std::size_t>(cell)].IsSingle()) << cell;
}

TEST(SolutionPath, AGridWithoutStepsHasAnEmptyList) {
  const SolutionPath path(std::string(81, '0'), 3);
  EXPECT_FALSE(path.Solved());
  EXPECT_TRUE(path.Entries().empty());
  EXPECT_EQ(path.Before(0).size(), 82u);
}

}  // namespace
}  // namespace vadivu::test
