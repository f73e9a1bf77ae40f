// SPDX-License-Identifier: GPL-3.0-or-later
// Grading: the arithmetic of the level, the trials and what they leave behind, and the random
// symmetry transformation.
#include "creation/grading.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "creation/book.h"
#include "creation/grid_check.h"
#include "creation/seed_grids.h"
#include "engine/book_commands.h"
#include "solver/solve_driver.h"
#include "support/puzzle_corpus.h"
#include "support/sample_puzzles.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

using test::CountEmpty;
using test::HasNoConflicts;
using test::IsSolvedGrid;

// Solved by placing alone, in any transformed copy: MethodsUsed "1" in every trial.
using test::kEasyPuzzle;

struct GradingFixture : ::testing::Test {
  ScriptedWindowSystem ws;
  SolverState s;
  CreatorState c;
  void SetUp() override {
    Use(3);
    InitCreator(c);
  }
  void Use(int gridSize) { test::StartEmptyGrid(s, gridSize); }
  void Load(std::string_view puzzle) { LoadGivens(s, puzzle); }
};

TEST(GradingArithmetic, ThresholdsPerGridSize) {
  struct Case {
    double score;
    int level9;
    int level16;
  };
  const Case cases[] = {
      {0, 0, 0},       {1.99, 0, 0},     {2, 1, 1},       {199.99, 1, 1},   {200, 2, 1},
      {249.99, 2, 1},  {250, 2, 2},      {2799.99, 2, 2}, {2800, 3, 2},     {5000, 3, 2},
      {5999.99, 3, 2}, {6000, 4, 2},     {7000, 4, 3},    {28999.99, 4, 3}, {29000, 5, 3},
      {50000, 5, 4},   {69999.99, 5, 4}, {70000, 6, 4},   {100000, 6, 5},   {799999.99, 6, 5},
      {800000, 6, 6},  {1000000, 6, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelNumber(LevelForScore(3, c.score)), c.level9) << c.score;
    EXPECT_EQ(LevelNumber(LevelForScore(4, c.score)), c.level16) << c.score;
  }
}

TEST(GradingArithmetic, WeightsByPosition) {
  EXPECT_EQ(WeightedMethods(""), 0);
  EXPECT_EQ(WeightedMethods("1"), 1);
  EXPECT_EQ(WeightedMethods("12"), 1 + 2 * 30);
  EXPECT_EQ(WeightedMethods("12324"), 1 + 2 * 30 + 3 * 100 + 4 * 30 + 5 * 100);
  EXPECT_EQ(WeightedMethods("2345678"),
            30 + 2 * 100 + 3 * 100 + 4 * 80 + 5 * 100 + 6 * 100 + 7 * 600);
  EXPECT_EQ(WeightedMethods("9AG0x"), 0);
}

TEST(GradingArithmetic, AveragesRoundHalvesToEven) {
  // A = S / trials and B = T / trials, each to the nearest integer, halves to even.
  EXPECT_EQ(GradeScore(25, 1000, 10), 2.0);   // A 2.5 -> 2, B 100
  EXPECT_EQ(GradeScore(35, 1000, 10), 4.0);   // A 3.5 -> 4
  EXPECT_EQ(GradeScore(1000, 15, 10), 2.0);   // A 100, B 1.5 -> 2
  EXPECT_EQ(GradeScore(1000, 25, 10), 2.0);   // B 2.5 -> 2
  EXPECT_EQ(GradeScore(1000, 26, 10), 3.0);   // B 2.6 -> 3
  EXPECT_EQ(GradeScore(783, 61, 1), 477.63);  // one trial: no rounding
  EXPECT_EQ(GradeScore(0, 987654, 10), 0.0);  // no points: "Easy" whatever the methods
  EXPECT_EQ(GradeScore(4, 1000, 10), 0.0);    // A 0.4 -> 0
  // A failed trial's penalties alone reach "Hardest" on both sizes.
  EXPECT_EQ(LevelForScore(3, GradeScore(1000, 100000, 1)), Level::Hardest);
  EXPECT_EQ(LevelForScore(4, GradeScore(1000, 100000, 1)), Level::Hardest);
  // Sums far beyond 32 bits do not overflow.
  EXPECT_EQ(GradeScore(10'000'000'000, 1000, 10), 1'000'000'000.0);
}

TEST_F(GradingFixture, ScrambleKeepsValidityAndEmptyCells) {
  RandomSource random(1);
  for (int gridSize : {3, 4}) {
    Use(gridSize);
    for (std::string_view seed : SeedGrids(gridSize)) {
      const std::string solved = ScramblePuzzle(s, random, seed);
      EXPECT_TRUE(IsSolvedGrid(solved, gridSize));
      EXPECT_NE(solved, seed);
      // A thinned copy keeps its count of "0" and its symbols.
      std::string thinned(seed);
      for (std::size_t i = 0; i < thinned.size(); i += 3)
        thinned[i] = '0';
      const std::string scrambled = ScramblePuzzle(s, random, thinned);
      EXPECT_EQ(CountEmpty(scrambled), CountEmpty(thinned));
      EXPECT_TRUE(HasNoConflicts(scrambled, gridSize));
      EXPECT_TRUE(std::is_permutation(scrambled.begin(), scrambled.end(), thinned.begin()));
    }
    const std::string empty(static_cast<std::size_t>(s.Geo().cellCount), '0');
    EXPECT_EQ(ScramblePuzzle(s, random, empty), empty);
  }
  EXPECT_EQ(ScramblePuzzle(s, random, ""), "");
}

TEST_F(GradingFixture, ScrambleDrawsTheSameForAnEmptyPuzzle) {
  RandomSource a(5), b(5);
  ScramblePuzzle(s, a, "");
  ScramblePuzzle(s, b, kEasyPuzzle);
  EXPECT_EQ(a.Rnd(), b.Rnd());
}

// The state after grading is the last trial's: the solve of the last of the scrambled copies,
// with its step log, drawn from the same stream.
TEST_F(GradingFixture, LeavesTheLastTrialInTheState) {
  const std::string hard =
      "000070060020049000000001703001000040400187000960000080007000096000900000006002000";
  for (int mode : {1, 2}) {
    RandomSource grading(77), replay(77);
    const Level level = GradePuzzle(s, grading, hard, GradingModeOf(mode));
    const std::string methods = s.methodsUsed;
    const auto score = s.difficultyScore;
    const std::string log = s.statusText;
    const std::string grid = s.gridString;

    std::string copy;
    for (int trial = 0; trial < (mode == 1 ? 1 : 10); ++trial) {
      copy = ScramblePuzzle(s, replay, hard);
    }
    Load(copy);
    SolvePuzzle(s, SolveOptions{});
    EXPECT_EQ(grid, copy);
    EXPECT_EQ(methods, s.methodsUsed);
    EXPECT_EQ(score, s.difficultyScore);
    EXPECT_EQ(log, s.statusText);
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(grading.Rnd(), replay.Rnd());  // no other draws
    if (mode == 1) {
      EXPECT_EQ(level, LevelForScore(3, GradeScore(score, WeightedMethods(methods), 1)));
    }
  }
}

TEST_F(GradingFixture, NeverGuesses) {
  RandomSource random(3);
  const std::string empty(81, '0');
  EXPECT_EQ(GradePuzzle(s, random, empty, GradingMode::OneTrial, false), Level::Hardest);
  EXPECT_FALSE(s.guessUsed);
  EXPECT_EQ(GradePuzzle(s, random, empty, GradingMode::TenTrials), Level::Hardest);
  EXPECT_FALSE(s.guessUsed);
}

TEST_F(GradingFixture, WindowsAndMessagePerMode) {
  RandomSource random(9);
  EXPECT_EQ(TellThenTake(ws, TestLevel(ws, s, random, kEasyPuzzle, GradingMode::Checking)), 0);
  EXPECT_EQ(ws.Trace(), (std::vector<std::string>{"show frmChecking", "yield", "close frmChecking",
                                                  "message: Puzzle scaled as level Easy"}));
  EXPECT_EQ(ws.events.back().buttons, Buttons::OK);
  EXPECT_EQ(ws.events.back().icon, Icon::None);
  EXPECT_EQ(ws.events.back().title, "");
  for (int mode : {1, 2}) {
    ws.Clear();
    EXPECT_EQ(TellThenTake(ws, TestLevel(ws, s, random, kEasyPuzzle, GradingModeOf(mode))), 0);
    EXPECT_EQ(ws.Trace(), std::vector<std::string>{"yield"});
  }
}

TEST_F(GradingFixture, EmptyBigGridIsHardest) {
  // No givens: logic cannot finish, and the penalties alone are "Hardest".
  Use(4);
  RandomSource random(4);
  EXPECT_EQ(GradePuzzle(s, random, std::string(256, '0'), GradingMode::OneTrial), Level::Hardest);
}

}  // namespace
}  // namespace vadivu
