// SPDX-License-Identifier: GPL-3.0-or-later
// The model of the "Explain this puzzle" window: the path's steps as the list shows them, and
// the grid before each step replayed from the givens, step by step, to the solution.
#include "forms/solution_path.h"

#include <gtest/gtest.h>

#include <string>

namespace vadivu::test {
namespace {

// A hard puzzle the classic methods cannot finish: a Finned X-Wing is its tenth step.
constexpr char kHardPuzzle[] =
    "009023000640000003020001790004009050000000000060700400083100040100000065000930100";

TEST(SolutionPath, StepsAreListedAndTheGridBeforeEachIsReplayedToTheSolution) {
  const SolutionPath path(kHardPuzzle, 3);
  ASSERT_TRUE(path.Solved());
  const std::vector<PathStep>& steps = path.Steps();
  ASSERT_FALSE(steps.empty());
  const std::vector<std::string> entries = path.Entries();
  ASSERT_EQ(entries.size(), steps.size());
  // Classic steps by the names a player reads, the tutor's by their technique's.
  const std::vector<std::string> first = {
      "1. Hidden single",  "2. Hidden single", "3. Hidden single",
      "4. Hidden single",  "5. Hidden single", "6. Hidden single",
      "7. Hidden single",  "8. Hidden single", "9. Line\u2013block reduction",
      "10. Finned X-Wing", "11. Placement",    "12. Naked single"};
  ASSERT_GT(entries.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + 12), first);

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
    for (const CellSymbols& e : steps[k].eliminations) {
      const auto cell = static_cast<std::size_t>(e.cell);
      EXPECT_FALSE(after[cell].Contains(e.symbols.First())) << e.cell;
    }
    for (const CellSymbols& p : steps[k].placements) {
      const auto cell = static_cast<std::size_t>(p.cell);
      EXPECT_TRUE(before[cell].Contains(p.symbols.First())) << p.cell;
      EXPECT_EQ(after[cell], p.symbols) << p.cell;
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
