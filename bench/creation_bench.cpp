// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the creation module: ten-trial gradings, the generator per level and grid size
// (median and worst of a run of seeded calls), and filling an empty book.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "creation/book.h"
#include "creation/generator.h"
#include "creation/grading.h"
#include "creation/supply.h"
#include "forms/headless_window_system.h"
#include "forms/program.h"
#include "solver/solution_counter.h"
#include "support/puzzle_corpus.h"

namespace {

struct QuietProgram {
  std::ostringstream sink;
  vadivu::HeadlessWindowSystem windows{sink};
  vadivu::Program program{windows};
  explicit QuietProgram(int gridSize, std::uint32_t seed = 1) {
    windows.SetQuiet(true);
    vadivu::InitCreator(program.creator);
    program.random.Seed(seed);
    vadivu::test::StartEmptyGrid(program.solver, gridSize);
  }
};

// Ten-trial gradings (mode 2) over a fixture file; the last trial's log text is built when
// logText is set, as it is in the desktop program.
void GradeTenTrials(benchmark::State& state, const std::string& file, int gridSize, bool logText) {
  const std::vector<std::string> puzzles = vadivu::test::ReadPuzzleFile(file);
  QuietProgram p(gridSize);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vadivu::GradePuzzle(p.program.solver, p.program.random, puzzles[i],
                                                 vadivu::GradingMode::TenTrials, logText));
    i = (i + 1) % puzzles.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(GradeTenTrials, mixed9x9, "9x9-mixed.txt", 3, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GradeTenTrials, mixed9x9_log, "9x9-mixed.txt", 3, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GradeTenTrials, hard9x9, "9x9-hard.txt", 3, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GradeTenTrials, grid16x16, "16x16.txt", 4, false)->Unit(benchmark::kMillisecond);

// GeneratePuzzle for one level: a run of seeded calls, with the median and the worst call.
void Generate(benchmark::State& state) {
  const int gridSize = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const int calls = gridSize == 3 ? 40 : 5;
  for (auto _ : state) {
    std::vector<double> ms;
    for (int call = 0; call < calls; ++call) {
      QuietProgram p(gridSize, static_cast<std::uint32_t>(1000 + call));
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(vadivu::GeneratePuzzle(
          p.program.windows, p.program.solver, p.program.random, vadivu::LevelOfNumber(level)));
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
  }
}
BENCHMARK(Generate)
    ->ArgsProduct({{3}, {0, 1, 2, 3, 4, 5, 6}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Generate)
    ->ArgsProduct({{4}, {0, 1, 2, 3, 4, 5, 6}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// CPU time of this thread in milliseconds, so other work on a shared machine does not count.
double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// MakeNewPuzzle for one level, the making loop that keeps only puzzles with one solution: a run
// of seeded calls, with the median and the worst call in thread CPU time, and how many results
// have not exactly one solution (always 0).
void MakeProper(benchmark::State& state) {
  const int gridSize = static_cast<int>(state.range(0));
  const int level = static_cast<int>(state.range(1));
  const int calls = static_cast<int>(state.range(2));
  for (auto _ : state) {
    std::vector<double> ms;
    int improper = 0;
    QuietProgram p(gridSize, static_cast<std::uint32_t>(2026 + level));
    for (int call = 0; call < calls; ++call) {
      const double start = ThreadMilliseconds();
      const std::string puzzle =
          vadivu::MakeNewPuzzle(p.program.windows, p.program.solver, p.program.random,
                                p.program.creator, vadivu::LevelOfNumber(level));
      ms.push_back(ThreadMilliseconds() - start);
      if (!vadivu::HasOneSolution(puzzle)) ++improper;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["improper"] = improper;
  }
}
BENCHMARK(MakeProper)
    ->ArgsProduct({{3}, {0, 1, 2, 3, 4, 5, 6}, {100}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MakeProper)
    ->ArgsProduct({{4}, {0, 1, 2, 3, 4, 5, 6}, {5}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// CreateBook for 9 x 9 from an empty book in a temporary folder.
void CreateBook9x9(benchmark::State& state) {
  for (auto _ : state) {
    std::string folder = (std::filesystem::temp_directory_path() / "vadivu-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
      state.SkipWithError("no temporary folder");
      return;
    }
    QuietProgram p(3, static_cast<std::uint32_t>(state.range(0)));
    p.program.creator.bookPath = folder + "/Vadivubook.sbk";
    vadivu::CreateBook(p.program.windows, p.program.solver, p.program.random, p.program.creator);
    std::filesystem::remove_all(folder);
  }
}
BENCHMARK(CreateBook9x9)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
