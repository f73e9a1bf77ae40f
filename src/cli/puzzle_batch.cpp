#include "cli/puzzle_batch.h"

#include <atomic>

#include "cli/output.h"

namespace vadivu::cli {

int RunPuzzleBatch(const std::vector<std::string>& args, int workers, const PuzzleWork& work) {
  std::atomic<bool> cancel{false};
  PuzzleSource source(args);
  if (workers > 1) {
    source.SetCancel(&cancel);
  } else {
    source.SetBeforeWait([] { FlushOutput(); });  // show each result before waiting for input
  }
  std::uint64_t index = 0;
  const auto next = [&]() -> BatchWork {
    std::optional<PuzzleInput> input = source.Next();
    if (!input) return {};
    const std::uint64_t item = index++;
    return [&work, input = std::move(*input), item](int worker) {
      if (!input.error.empty()) {
        return BatchResult{"", BadPuzzleLine(input), 2};
      }
      return work(worker, input, item);
    };
  };
  return RunBatch(workers, next, cancel);
}

}  // namespace vadivu::cli
