// SPDX-License-Identifier: GPL-3.0-or-later
// The complete solver as the Solve button runs it (ClearSolverState, SetGiven for every
// filled cell, SolvePuzzle), over the fixture corpora. Reports puzzles per second and the
// slowest single solve of the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "solver/solve_driver.h"
#include "support/puzzle_corpus.h"

namespace {

// CPU time of this thread in milliseconds: the slowest solve is measured on the CPU, so
// other work on a shared machine does not inflate it.
double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Arguments: log text on (1) or off (0), guessing on (1) or off (0).
void SolveCorpus(benchmark::State& state, const char* file) {
  const std::vector<std::string> puzzles = vadivu::test::ReadPuzzleFile(file);
  if (puzzles.empty()) {
    state.SkipWithError("no puzzles");
    return;
  }
  vadivu::SolverState s;
  const vadivu::SolveOptions options{.useGuessing = state.range(1) != 0,
                                     .text = state.range(0) != 0};
  std::size_t next = 0;
  std::int64_t solved = 0;
  double slowest = 0;
  for (auto _ : state) {
    const std::string& puzzle = puzzles[next];
    next = (next + 1) % puzzles.size();
    const double start = ThreadMilliseconds();
    vadivu::test::LoadPuzzle(s, puzzle);
    solved += vadivu::SolvePuzzle(s, options) ? 1 : 0;
    slowest = std::max(slowest, ThreadMilliseconds() - start);
    benchmark::DoNotOptimize(s.statusText.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["puzzles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["slowest_ms"] = slowest;
  state.counters["solved_share"] =
      static_cast<double>(solved) / static_cast<double>(state.iterations());
}

void BM_Mixed9x9(benchmark::State& state) {
  SolveCorpus(state, "9x9-mixed.txt");
}
void BM_Hard9x9(benchmark::State& state) {
  SolveCorpus(state, "9x9-hard.txt");
}
void BM_16x16(benchmark::State& state) {
  SolveCorpus(state, "16x16.txt");
}
void BM_16x16Forcing(benchmark::State& state) {
  SolveCorpus(state, "16x16-forcing.txt");
}

// text 0, guess 1 is `vadivu-cli solve --guess` (every grid finished, no step log); text 1,
// guess 1 adds the step log that --log and --json print.
BENCHMARK(BM_Mixed9x9)
    ->ArgNames({"text", "guess"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1});
BENCHMARK(BM_Hard9x9)->ArgNames({"text", "guess"})->Args({1, 0})->Args({1, 1})->Args({0, 1});
BENCHMARK(BM_16x16)->ArgNames({"text", "guess"})->Args({1, 0})->Args({0, 0});
BENCHMARK(BM_16x16Forcing)
    ->ArgNames({"text", "guess"})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
