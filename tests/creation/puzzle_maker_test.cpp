// SPDX-License-Identifier: GPL-3.0-or-later
// Making puzzles on worker threads: the same puzzles in the same order for any number of
// workers, each of the level and with one solution; a stop ends the job without more puzzles.
#include "creation/puzzle_maker.h"

#include <gtest/gtest.h>

#include <optional>

#include "creation/book.h"
#include "creation/grid_check.h"
#include "solver/solution_counter.h"

namespace vadivu {
namespace {

// Stops the job once `after` puzzles have been handed over; counts the waits.
class StopAfter final : public Progress {
 public:
  explicit StopAfter(const int& handed, int after) : handed_(handed), after_(after) {}
  void ShowProgress(ProgressWindow) override {}
  void CloseProgress(ProgressWindow) override {}
  void YieldToWindowSystem() override {}
  void KeepResponsive() override { ++waits; }
  bool StopRequested() const override { return handed_ >= after_; }
  int waits = 0;

 private:
  const int& handed_;
  int after_;
};

std::vector<MakeItem> Items(Level level, const std::vector<std::uint32_t>& seeds) {
  std::vector<MakeItem> items;
  for (const std::uint32_t seed : seeds)
    items.push_back({.level = level, .seed = seed});
  return items;
}

// A 9 x 9 order.
MakeOrder Order(std::vector<MakeItem> items, int workers) {
  MakeOrder order;
  order.items = std::move(items);
  order.workers = workers;
  return order;
}

std::vector<std::string> Make(const MakeOrder& order, int stopAfter = 1000) {
  CreatorState c;
  InitCreator(c);
  std::vector<std::string> puzzles;
  int handed = 0;
  StopAfter progress(handed, stopAfter);
  const int count = MakePuzzles(c, order, progress, [&](int index, MadePuzzle made) {
    EXPECT_EQ(index, handed);
    puzzles.push_back(std::move(made.puzzle));
    ++handed;
    return true;
  });
  EXPECT_EQ(count, handed);
  return puzzles;
}

TEST(PuzzleMaker, TheSamePuzzlesForAnyNumberOfWorkers) {
  MakeOrder order = Order(Items(Level::Mild, {7, 8, 9, 10, 11}), 1);
  const std::vector<std::string> alone = Make(order);
  ASSERT_EQ(alone.size(), 5u);
  for (const std::string& p : alone) {
    EXPECT_TRUE(test::HasNoConflicts(p, 3)) << p;
    EXPECT_TRUE(HasOneSolution(p)) << p;
  }
  for (int workers : {2, 3, 8}) {
    order.workers = workers;
    EXPECT_EQ(Make(order), alone) << workers << " workers";
  }
  // Item i depends on seeds[i] alone.
  order.items = Items(Level::Mild, {9});
  EXPECT_EQ(Make(order), std::vector<std::string>{alone[2]});
}

// Items of several levels, each graded as a save grades it, on the workers: the same puzzles and
// levels for any number of workers.
TEST(PuzzleMaker, GradedItemsOfSeveralLevelsAreTheSameForAnyNumberOfWorkers) {
  CreatorState c;
  InitCreator(c);
  NoProgress nobody;
  MakeOrder order = Order({{.level = Level::Mild, .seed = 4},
                           {.level = Level::Easy, .seed = 5},
                           {.level = Level::Moderate, .seed = 6}},
                          1);
  order.grade = true;
  auto make = [&] {
    std::vector<std::pair<std::string, std::optional<Level>>> made;
    MakePuzzles(c, order, nobody, [&](int, MadePuzzle p) {
      made.emplace_back(std::move(p.puzzle), p.graded);
      return true;
    });
    return made;
  };
  const auto alone = make();
  ASSERT_EQ(alone.size(), 3u);
  for (const auto& [puzzle, graded] : alone) {
    EXPECT_TRUE(HasOneSolution(puzzle)) << puzzle;
    EXPECT_TRUE(graded.has_value());
  }
  for (int workers : {2, 3}) {
    order.workers = workers;
    EXPECT_EQ(make(), alone) << workers << " workers";
  }
}

TEST(PuzzleMaker, AStopEndsTheJob) {
  const MakeOrder order = Order(Items(Level::Easy, {1, 2, 3, 4, 5, 6}), 2);
  EXPECT_TRUE(Make(order, 0).empty());  // stopped before anything was handed over
  EXPECT_EQ(Make(order, 2).size(), 2u);

  // The receiver ends the job too.
  CreatorState c;
  InitCreator(c);
  NoProgress nobody;
  int calls = 0;
  EXPECT_EQ(MakePuzzles(c, order, nobody, [&](int, MadePuzzle) { return ++calls < 3; }), 2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(MakePuzzles(c, MakeOrder{}, nobody, [](int, MadePuzzle) { return true; }), 0);
}

}  // namespace
}  // namespace vadivu
