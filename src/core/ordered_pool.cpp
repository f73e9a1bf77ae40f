// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ordered_pool.h"

#include <cmath>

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

std::size_t ChunkSizer::Next() const {
  if (!measured_) return 1;
  const double items = static_cast<double>(kChunkWork.count()) / std::max(1.0, nanosecondsPerItem_);
  if (items >= static_cast<double>(kMaxChunkItems)) return kMaxChunkItems;
  return std::max<std::size_t>(1, static_cast<std::size_t>(items));
}

}  // namespace vadivu
