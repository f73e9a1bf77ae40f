// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one worker pool of every batch job (the CLI's batch commands, making puzzles): items are
// read on the calling thread, handed to the workers in chunks of about two milliseconds of
// work, and their results come back to the calling thread in input order.
//
// - A chunk is sized from the cost per item measured so far, so the hand-over (a thread wake-up,
//   some microseconds of system time) stays small beside the work; one item at a time when
//   nothing has been measured yet or items are slow.
// - Only a few chunks per worker are held at once (kChunksPerWorker), so an endless input runs
//   in bounded memory; the calling thread reads ahead only as far as the threads need a spare
//   chunk each (kSparePerThread), so the items it holds stay few and warm in the cache.
// - A worker or the calling thread that runs out of work spins a little (kSpinWait) before it
//   sleeps: on a virtual machine, waking a sleeping core can take milliseconds.
// - A batch starts on the calling thread with no threads at all, and stays there when it ends
//   within a millisecond or so of work or has one worker: a single puzzle or a small batch pays
//   nothing for threads. Past that, the calling thread works too whenever it would wait, so N
//   workers are N - 1 threads and the calling thread.
// - CatchUp(), called by the reader before a read that would wait for input, hands out what has
//   been read and delivers every result, so output keeps up with input that pauses.
// - A stop (the job's own request, or the receiver refusing a result) ends the job at the next
//   item; nothing is delivered after it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace vadivu {

// The number of workers for a request: the number itself, or one per core when it is 0.
int WorkerCount(int requested);

// Spins until `value` differs from `seen` or the time is `until`; true when it changed.
bool SpinWhileUnchanged(const std::atomic<std::uint64_t>& value, std::uint64_t seen,
                        std::chrono::steady_clock::time_point until);

// The core the calling thread runs on, or -1 where that cannot be told.
int CurrentCore();
// Moves a new thread to another core than `core` if there is one it may run on, leaving it free
// to move later. A new thread starts on its creator's core, and a busy core keeps it for
// several milliseconds while another core idles (on a virtual machine, an idle core may look
// busy to the kernel); a thread that works beside the calling thread starts elsewhere.
void StartAwayFrom(std::thread& thread, int core);

// The size of the next chunk: about kChunkWork of work at the cost per item measured so far,
// 1 to kMaxChunkItems items; 1 before anything has been measured.
class ChunkSizer {
 public:
  static constexpr std::chrono::nanoseconds kChunkWork = std::chrono::milliseconds(2);
  static constexpr std::size_t kMaxChunkItems = 1024;

  void Measured(std::size_t items, std::chrono::nanoseconds elapsed);
  std::size_t Next() const;

 private:
  double nanosecondsPerItem_ = 0;
  bool measured_ = false;
};

struct PoolOptions {
  int workers = 1;
  // Start on the calling thread, and start threads only when the batch goes on past
  // kInlineWork with more than one worker; the calling thread then stays worker 0, working on
  // chunks whenever it would otherwise wait for results. Off where the calling thread has to
  // stay responsive (a window's event loop): then every worker is a thread of its own.
  bool inlineStart = true;
  // Asked on the calling thread between results and while it waits; true stops the job.
  std::function<bool()> stopRequested;
  // Called on the calling thread every waitStep while it waits for a result.
  std::function<void()> whileWaiting;
  std::chrono::milliseconds waitStep{30};
};

enum class PoolEnd { Finished, Stopped };

template <class Item, class Result>
class OrderedPool {
 public:
  // The work on one item, on the worker numbered 0..workers-1 (the calling thread is worker 0
  // with inlineStart); a worker runs one item at a time.
  using Work = std::function<Result(int worker, Item& item)>;
  // Takes one result, in input order, on the calling thread; false ends the job.
  using Deliver = std::function<bool(Result result)>;
  // The next item, or nothing at the end; runs on the calling thread.
  using Next = std::function<std::optional<Item>()>;

  static constexpr std::chrono::nanoseconds kInlineWork = std::chrono::milliseconds(1);
  // Chunks held at once per worker, handed out or finished: enough that one slow item does not
  // leave the other workers idle while the results after it wait for it.
  static constexpr std::size_t kChunksPerWorker = 8;
  // Chunks handed out and not yet taken that the calling thread leaves for each thread before
  // it takes one itself, so that a thread finishing its chunk finds the next one waiting.
  static constexpr std::size_t kSparePerThread = 2;
  static constexpr std::chrono::nanoseconds kSpinWait = std::chrono::microseconds(500);

  OrderedPool(PoolOptions options, Work work, Deliver deliver)
      : options_(std::move(options)),
        work_(std::move(work)),
        deliver_(std::move(deliver)),
        maxChunks_(kChunksPerWorker * static_cast<std::size_t>(std::max(1, options_.workers))),
        spareChunks_(kSparePerThread *
                     static_cast<std::size_t>(std::max(1, options_.workers - 1))) {}
  ~OrderedPool() { JoinWorkers(); }
  OrderedPool(const OrderedPool&) = delete;
  OrderedPool& operator=(const OrderedPool&) = delete;

  // Reads every item with next(), works on it and delivers its result. Stopped when the stop
  // request or the receiver ended the job early.
  PoolEnd Run(const Next& next) {
    if (options_.inlineStart && RunInline(next)) return Ended();
    StartWorkers();
    target_ = Sizer().Next();
    while (!stop_) {
      std::optional<Item> item = next();
      if (!item || stop_) break;
      if (!current_) {
        current_ = std::make_unique<Chunk>();
        current_->items.reserve(target_);
      }
      current_->items.push_back(std::move(*item));
      if (current_->items.size() >= target_) {
        Dispatch();
        DeliverDone(false);
        target_ = Sizer().Next();
      }
    }
    if (!stop_) {
      Dispatch();
      DeliverDone(true);
    }
    JoinWorkers();
    return Ended();
  }

  // On the calling thread, from inside next(): hands out the items read so far and delivers
  // every result, waiting for the work still running.
  void CatchUp() {
    if (!threaded_ || stop_) return;
    Dispatch();
    DeliverDone(true);
  }

  // Ends the job at the next item; called on the calling thread.
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
      Changed();
    }
    workReady_.notify_all();
  }

  // Set once the job stops; long work can look at it to end early.
  const std::atomic<bool>& Stopping() const { return stop_; }

 private:
  struct Chunk {
    std::vector<Item> items;
    std::vector<Result> results;
    bool done = false;
  };

  PoolEnd Ended() const { return stop_ ? PoolEnd::Stopped : PoolEnd::Finished; }

  bool StopAsked() {
    if (!stop_ && options_.stopRequested && options_.stopRequested()) Stop();
    return stop_;
  }

  ChunkSizer Sizer() {
    const std::lock_guard lock(mutex_);
    return sizer_;
  }

  // Works on the items on the calling thread; true when the batch has ended (or stopped)
  // there, false when it is to go on with threads.
  bool RunInline(const Next& next) {
    std::chrono::nanoseconds spent{0};
    for (;;) {
      if (StopAsked()) return true;
      if (options_.workers > 1 && spent >= kInlineWork) return false;
      std::optional<Item> item = next();
      if (!item) return true;
      const auto start = std::chrono::steady_clock::now();
      Result result = work_(0, *item);
      const std::chrono::nanoseconds took = std::chrono::steady_clock::now() - start;
      spent += took;
      sizer_.Measured(1, took);
      if (StopAsked()) return true;
      if (!deliver_(std::move(result))) {
        Stop();
        return true;
      }
    }
  }

  void StartWorkers() {
    threaded_ = true;
    const int callingCore = CurrentCore();
    // A calling thread that may work is worker 0; the threads are the others.
    for (int w = options_.inlineStart ? 1 : 0; w < options_.workers; ++w) {
      threads_.emplace_back([this, w] { WorkerLoop(w); });
      if (options_.inlineStart) StartAwayFrom(threads_.back(), callingCore);
    }
  }

  void JoinWorkers() {
    if (threads_.empty()) return;
    {
      const std::lock_guard lock(mutex_);
      finishing_ = true;
      Changed();
    }
    workReady_.notify_all();
    for (std::thread& t : threads_)
      t.join();
    threads_.clear();
  }

  // Hands the chunk being filled to the workers.
  void Dispatch() {
    if (!current_ || current_->items.empty()) return;
    // Made here, the results' room comes from the calling thread's heap, where it is freed.
    current_->results.reserve(current_->items.size());
    {
      const std::lock_guard lock(mutex_);
      chunks_.push_back(std::move(current_));
      Changed();
    }
    workReady_.notify_one();
  }

  // Delivers the results of the finished chunks at the front. With `all`, works on or waits for
  // every chunk handed out until all are delivered; otherwise returns as soon as the calling
  // thread is to read on: the threads have their spare chunks and fewer than maxChunks_ are
  // held.
  void DeliverDone(bool all) {
    std::unique_lock lock(mutex_);
    for (;;) {
      while (!chunks_.empty() && chunks_.front()->done) {
        std::unique_ptr<Chunk> chunk = std::move(chunks_.front());
        chunks_.pop_front();
        ++firstChunk_;
        lock.unlock();
        for (Result& result : chunk->results) {
          if (StopAsked()) return;
          if (!deliver_(std::move(result))) {
            Stop();
            return;
          }
        }
        lock.lock();
      }
      if (stop_ || chunks_.empty()) return;
      const bool full = chunks_.size() >= maxChunks_;
      // A calling thread that may work takes a chunk itself once the threads have their spares,
      // and rather than wait: with one thread fewer, the threads never outnumber the cores.
      if (options_.inlineStart) {
        const std::size_t untaken = Untaken();
        if (untaken > spareChunks_ || ((all || full) && untaken > 0)) {
          WorkOnNextChunk(lock, 0);
          continue;
        }
      }
      if (!all && !full) return;
      const auto frontDone = [&] { return chunks_.front()->done || stop_; };
      if (SpinUntilChanged(lock, frontDone)) continue;
      if (!options_.whileWaiting) {
        resultReady_.wait(lock, frontDone);
        continue;
      }
      if (!resultReady_.wait_for(lock, options_.waitStep, frontDone)) {
        lock.unlock();
        options_.whileWaiting();
        const bool stopped = StopAsked();
        lock.lock();
        if (stopped) return;
      }
    }
  }

  // Spins for up to kSpinWait, with the lock released, until something changes and `ready`
  // holds; true when it does. The lock is held again on return.
  template <class Ready>
  bool SpinUntilChanged(std::unique_lock<std::mutex>& lock, const Ready& ready) {
    const auto until = std::chrono::steady_clock::now() + kSpinWait;
    for (;;) {
      const std::uint64_t seen = changes_.load(std::memory_order_relaxed);
      lock.unlock();
      const bool changed = SpinWhileUnchanged(changes_, seen, until);
      lock.lock();
      if (ready()) return true;
      if (!changed) return false;
    }
  }

  // Chunks handed out that no worker has taken yet; called with the lock held.
  std::size_t Untaken() const { return firstChunk_ + chunks_.size() - taken_; }

  // Counts a change the waiting threads may be waiting for; called with the lock held.
  void Changed() { changes_.fetch_add(1, std::memory_order_relaxed); }

  void WorkerLoop(int worker) {
    std::unique_lock lock(mutex_);
    const auto ready = [&] { return stop_ || finishing_ || Untaken() > 0; };
    for (;;) {
      if (!ready() && !SpinUntilChanged(lock, ready)) workReady_.wait(lock, ready);
      if (stop_) return;
      if (Untaken() == 0) return;  // finishing, nothing left
      WorkOnNextChunk(lock, worker);
    }
  }

  // Takes the next chunk no one has taken and works on it, with the lock released meanwhile.
  void WorkOnNextChunk(std::unique_lock<std::mutex>& lock, int worker) {
    Chunk& chunk = *chunks_[taken_++ - firstChunk_];
    lock.unlock();
    const auto start = std::chrono::steady_clock::now();
    for (Item& item : chunk.items) {
      if (stop_.load(std::memory_order_relaxed)) break;
      chunk.results.push_back(work_(worker, item));
    }
    const std::chrono::nanoseconds took = std::chrono::steady_clock::now() - start;
    // The items stay until the calling thread delivers the chunk and frees them there: memory
    // is cheapest to free on the thread that allocated it.
    lock.lock();
    sizer_.Measured(chunk.results.size(), took);
    chunk.done = true;
    Changed();
    if (&chunk == chunks_.front().get()) resultReady_.notify_one();
  }

  const PoolOptions options_;
  const Work work_;
  const Deliver deliver_;
  const std::size_t maxChunks_;    // chunks held at once, handed out or finished
  const std::size_t spareChunks_;  // chunks left untaken for the threads (inline start)

  std::unique_ptr<Chunk> current_;  // being filled by the calling thread
  std::size_t target_ = 1;
  bool threaded_ = false;
  std::vector<std::thread> threads_;

  std::mutex mutex_;
  std::condition_variable workReady_;          // workers wait for a chunk
  std::condition_variable resultReady_;        // the calling thread waits for the oldest chunk
  std::deque<std::unique_ptr<Chunk>> chunks_;  // handed out, oldest first
  std::size_t firstChunk_ = 0;                 // number of chunks_.front()
  std::size_t taken_ = 0;                      // number of the next chunk no worker has taken
  ChunkSizer sizer_;
  bool finishing_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<std::uint64_t> changes_{0};  // counts every change a waiter may wait for
};

}  // namespace vadivu
