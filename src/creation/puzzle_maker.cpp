// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/puzzle_maker.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "core/ordered_pool.h"
#include "creation/generator.h"
#include "creation/grading.h"
#include "creation/puzzle_validity.h"
#include "creation/random_source.h"

namespace vadivu {
namespace {

// What a worker's making sees: no windows, only whether the job has been stopped.
class StopFlag final : public Progress {
 public:
  // Only a reference is kept, so the atomic must outlive this object.
  explicit StopFlag(const std::atomic<bool>& stop) : stop_(stop) {}
  void ShowProgress(ProgressWindow) override {}
  void CloseProgress(ProgressWindow) override {}
  void YieldToWindowSystem() override {}
  // Relaxed order is enough, since the flag stands alone and no other data is read on the strength
  // of it.
  bool StopRequested() const override { return stop_.load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>& stop_;
};

// One worker's solver, made on first use.
struct Maker {
  explicit Maker(const std::atomic<bool>& stop, int boxSide) : flag(stop) {
    InitGrid(solver, boxSide);
    ClearSolverState(solver);
  }
  StopFlag flag;
  SolverState solver;
};

}  // namespace

std::string MakeNewPuzzle(Progress& progress, SolverState& s, RandomSource& random,
                          const CreatorState& c, Level level) {
  for (;;) {
    const std::string p = KeepableMadePuzzle(c, GeneratePuzzle(progress, s, random, level));
    // Tested before the empty case, which would otherwise go on looping after a stop.
    if (progress.StopRequested()) return "";  // the person closed the program
    if (p.empty()) continue;
    const Level graded = GradePuzzleInView(progress, s, random, p, GradingMode::TenTrials);
    // A grade from an interrupted grading is not compared with the level.
    if (progress.StopRequested()) return "";
    if (graded == level) return p;
  }
}

int MakePuzzles(const CreatorState& c, const MakeOrder& order, Progress& progress,
                const TakeMadePuzzle& take) {
  const int count = static_cast<int>(order.items.size());
  if (count == 0) return 0;
  // The count is at least 1 here, as clamp needs: 8 workers for 3 items become 3, and 0 become 1.
  const int workers = std::clamp(order.workers, 1, count);
  // One slot per worker, indexed by worker number. Declared before the pool, so the makers also
  // outlive it when an exception unwinds.
  std::vector<std::unique_ptr<Maker>> makers(static_cast<std::size_t>(workers));
  int handed = 0;
  using Pool = OrderedPool<MakeItem, MadePuzzle>;
  // Declared apart from its construction because the callbacks below capture it by reference and
  // call Stopping on it.
  std::unique_ptr<Pool> pool;
  pool = std::make_unique<Pool>(
      PoolOptions{.workers = workers,
                  .inlineStart = false,  // this thread keeps the windows responsive
                  .stopRequested = [&progress] { return progress.StopRequested(); },
                  .whileWaiting = [&progress] { progress.KeepResponsive(); },
                  .waitStep = std::chrono::milliseconds(30)},
      [&](int worker, MakeItem& item) {
        std::unique_ptr<Maker>& maker = makers[static_cast<std::size_t>(worker)];
        // Built on the worker's first item and reused for its later ones, with the pool's own stop
        // flag.
        if (!maker) maker = std::make_unique<Maker>(pool->Stopping(), order.boxSide);
        SolverState& s = maker->solver;
        // A fresh source for each item, so its draws do not depend on which worker makes it or
        // what that worker made before.
        RandomSource random(item.seed);
        // A maker in the order replaces the grading below too, which is why it is given
        // order.grade.
        if (order.make) return order.make(maker->flag, s, random, c, item.level, order.grade);
        MadePuzzle made{MakeNewPuzzle(maker->flag, s, random, c, item.level), std::nullopt};
        if (!made.puzzle.empty() && order.grade) {
          made.graded = GradePuzzle(s, random, made.puzzle, GradingMode::TenTrials, false);
        }
        return made;
      },
      [&](MadePuzzle made) {
        // An empty puzzle: the job was stopped while it was made.
        if (made.puzzle.empty() || pool->Stopping()) return false;
        // Results come in item order and the first refusal ends the job, so handed is also the
        // index of this item.
        if (!take(handed, std::move(made))) return false;
        ++handed;
        return true;
      });
  std::size_t next = 0;
  pool->Run([&]() -> std::optional<MakeItem> {
    if (next == order.items.size()) return std::nullopt;
    return order.items[next++];
  });
  pool.reset();  // joins the workers before the makers go
  return handed;
}

}  // namespace vadivu
