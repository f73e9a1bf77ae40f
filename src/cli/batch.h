// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Running the items of a batch command (solve, grade, generate, check) on the ordered worker
// pool: every item is worked on by one worker, whose program state is its own, and the results
// are printed in input order as soon as they and every earlier one are ready.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ordered_pool.h"

namespace vadivu::cli {

// What the work on one item prints, and how it went.
struct BatchResult {
  std::string out;   // for standard output
  std::string err;   // for standard error: whole lines
  int exitCode = 0;  // 0 done, 1 not solved or not found, 2 bad input
};

// The work on one item, given the number (0 to workers - 1) of the worker that runs it;
// workers never run two items at once.
using BatchWork = std::function<BatchResult(int worker)>;

// Adds --jobs N (default: every core of the machine).
void AddJobsOption(CLI::App* cmd, int& jobs);

// Prints the results of a batch run on `workers` workers (see core/ordered_pool.h). Into a file
// or a pipe, the results' texts are gathered as they are, without copying, and written in
// blocks of about a megabyte; on a terminal each is shown as it comes.
class BatchRun {
 public:
  explicit BatchRun(int workers);

  // Runs the work next() hands out (an empty function at the end) and prints each result in
  // the order next() handed them out. Returns the command's exit code: the highest of the
  // items', or 2 when standard output could not be written (the reason is then on standard
  // error).
  int Run(const std::function<BatchWork()>& next);

  // For the reader, before a read that would wait for input: prints every result of the items
  // read so far and flushes standard output.
  void CatchUp();
  // Set once the batch ends early (standard output failed): a reader waiting for input gives up.
  const std::atomic<bool>& Stopping() const { return pool_.Stopping(); }

 private:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
  static constexpr std::size_t kBlockTexts = 1024;

  bool Print(BatchResult result);
  // Writes the gathered texts; false when standard output failed.
  bool WriteGathered();

  OrderedPool<BatchWork, BatchResult> pool_;
  const bool gather_;
  std::vector<std::string> gathered_;
  std::size_t gatheredBytes_ = 0;
  int exitCode_ = 0;
  bool outputFailed_ = false;
};

// The seed of item `index` of a seeded batch: item 0 uses the seed itself, so a run of one
// item is the same whatever the batch; every other item gets its own seed, made from the
// seed and its index, so a batch comes out the same on any number of workers.
std::uint32_t ItemSeed(std::uint32_t seed, std::uint64_t index);

}  // namespace vadivu::cli
