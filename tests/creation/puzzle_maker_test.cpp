// Making puzzles on worker threads: the same puzzles in the same order for any number of
// workers, each of the level and with one solution; a stop ends the job without more puzzles.
#include "creation/puzzle_maker.h"

#include <gtest/gtest.h>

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

std::vector<std::string> Make(const MakeOrder& order, int stopAfter = 1000) {
  CreatorState c;
  InitCreator(c);
  std::vector<std::string> puzzles;
  int handed = 0;
  StopAfter progress(handed, stopAfter);
  const int count = MakePuzzles(c, order, progress, [&](int index, std::string puzzle) {
    EXPECT_EQ(index, handed);
    puzzles.push_back(std::move(puzzle));
    ++handed;
    return true;
  });
  EXPECT_EQ(count, handed);
  return puzzles;
}

TEST(PuzzleMaker, TheSamePuzzlesForAnyNumberOfWorkers) {
  MakeOrder order{.gridSize = 3, .level = 1, .seeds = {7, 8, 9, 10, 11}, .workers = 1};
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
  order.seeds = {9};
  EXPECT_EQ(Make(order), std::vector<std::string>{alone[2]});
}

TEST(PuzzleMaker, AStopEndsTheJob) {
  const MakeOrder order{.gridSize = 3, .level = 0, .seeds = {1, 2, 3, 4, 5, 6}, .workers = 2};
  EXPECT_TRUE(Make(order, 0).empty());  // stopped before anything was handed over
  EXPECT_EQ(Make(order, 2).size(), 2u);

  // The receiver ends the job too.
  CreatorState c;
  InitCreator(c);
  NoProgress nobody;
  int calls = 0;
  EXPECT_EQ(MakePuzzles(c, order, nobody, [&](int, std::string) { return ++calls < 3; }), 2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(MakePuzzles(c, MakeOrder{}, nobody, [](int, std::string) { return true; }), 0);
}

}  // namespace
}  // namespace vadivu
