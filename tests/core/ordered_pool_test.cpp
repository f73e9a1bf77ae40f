// SPDX-License-Identifier: GPL-3.0-or-later
// The ordered worker pool: results in input order for any number of workers, bounded memory for
// an endless input, catching up before a read that would wait, a stop at the next item, no
// threads for a batch too small to split, and the helpers that keep two cores busy.
#include "core/ordered_pool.h"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace vadivu {
namespace {

// Some work whose cost differs from item to item, so chunks finish out of order.
long Work(long item) {
  long x = item;
  for (long i = 0; i < (item % 7) * 2000; ++i)
    x = (x * 1103515245 + 12345) % 2147483647;
  return x;
}

PoolOptions Options(int workers, bool inlineStart = true) {
  PoolOptions options;
  options.workers = workers;
  options.inlineStart = inlineStart;
  return options;
}

struct Outcome {
  std::vector<long> delivered;
  PoolEnd end = PoolEnd::Finished;
};

Outcome RunItems(PoolOptions options, long count) {
  Outcome outcome;
  OrderedPool<long, long> pool(
      std::move(options), [](int, long& item) { return Work(item); },
      [&](long result) {
        outcome.delivered.push_back(result);
        return true;
      });
  long next = 0;
  outcome.end = pool.Run([&]() -> std::optional<long> {
    if (next == count) return std::nullopt;
    return next++;
  });
  return outcome;
}

TEST(OrderedPool, ResultsComeInInputOrderForAnyNumberOfWorkers) {
  std::vector<long> expected;
  for (long i = 0; i < 3000; ++i)
    expected.push_back(Work(i));
  for (const bool inlineStart : {true, false}) {
    for (const int workers : {1, 2, 3, 8}) {
      SCOPED_TRACE(std::to_string(workers) + " workers, inline start " +
                   std::to_string(inlineStart));
      const Outcome outcome = RunItems(Options(workers, inlineStart), 3000);
      EXPECT_EQ(outcome.end, PoolEnd::Finished);
      EXPECT_EQ(outcome.delivered, expected);
      EXPECT_TRUE(RunItems(Options(workers, inlineStart), 0).delivered.empty());
    }
  }
}

// A batch that ends within the first millisecond of work, or has one worker, runs on the
// calling thread; a longer one with several workers goes to threads.
TEST(OrderedPool, ASmallBatchOrOneWorkerRunsOnTheCallingThread) {
  struct Case {
    int workers;
    long items;
    bool threads;
  };
  for (const Case k : {Case{8, 3, false}, Case{1, 20000, false}, Case{2, 20000, true}}) {
    SCOPED_TRACE(std::to_string(k.workers) + " workers, " + std::to_string(k.items) + " items");
    std::mutex mutex;
    std::set<std::thread::id> threads;
    OrderedPool<long, long> pool(
        Options(k.workers),
        [&](int, long& item) {
          const std::lock_guard lock(mutex);
          threads.insert(std::this_thread::get_id());
          return Work(item);
        },
        [](long) { return true; });
    long next = 0;
    pool.Run([&]() -> std::optional<long> {
      if (next == k.items) return std::nullopt;
      return next++;
    });
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 1u);
    EXPECT_EQ(threads.size() > 1, k.threads);
  }
}

// N workers are N threads at most, the calling thread among them when it may work: a worker's
// number always belongs to the same thread (its program state is not shared), worker 0 is the
// calling thread, and no more than N items are worked on at once.
TEST(OrderedPool, WorkersAreNoMoreThanAskedAndKeepTheirThreads) {
  for (const bool inlineStart : {true, false}) {
    for (const int workers : {2, 3}) {
      SCOPED_TRACE(std::to_string(workers) + " workers, inline start " +
                   std::to_string(inlineStart));
      std::mutex mutex;
      std::map<int, std::set<std::thread::id>> threadsOf;
      std::atomic<int> running{0};
      std::atomic<int> mostRunning{0};
      OrderedPool<long, long> pool(
          Options(workers, inlineStart),
          [&](int worker, long& item) {
            const int now = ++running;
            int most = mostRunning.load();
            while (now > most && !mostRunning.compare_exchange_weak(most, now)) {
            }
            {
              const std::lock_guard lock(mutex);
              threadsOf[worker].insert(std::this_thread::get_id());
            }
            const long result = Work(item);
            --running;
            return result;
          },
          [](long) { return true; });
      long next = 0;
      pool.Run([&]() -> std::optional<long> {
        if (next == 20000) return std::nullopt;
        return next++;
      });
      EXPECT_LE(mostRunning.load(), workers);
      std::set<std::thread::id> all;
      for (const auto& [worker, threads] : threadsOf) {
        EXPECT_GE(worker, 0);
        EXPECT_LT(worker, workers);
        EXPECT_EQ(threads.size(), 1u) << "worker " << worker;
        all.insert(threads.begin(), threads.end());
      }
      EXPECT_LE(all.size(), static_cast<std::size_t>(workers));
      if (inlineStart) {
        ASSERT_TRUE(threadsOf.count(0));
        EXPECT_EQ(*threadsOf[0].begin(), std::this_thread::get_id());
      } else {
        EXPECT_EQ(all.count(std::this_thread::get_id()), 0u);
      }
    }
  }
}

// An endless input in bounded memory: never more than a few chunks per worker are read ahead
// of what has been delivered.
TEST(OrderedPool, HoldsABoundedNumberOfItems) {
  for (const int workers : {2, 3}) {
    long read = 0;
    long delivered = 0;
    long mostHeld = 0;
    OrderedPool<long, long> pool(
        Options(workers), [](int, long& item) { return item; },
        [&](long) {
          ++delivered;
          return true;
        });
    pool.Run([&]() -> std::optional<long> {
      mostHeld = std::max(mostHeld, read - delivered);
      if (read == 300000) return std::nullopt;
      return read++;
    });
    EXPECT_EQ(delivered, 300000);
    // The chunks held, and the one being read.
    const std::size_t held =
        OrderedPool<long, long>::kChunksPerWorker * static_cast<std::size_t>(workers) + 1;
    EXPECT_LE(mostHeld, static_cast<long>(held * ChunkSizer::kMaxChunkItems));
  }
}

// Before a read that would wait, the reader calls CatchUp: every item read so far is worked on
// and delivered before the read goes on.
TEST(OrderedPool, CatchUpDeliversEverythingReadSoFar) {
  for (const bool inlineStart : {true, false}) {
    long read = 0;
    long delivered = 0;
    std::vector<long> seenAtPause;
    OrderedPool<long, long> pool(
        Options(2, inlineStart), [](int, long& item) { return Work(item); },
        [&](long) {
          ++delivered;
          return true;
        });
    pool.Run([&]() -> std::optional<long> {
      if (read % 500 == 499) {
        pool.CatchUp();  // the input pauses here
        seenAtPause.push_back(delivered);
        EXPECT_EQ(delivered, read);
      }
      if (read == 2000) return std::nullopt;
      return read++;
    });
    EXPECT_EQ(seenAtPause, (std::vector<long>{499, 999, 1499, 1999}));
    EXPECT_EQ(delivered, 2000);
  }
}

// A stop request, or a receiver that refuses a result, ends the job at the next item: nothing
// is delivered after it and the rest of the input is not worked on.
TEST(OrderedPool, AStopEndsTheJobAtTheNextItem) {
  for (const int workers : {1, 2, 3}) {
    for (const bool byReceiver : {false, true}) {
      SCOPED_TRACE(std::to_string(workers) + " workers, stopped by the receiver " +
                   std::to_string(byReceiver));
      std::atomic<long> worked{0};
      long delivered = 0;
      PoolOptions options = Options(workers, false);
      if (!byReceiver) options.stopRequested = [&] { return delivered >= 10; };
      OrderedPool<long, long> pool(
          options,
          [&](int, long& item) {
            ++worked;
            return Work(item);
          },
          [&](long) {
            if (byReceiver && delivered == 10) return false;
            ++delivered;
            return true;
          });
      long next = 0;
      EXPECT_EQ(pool.Run([&]() -> std::optional<long> {
        if (next == 100000) return std::nullopt;
        return next++;
      }),
                PoolEnd::Stopped);
      EXPECT_EQ(delivered, 10);
      EXPECT_TRUE(pool.Stopping());
      EXPECT_LT(worked.load(), 100000);
    }
  }
}

TEST(OrderedPool, WorkerCountIsTheRequestOrOnePerCore) {
  EXPECT_EQ(WorkerCount(3), 3);
  EXPECT_EQ(WorkerCount(0), static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

TEST(OrderedPool, ChunksHoldAboutTwoMillisecondsOfWork) {
  ChunkSizer sizer;
  EXPECT_EQ(sizer.Next(), 1u);  // nothing measured: one item at a time
  sizer.Measured(10, std::chrono::milliseconds(50));
  EXPECT_EQ(sizer.Next(), 1u);
  ChunkSizer fast;
  fast.Measured(100, std::chrono::microseconds(100));  // 1 us an item
  EXPECT_EQ(fast.Next(), ChunkSizer::kMaxChunkItems);
  ChunkSizer middle;
  middle.Measured(4, std::chrono::microseconds(100));  // 25 us an item
  EXPECT_EQ(middle.Next(), 80u);
  middle.Measured(0, std::chrono::seconds(1));  // a stopped chunk tells nothing
  EXPECT_EQ(middle.Next(), 80u);
}

TEST(OrderedPool, AWaiterSeesAChangeOrGivesUpAtItsTime) {
  std::atomic<std::uint64_t> value{5};
  const auto past = std::chrono::steady_clock::now();
  EXPECT_FALSE(SpinWhileUnchanged(value, 5, past));
  EXPECT_TRUE(SpinWhileUnchanged(value, 4, past));  // already changed
  // A change from another thread ends the spin long before its time.
  std::thread changer([&] { value.store(6); });
  EXPECT_TRUE(
      SpinWhileUnchanged(value, 5, std::chrono::steady_clock::now() + std::chrono::minutes(1)));
  changer.join();
}

#if defined(__linux__)
// Where the kernel runs a thread cannot be asserted; what must hold is that a thread moved away
// from the calling core keeps every core it was allowed, so the kernel may move it again.
TEST(OrderedPool, ANewThreadMovedAwayFromTheCallingCoreStaysFreeToMove) {
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  for (const int core : {CurrentCore(), -1, CPU_SETSIZE}) {
    std::atomic<bool> moved{false};
    cpu_set_t afterwards;
    CPU_ZERO(&afterwards);
    std::thread thread([&] {
      while (!moved.load())
        std::this_thread::yield();
      sched_getaffinity(0, sizeof afterwards, &afterwards);
    });
    StartAwayFrom(thread, core);
    moved.store(true);
    thread.join();
    EXPECT_TRUE(CPU_EQUAL(&afterwards, &allowed)) << "core " << core;
  }
}
#endif

}  // namespace
}  // namespace vadivu
