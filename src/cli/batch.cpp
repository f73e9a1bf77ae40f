// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <algorithm>
#include <cstdio>

#include "cli/option_checks.h"
#include "cli/output.h"

namespace vadivu::cli {
namespace {

// Every step can be undone (the multipliers are odd and unsigned arithmetic wraps), so two
// different inputs never give the same 64-bit result.
std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15u;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}

}  // namespace

void AddJobsOption(CLI::App* cmd, int& jobs) {
  cmd->add_option("--jobs", jobs,
                  "number of puzzles worked on at once (default, or 0: one per core); the "
                  "output is the same for every number")
      ->check(WholeNumberCheck("a number of jobs (1 to 1024, or 0 for one per core)", 0, 1024));
}

BatchRun::BatchRun(int workers)
    : pool_(
          PoolOptions{.workers = workers,
                      .inlineStart = true,
                      .stopRequested = {},
                      .whileWaiting = {},
                      .waitStep = {}},
          [](int worker, BatchWork& work) { return work(worker); },
          [this](BatchResult result) { return Print(std::move(result)); }),
      gather_(!OutputIsTerminal()) {}

bool BatchRun::Print(BatchResult result) {
  if (!result.out.empty()) {
    if (gather_) {
      gatheredBytes_ += result.out.size();
      gathered_.push_back(std::move(result.out));
      // Either limit sends the block out: 1,024 texts of 82 bytes come to only 83,968 bytes, so
      // short results are written by count long before a megabyte is gathered.
      if ((gatheredBytes_ >= kBlockBytes || gathered_.size() >= kBlockTexts) && !WriteGathered()) {
        return false;
      }
    } else if (!WriteOutput(result.out)) {
      outputFailed_ = true;
      return false;
    }
  }
  if (!result.err.empty()) std::fwrite(result.err.data(), 1, result.err.size(), stderr);
  exitCode_ = std::max(exitCode_, result.exitCode);
  return true;
}

bool BatchRun::WriteGathered() {
  const bool written = WriteOutputTexts(gathered_);
  gathered_.clear();
  gatheredBytes_ = 0;
  if (!written) outputFailed_ = true;
  return written;
}

int BatchRun::Run(const std::function<BatchWork()>& next) {
  pool_.Run([&next]() -> std::optional<BatchWork> {
    BatchWork work = next();
    if (!work) return std::nullopt;
    return work;
  });
  // After a failed write nothing more is tried; otherwise the last partial block goes out before
  // the flush. An output failure hides the items' own exit codes.
  if (outputFailed_ || !WriteGathered() || !FlushOutput()) return 2;
  return exitCode_;
}

// The pool catches up first, so the block written next holds those results too.
void BatchRun::CatchUp() {
  pool_.CatchUp();
  if (!WriteGathered() || !FlushOutput()) {
    outputFailed_ = true;
    pool_.Stop();
  }
}

// Mixing the seed before adding the index keeps nearby batches apart: with a plain sum, seed 5
// item 2 and seed 6 item 1 would both mix 7 and get the same item seed. The top 32 bits of the
// second mix are kept.
std::uint32_t ItemSeed(std::uint32_t seed, std::uint64_t index) {
  if (index == 0) return seed;
  return static_cast<std::uint32_t>(SplitMix64(SplitMix64(seed) + index) >> 32);
}

}  // namespace vadivu::cli
