// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ordered_pool.h"

#include <cmath>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace vadivu {

int WorkerCount(int requested) {
  if (requested > 0) return requested;
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ChunkSizer::Measured(std::size_t items, std::chrono::nanoseconds elapsed) {
  if (items == 0) return;
  const double perItem = static_cast<double>(elapsed.count()) / static_cast<double>(items);
  // Recent chunks weigh more: the cost of items can drift along a batch.
  nanosecondsPerItem_ = measured_ ? 0.7 * nanosecondsPerItem_ + 0.3 * perItem : perItem;
  measured_ = true;
}

int CurrentCore() {
#if defined(__linux__)
  return sched_getcpu();
#else
  return -1;
#endif
}

void StartAwayFrom(std::thread& thread, int core) {
#if defined(__linux__) && defined(__GLIBC__)
  if (core < 0 || core >= CPU_SETSIZE) return;
  const pthread_t handle = thread.native_handle();
  cpu_set_t allowed;
  if (pthread_getaffinity_np(handle, sizeof allowed, &allowed) != 0 || !CPU_ISSET(core, &allowed))
    return;
  cpu_set_t elsewhere = allowed;
  CPU_CLR(core, &elsewhere);
  if (CPU_COUNT(&elsewhere) == 0) return;
  // Narrowing the set moves the thread at once; widening it again does not move it back.
  if (pthread_setaffinity_np(handle, sizeof elsewhere, &elsewhere) == 0)
    pthread_setaffinity_np(handle, sizeof allowed, &allowed);
#else
  (void)thread;
  (void)core;
#endif
}

bool SpinWhileUnchanged(const std::atomic<std::uint64_t>& value, std::uint64_t seen,
                        std::chrono::steady_clock::time_point until) {
  for (;;) {
    // Looking at the clock costs more than a look at the value: check it now and then.
    for (int i = 0; i < 64; ++i) {
      if (value.load(std::memory_order_relaxed) != seen) return true;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    if (std::chrono::steady_clock::now() >= until) return false;
  }
}

std::size_t ChunkSizer::Next() const {
  if (!measured_) return 1;
  const double items = static_cast<double>(kChunkWork.count()) / std::max(1.0, nanosecondsPerItem_);
  if (items >= static_cast<double>(kMaxChunkItems)) return kMaxChunkItems;
  return std::max<std::size_t>(1, static_cast<std::size_t>(items));
}

}  // namespace vadivu
