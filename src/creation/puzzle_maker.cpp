#include "creation/puzzle_maker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "creation/random_source.h"
#include "creation/supply.h"
#include "solver/solve_driver.h"

namespace vadivu {
namespace {

// What a worker's solver sees: no windows, only whether the job has been stopped.
class StopFlag final : public Progress {
 public:
  explicit StopFlag(const std::atomic<bool>& stop) : stop_(stop) {}
  void ShowProgress(ProgressWindow) override {}
  void CloseProgress(ProgressWindow) override {}
  void YieldToWindowSystem() override {}
  bool StopRequested() const override { return stop_.load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>& stop_;
};

// How long the calling thread waits for the next puzzle before it lets the windows breathe.
constexpr std::chrono::milliseconds kResponsiveStep{30};

}  // namespace

int MakePuzzles(const CreatorState& c, const MakeOrder& order, Progress& progress,
                const MadePuzzle& made) {
  const int count = static_cast<int>(order.seeds.size());
  if (count == 0) return 0;
  std::atomic<bool> stop{false};
  std::atomic<int> nextItem{0};
  std::mutex mutex;
  std::condition_variable ready;
  std::vector<std::optional<std::string>> results(static_cast<std::size_t>(count));

  auto work = [&] {
    StopFlag flag(stop);
    SolverState s(flag);
    s.GridSize = order.gridSize;
    InitGrid(s);
    ClearSolverState(s);
    for (int item = nextItem++; item < count && !stop; item = nextItem++) {
      RandomSource random(order.seeds[static_cast<std::size_t>(item)]);
      std::string puzzle = MakeNewPuzzle(s, random, c, order.level);
      if (puzzle.empty()) return;  // stopped
      {
        const std::lock_guard lock(mutex);
        results[static_cast<std::size_t>(item)] = std::move(puzzle);
      }
      ready.notify_one();
    }
  };
  std::vector<std::jthread> workers;
  const int workerCount = std::clamp(order.workers, 1, count);
  for (int w = 0; w < workerCount; ++w)
    workers.emplace_back(work);

  int handed = 0;
  while (handed < count && !progress.StopRequested()) {
    std::optional<std::string> puzzle;
    {
      std::unique_lock lock(mutex);
      ready.wait_for(lock, kResponsiveStep,
                     [&] { return results[static_cast<std::size_t>(handed)].has_value(); });
      puzzle.swap(results[static_cast<std::size_t>(handed)]);
    }
    if (puzzle) {
      if (!made(handed, std::move(*puzzle))) break;
      ++handed;
      continue;
    }
    progress.KeepResponsive();
  }
  stop = true;
  workers.clear();  // joins
  return handed;
}

}  // namespace vadivu
