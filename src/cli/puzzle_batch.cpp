// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/puzzle_batch.h"

namespace vadivu::cli {

int RunPuzzleBatch(const std::vector<std::string>& args, int workers, const PuzzleWork& work) {
  BatchRun run(workers);
  PuzzleSource source(args);
  // Every answer is printed before a read that would wait for input, and a reader waiting for
  // input gives up once the batch has ended early.
  source.SetBeforeWait([&run] { run.CatchUp(); });
  source.SetCancel(&run.Stopping());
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
  return run.Run(next);
}

}  // namespace vadivu::cli
