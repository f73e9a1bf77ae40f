#include "cli/creation_options.h"

#include <algorithm>
#include <cctype>

#include "creation/book.h"

namespace vadivu::cli {

void AddSeedOption(CLI::App* cmd, std::optional<std::uint32_t>& seed) {
  cmd->add_option("--seed", seed, "seed of the random source (0-4294967295); repeats a run");
}

void AddSizeOption(CLI::App* cmd, int& size) {
  cmd->add_option("--size", size, "grid size: 9 (9 x 9, default) or 16 (16 x 16)")
      ->check(CLI::IsMember({9, 16}));
}

void AddAllowMultipleOption(CLI::App* cmd, bool& allowMultiple) {
  cmd->add_flag("--allow-multiple", allowMultiple,
                "keep made puzzles whatever their number of solutions (the making loop without "
                "the uniqueness test: a seed repeats such a run), and count every stored puzzle");
}

void StartProgram(Program& program, const std::optional<std::uint32_t>& seed) {
  InitCreator(program.Creator);
  if (seed) program.Random.Seed(*seed);
}

void UseGridSize(SolverState& s, int gridSize) {
  if (s.GridSize == gridSize && s.CellCount != 0) return;
  s.GridSize = gridSize;
  InitGrid(s);
  ClearSolverState(s);
}

std::optional<int> ParseLevel(const CreatorState& c, const std::string& text) {
  if (text.size() == 1 && text[0] >= '0' && text[0] <= '6') return text[0] - '0';
  auto lower = [](std::string v) {
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return v;
  };
  for (int level = 0; level < kLevelCount; ++level) {
    if (lower(c.LevelNames[static_cast<std::size_t>(level)]) == lower(text)) return level;
  }
  return std::nullopt;
}

}  // namespace vadivu::cli
