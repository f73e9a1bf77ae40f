// SPDX-License-Identifier: GPL-3.0-or-later
// The solution counter over the fixture corpora, as the making loop and `vadivu-cli check` use
// it (counting up to two). Reports puzzles per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "solver/solution_counter.h"
#include "support/puzzle_corpus.h"

namespace {

void CountCorpus(benchmark::State& state, const char* file) {
  const std::vector<std::string> puzzles = vadivu::test::ReadPuzzleFile(file);
  if (puzzles.empty()) {
    state.SkipWithError("no puzzles");
    return;
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const vadivu::SolutionTally tally = vadivu::CountSolutions(puzzles[next], 2);
    benchmark::DoNotOptimize(tally.solutions);
    next = (next + 1) % puzzles.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["puzzles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CountMixed9x9(benchmark::State& state) {
  CountCorpus(state, "9x9-mixed.txt");
}
void BM_CountHard9x9(benchmark::State& state) {
  CountCorpus(state, "9x9-hard.txt");
}
void BM_Count16x16(benchmark::State& state) {
  CountCorpus(state, "16x16.txt");
}
// The empty grid: the search runs until its second solution.
void BM_CountEmpty9x9(benchmark::State& state) {
  const std::string empty(81, '0');
  for (auto _ : state)
    benchmark::DoNotOptimize(vadivu::CountSolutions(empty, 2).solutions);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_CountMixed9x9);
BENCHMARK(BM_CountHard9x9);
BENCHMARK(BM_Count16x16);
BENCHMARK(BM_CountEmpty9x9);

}  // namespace
