// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the puzzle book on a large book: one Save in Book (ten-trial grading, one locked
// read, the duplicate look-up over every stored puzzle of the level, one atomic write) and one
// puzzle handed out by level, each on a book of 10,000 puzzles.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "creation/book.h"
#include "creation/grading.h"
#include "creation/supply.h"
#include "engine/book_commands.h"
#include "forms/book_puzzle_source.h"
#include "forms/headless_window_system.h"
#include "forms/program.h"
#include "support/puzzle_corpus.h"
#include "support/sample_puzzles.h"

namespace {

constexpr int kBookSize = 10000;

// A 9 x 9 program whose book holds kBookSize stored values in its Easy section, in a
// temporary folder removed afterwards.
struct LargeBook {
  std::ostringstream sink;
  vadivu::HeadlessWindowSystem windows{sink};
  vadivu::Program program{windows};
  std::string folder;

  LargeBook() {
    windows.SetQuiet(true);
    vadivu::InitCreator(program.creator);
    program.random.Seed(1);
    vadivu::test::StartEmptyGrid(program.solver, 3);
    folder = (std::filesystem::temp_directory_path() / "vadivu-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) folder.clear();
    program.creator.bookPath = folder + "/Vadivubook.sbk";
    std::mt19937 random(7);
    std::ofstream book(program.creator.bookPath, std::ios::binary);
    book << "[3Easy]\r\n";
    for (int key = 1; key <= kBookSize; ++key) {
      std::string value(81, 'x');
      for (char& ch : value) {
        const unsigned draw = random() % 20;
        if (draw < 9) ch = static_cast<char>('H' + draw);
      }
      book << key << '=' << value << "\r\n";
    }
  }
  ~LargeBook() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
};

// Each iteration saves another transformed copy of an easy puzzle (a new string, so it is
// stored, and the book grows by one).
void BookAdd(benchmark::State& state) {
  LargeBook b;
  vadivu::SolverState& s = b.program.solver;
  for (auto _ : state) {
    state.PauseTiming();
    std::string puzzle = vadivu::ScramblePuzzle(s, b.program.random, vadivu::test::kEasyPuzzle);
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        vadivu::SaveInBook(b.program.windows, s, b.program.random, b.program.creator, puzzle)
            .outcome);
  }
}
BENCHMARK(BookAdd)->Unit(benchmark::kMillisecond)->Iterations(50);

// A puzzle of the level from the book, relabelled and transformed, as `book get` hands it out.
void BookGet(benchmark::State& state) {
  LargeBook b;
  vadivu::SolverState& s = b.program.solver;
  for (auto _ : state) {
    const std::string puzzle = vadivu::PuzzleFromBook(b.program, vadivu::Level::Easy);
    benchmark::DoNotOptimize(vadivu::ScramblePuzzle(s, b.program.random, puzzle));
  }
}
BENCHMARK(BookGet)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
