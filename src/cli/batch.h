#pragma once
// Running the items of a batch command (solve, grade, generate, check) on several threads:
// every item is worked on by one worker, whose program state is its own, and the results are
// printed in input order as soon as they are ready. Only a window of items is held at once,
// so a batch of any length runs in bounded memory.
#include <CLI/CLI.hpp>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vadivu::cli {

// What the work on one item prints, and how it went.
struct BatchResult {
  std::string out;   // for standard output
  std::string err;   // for standard error: whole lines
  int exitCode = 0;  // 0 done, 1 not solved or not found, 2 bad input
};

// The work on one item, given the number (0 to jobs - 1) of the worker that runs it; workers
// never run two items at once.
using BatchWork = std::function<BatchResult(int worker)>;

// Adds --jobs N (default: every core of the machine).
void AddJobsOption(CLI::App* cmd, int& jobs);

// The number of workers for --jobs: the value, or every core when it is 0.
int WorkerCount(int jobs);

// Runs the work next() hands out (an empty function at the end) on `workers` threads and
// prints each result in the order next() handed them out. `cancel` is set when the batch
// stops early, so a reader waiting inside next() can give up. With one worker everything runs
// on the calling thread. Returns the command's exit code: the highest of the items', or 2
// when standard output could not be written (the reason is then on standard error).
int RunBatch(int workers, const std::function<BatchWork()>& next, std::atomic<bool>& cancel);

// The seed of item `index` of a seeded batch: item 0 uses the seed itself, so a run of one
// item is the same whatever the batch; every other item gets its own seed, made from the
// seed and its index, so a batch comes out the same on any number of workers.
std::uint32_t ItemSeed(std::uint32_t seed, std::uint64_t index);

}  // namespace vadivu::cli
