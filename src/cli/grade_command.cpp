// vadivu-cli grade: the level of each puzzle, graded as the program grades it.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/creation_options.h"
#include "cli/puzzle_input.h"
#include "creation/grading.h"
#include "solver/solution_counter.h"
#include "ui/headless_window_system.h"

namespace vadivu::cli {

void RegisterGradeCommand(CLI::App& app, int& exitCode) {
  struct Options {
    int mode = 2;
    std::optional<std::uint32_t> seed;
    bool json = false;
    std::vector<std::string> puzzles;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "grade",
      "Grade each puzzle and print its level name.\n"
      "Mode 0 and 2 average ten solves of randomly transformed copies, mode 1 takes "
      "one.\nExit code 0, or 2 on bad input.");
  cmd->add_option("--mode", options->mode, "grading mode: 0, 1 or 2 (default 2)")
      ->check(CLI::Range(0, 2));
  AddSeedOption(cmd, options->seed);
  cmd->add_flag("--json", options->json,
                "print one JSON object per puzzle: level, MethodsUsed and DifficultyScore of "
                "the last trial, and solutions (0, 1, or 2 for two or more)");
  cmd->add_option("puzzles", options->puzzles, "puzzle strings, or - for standard input")
      ->required();
  cmd->callback([options, &exitCode] {
    HeadlessWindowSystem windows(std::cerr);
    Program program(windows);
    StartProgram(program, options->seed);
    SolverState& s = program.Solver;
    s.LogText = false;  // the step log is not printed
    bool badInput = false;
    for (const PuzzleInput& input : ReadPuzzles(options->puzzles, std::cin)) {
      if (!input.error.empty()) {
        ReportBadPuzzle(input);
        badInput = true;
        continue;
      }
      UseGridSize(s, input.gridSize);
      const int level = GradePuzzle(s, program.Random, input.puzzle, options->mode);
      if (options->json) {
        nlohmann::ordered_json j;
        j["level"] = level;
        j["MethodsUsed"] = s.MethodsUsed;
        j["DifficultyScore"] = s.DifficultyScore;
        j["solutions"] = CountSolutions(input.puzzle, 2).solutions;
        std::cout << j.dump() << '\n';
      } else {
        std::cout << program.Creator.LevelNames[static_cast<std::size_t>(level)] << '\n';
      }
    }
    exitCode = badInput ? 2 : 0;
  });
}

}  // namespace vadivu::cli
