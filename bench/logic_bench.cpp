// SPDX-License-Identifier: GPL-3.0-or-later
// The logic tutor: the explained path of a hard 9 x 9 puzzle that needs chains, and the staged
// hint in a grid where the classic methods are stuck.
#include <benchmark/benchmark.h>

#include <string>

#include "logic/explained_path.h"
#include "logic/tutor_hint.h"
#include "solver/solve_driver.h"
#include "support/puzzle_corpus.h"

namespace {

using namespace vadivu;

bool UsesChains(const ExplainedPath& path) {
  for (const LogicStep& step : path.steps) {
    if (step.technique.find("Chain") != std::string::npos) return true;
  }
  return false;
}

// The first puzzle of the hard corpus whose explained path needs a chain.
std::string ChainPuzzle(SolverState& s) {
  for (const std::string& puzzle : test::ReadPuzzleFile("9x9-hard.txt")) {
    InitGrid(s, 3);
    if (UsesChains(ExplainPuzzle(s, puzzle, FindOptions{.knownUnique = true}))) return puzzle;
  }
  return {};
}

void ExplainHardPuzzle(benchmark::State& state) {
  SolverState s;
  const std::string puzzle = ChainPuzzle(s);
  if (puzzle.empty()) {
    state.SkipWithError("no puzzle needs chains");
    return;
  }
  std::size_t steps = 0;
  for (auto _ : state) {
    const ExplainedPath path = ExplainPuzzle(s, puzzle, FindOptions{.knownUnique = true});
    steps = path.steps.size();
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(ExplainHardPuzzle)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void StagedHintWhenStuck(benchmark::State& state) {
  SolverState s;
  const std::string puzzle = ChainPuzzle(s);
  if (puzzle.empty()) {
    state.SkipWithError("no puzzle needs chains");
    return;
  }
  // The grid where the classic methods stall: its decided cells as the player's entries.
  LoadGivens(s, puzzle);
  SolvePuzzle(s, SolveOptions{.text = false});
  std::string stuck;
  for (int cell = 1; cell <= s.Geo().cellCount; ++cell) {
    const CandidateSet c = s.candidates[static_cast<std::size_t>(cell)];
    stuck += c.IsSingle() ? s.Geo().SymbolChar(c.First()) : '0';
  }
  for (auto _ : state) {
    LoadGivens(s, stuck);
    const std::optional<TutorHint> hint = FindTutorHint(s, FindOptions{.knownUnique = true});
    benchmark::DoNotOptimize(hint);
  }
}
BENCHMARK(StagedHintWhenStuck)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
