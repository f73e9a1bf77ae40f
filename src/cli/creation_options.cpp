// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/creation_options.h"

#include <algorithm>
#include <cctype>

#include "cli/option_checks.h"
#include "core/file_locations.h"
#include "creation/book.h"

namespace vadivu::cli {

// Gives the creation commands their common options and gets an engine ready for them. The Add
// functions bind an option to a variable of the caller, which must live until parsing is over, and
// those that take a value attach a check that refuses bad input during parsing. StartProgram and
// UseBoxSide then prepare the engine and its grid. Level text has no such check: callers run
// ParseLevel themselves and deal with an empty result.
void AddSeedOption(CLI::App* cmd, std::optional<std::uint32_t>& seed) {
  cmd->add_option("--seed", seed,
                  "seed of the random source (0-4294967295); repeats a run. In a batch, the "
                  "first puzzle uses the seed itself and every other one a seed made from it "
                  "and the puzzle's number")
      ->check(WholeNumberCheck("a seed (a whole number from 0 to 4294967295)", 0, UINT32_MAX));
}

void AddSizeOption(CLI::App* cmd, int& size) {
  cmd->add_option("--size", size, "grid size: 9 (9 x 9, default) or 16 (16 x 16)")
      ->check(OneOfCheck("a grid size (9 or 16)", {"9", "16"}));
}

void AddModeOption(CLI::App* cmd, int& mode) {
  cmd->add_option("--mode", mode, "grading mode: 0, 1 or 2 (default 2)")
      ->check(WholeNumberCheck("a grading mode (0, 1 or 2)", 0, 2));
}

void AddCountOption(CLI::App* cmd, std::uint64_t& count) {
  cmd->add_option("--count", count, "number of puzzles (default 1)")
      ->check(WholeNumberCheck("a number of puzzles (a whole number from 1 up)", 1, UINT64_MAX));
}

void AddAllowMultipleOption(CLI::App* cmd, bool& allowMultiple) {
  cmd->add_flag("--allow-multiple", allowMultiple,
                "keep made puzzles whatever their number of solutions (the making loop without "
                "the uniqueness test: a seed repeats such a run), and count every stored puzzle");
}

void StartProgram(Engine& engine, const std::optional<std::uint32_t>& seed) {
  // Only the book commands use the book; they prepare it (see StartBookProgram).
  InitCreator(engine.creator, DefaultBookLocation());
  // Without a seed the random source is left as it is; generate and grade pass none and seed it
  // again before each puzzle instead.
  if (seed) engine.random.Seed(*seed);
}

void UseBoxSide(SolverState& s, int boxSide) {
  // A matching box side alone does not prove that the grid was set up, hence the test for
  // candidates. The early return leaves the present contents in place.
  if (s.Geo().boxSide == boxSide && !s.candidates.empty()) return;
  InitGrid(s, boxSide);
  ClearSolverState(s);
}

std::optional<Level> ParseLevel(const std::string& text) {
  // "3" is taken as a number here, while "7" or "03" falls through to the names, matches none of
  // them and gives nothing.
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '6') return LevelOfNumber(text[0] - '0');
  auto lower = [](std::string v) {
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return v;
  };
  for (const Level level : kLevels) {
    if (lower(LevelName(level)) == lower(text)) return level;
  }
  return std::nullopt;
}

}  // namespace vadivu::cli
