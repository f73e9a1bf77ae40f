// SPDX-License-Identifier: GPL-3.0-or-later
// The seed grids and the generator: results keep one seed's symbols and reach their level by
// the last quick grading.
#include "creation/generator.h"

#include <gtest/gtest.h>

#include <set>

#include "creation/grading.h"
#include "creation/grid_check.h"
#include "creation/seed_grids.h"
#include "solver/solve_driver.h"
#include "support/puzzle_corpus.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

using test::IsSolvedGrid;

TEST(SeedGrids, EveryOneIsAValidSolvedGrid) {
  for (int gridSize : {3, 4}) {
    std::set<std::string_view> distinct;
    for (std::string_view grid : SeedGrids(gridSize)) {
      EXPECT_TRUE(IsSolvedGrid(grid, gridSize)) << grid;
      distinct.insert(grid);
    }
    EXPECT_EQ(distinct.size(), 10u);
  }
  EXPECT_EQ(&SeedGrids(3), &kSeedGrids9);
  EXPECT_EQ(&SeedGrids(4), &kSeedGrids16);
}

// Index of the seed whose symbols every clue of the puzzle matches, or -1.
int MatchingSeed(std::string_view puzzle, int gridSize) {
  for (int i = 0; i < kSeedGridCount; ++i) {
    const std::string_view seed = SeedGrids(gridSize)[static_cast<std::size_t>(i)];
    bool matches = seed.size() == puzzle.size();
    for (std::size_t k = 0; matches && k < puzzle.size(); ++k) {
      matches = puzzle[k] == '0' || puzzle[k] == seed[k];
    }
    if (matches) return i;
  }
  return -1;
}

struct GeneratorFixture : ::testing::Test {
  ScriptedWindowSystem ws;
  SolverState s;
  void Use(int gridSize) { test::StartEmptyGrid(s, gridSize); }
  // The level of the one-trial grading whose solve the state still holds.
  int LastQuickGrade() const {
    const bool solved = IsSolved(s);
    return LevelNumber(LevelForScore(
        s.Geo().boxSide, GradeScore(s.difficultyScore + (solved ? 0 : 1000),
                                    WeightedMethods(s.methodsUsed) + (solved ? 0 : 100000), 1)));
  }
};

TEST_F(GeneratorFixture, KeepsASeedsSymbolsAndMeetsTheLevel) {
  Use(3);
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    for (int level : {0, 1, 2}) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << " level " << level);
      RandomSource random(seed);
      ws.Clear();
      const std::string puzzle = GeneratePuzzle(ws, s, random, LevelOfNumber(level));
      EXPECT_GE(MatchingSeed(puzzle, 3), 0);
      EXPECT_GT(test::CountEmpty(puzzle), 0u);
      if (level > 0) {
        EXPECT_EQ(LastQuickGrade(), level);
      }
      ASSERT_GE(ws.events.size(), 2u);
      EXPECT_EQ(ws.Trace().front(), "show frmNew");
      EXPECT_EQ(ws.Trace().back(), "close frmNew");
    }
  }
}

TEST_F(GeneratorFixture, BigGridUsesTheBigSeeds) {
  Use(4);
  RandomSource random(8);
  const std::string puzzle = GeneratePuzzle(ws, s, random, Level::Easy);
  EXPECT_EQ(puzzle.size(), 256u);
  EXPECT_GE(MatchingSeed(puzzle, 4), 0);
  EXPECT_EQ(s.statusText, "");  // the gradings build no log text
}

TEST_F(GeneratorFixture, SameSeedSamePuzzle) {
  Use(3);
  RandomSource a(42), b(42);
  EXPECT_EQ(GeneratePuzzle(ws, s, a, Level::Mild), GeneratePuzzle(ws, s, b, Level::Mild));
}

}  // namespace
}  // namespace vadivu
