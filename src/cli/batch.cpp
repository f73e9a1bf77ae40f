#include "cli/batch.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/option_checks.h"
#include "cli/output.h"

namespace vadivu::cli {
namespace {

// Items held at once per worker: enough to keep every worker busy while the oldest item is
// still being worked on, few enough that memory stays small.
constexpr std::size_t kWindowPerWorker = 4;

// Prints one result; false when standard output cannot be written.
bool Emit(const BatchResult& result, int& exitCode) {
  if (!result.out.empty() && !WriteOutput(result.out)) return false;
  if (!result.err.empty()) std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  exitCode = std::max(exitCode, result.exitCode);
  return true;
}

std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

// The items in flight, from the oldest not yet printed to the newest read. Slots are only
// added at the back and removed at the front, so a worker's slot stays where it is while the
// worker runs without the lock.
class Window {
 public:
  Window(int workers, std::atomic<bool>& cancel)
      : workers_(workers),
        capacity_(kWindowPerWorker * static_cast<std::size_t>(workers)),
        cancel_(cancel) {}

  int Run(const std::function<BatchWork()>& next) {
    std::thread reader([&] { Read(next); });
    std::vector<std::thread> threads;
    for (int w = 0; w < workers_; ++w)
      threads.emplace_back([this, w] { Work(w); });
    const int exitCode = Print();
    reader.join();
    for (std::thread& t : threads)
      t.join();
    return exitCode;
  }

 private:
  struct Slot {
    BatchWork work;
    BatchResult result;
    bool done = false;
  };

  void Read(const std::function<BatchWork()>& next) {
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        space_.wait(lock, [&] { return stop_ || slots_.size() < capacity_; });
        if (stop_) return;
      }
      BatchWork work = next();  // may wait for input; the lock is free meanwhile
      std::lock_guard lock(mutex_);
      if (!work || stop_) {
        ended_ = true;
        work_.notify_all();
        ready_.notify_one();
        return;
      }
      slots_.push_back(Slot{std::move(work), {}, false});
      work_.notify_one();
    }
  }

  void Work(int worker) {
    std::unique_lock lock(mutex_);
    for (;;) {
      work_.wait(lock, [&] { return stop_ || ended_ || claimed_ < first_ + slots_.size(); });
      if (stop_) return;
      if (claimed_ == first_ + slots_.size()) return;  // input ended and every item taken
      Slot& slot = slots_[claimed_++ - first_];
      BatchWork work = std::move(slot.work);
      lock.unlock();
      BatchResult result = work(worker);
      work = nullptr;
      lock.lock();
      slot.result = std::move(result);
      slot.done = true;
      if (&slot == &slots_.front()) ready_.notify_one();
    }
  }

  int Print() {
    int exitCode = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      const auto frontReady = [&] { return !slots_.empty() && slots_.front().done; };
      if (!frontReady()) {
        // Show what was printed so far before waiting for more.
        lock.unlock();
        const bool flushed = FlushOutput();
        lock.lock();
        if (!flushed) return Stop(lock);
        ready_.wait(lock, [&] { return frontReady() || (ended_ && slots_.empty()); });
        if (!frontReady()) return exitCode;
      }
      Slot slot = std::move(slots_.front());
      slots_.pop_front();
      ++first_;
      space_.notify_one();
      lock.unlock();
      const bool printed = Emit(slot.result, exitCode);
      lock.lock();
      if (!printed) return Stop(lock);
    }
  }

  int Stop(std::unique_lock<std::mutex>&) {
    stop_ = true;
    cancel_ = true;
    space_.notify_all();
    work_.notify_all();
    return 2;
  }

  const int workers_;
  const std::size_t capacity_;
  std::atomic<bool>& cancel_;
  std::mutex mutex_;
  std::condition_variable space_;  // the reader waits for room in the window
  std::condition_variable work_;   // workers wait for an item
  std::condition_variable ready_;  // the printer waits for the oldest item's result
  std::deque<Slot> slots_;
  std::uint64_t first_ = 0;    // number of the item in slots_.front()
  std::uint64_t claimed_ = 0;  // number of the next item no worker has taken
  bool ended_ = false;
  bool stop_ = false;
};

}  // namespace

void AddJobsOption(CLI::App* cmd, int& jobs) {
  cmd->add_option("--jobs", jobs,
                  "number of puzzles worked on at once (default, or 0: one per core); the "
                  "output is the same for every number")
      ->check(WholeNumberCheck("a number of jobs (1 to 1024, or 0 for one per core)", 0, 1024));
}

int WorkerCount(int jobs) {
  if (jobs > 0) return jobs;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int RunBatch(int workers, const std::function<BatchWork()>& next, std::atomic<bool>& cancel) {
  if (workers > 1) return Window(workers, cancel).Run(next);
  int exitCode = 0;
  while (BatchWork work = next()) {
    if (!Emit(work(0), exitCode)) return 2;
  }
  return FlushOutput() ? exitCode : 2;
}

std::uint32_t ItemSeed(std::uint32_t seed, std::uint64_t index) {
  if (index == 0) return seed;
  return static_cast<std::uint32_t>(SplitMix64(SplitMix64(seed) + index) >> 32);
}

}  // namespace vadivu::cli
