// vadivu-cli generate: new puzzles of a level, each made as the puzzle supply makes one.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/creation_options.h"
#include "creation/supply.h"
#include "ui/headless_window_system.h"

namespace vadivu::cli {

void RegisterGenerateCommand(CLI::App& app, int& exitCode) {
  struct Options {
    std::string level;
    int size = 9;
    int count = 1;
    std::optional<std::uint32_t> seed;
    bool json = false;
    bool allowMultiple = false;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd =
      app.add_subcommand("generate",
                         "Make new puzzles of a level: the generator again and again until a "
                         "puzzle has exactly one solution and a ten-trial grading agrees with "
                         "the level. Printed as made (neither relabelled nor scrambled).\nExit "
                         "code 0, or 2 on bad input.");
  cmd->add_option("--level", options->level, kLevelHelp)->required();
  AddSizeOption(cmd, options->size);
  cmd->add_option("--count", options->count, "number of puzzles (default 1)")
      ->check(CLI::PositiveNumber);
  AddSeedOption(cmd, options->seed);
  AddAllowMultipleOption(cmd, options->allowMultiple);
  cmd->add_flag("--json", options->json, "print one JSON object per puzzle with the key puzzle");
  cmd->callback([options, &exitCode] {
    HeadlessWindowSystem windows(std::cerr);
    Program program(windows);
    StartProgram(program, options->seed);
    const std::optional<int> level = ParseLevel(program.Creator, options->level);
    if (!level) {
      std::cerr << "vadivu-cli: --level " << options->level << ": not a level (" << kLevelHelp
                << ")\n";
      exitCode = 2;
      return;
    }
    program.Creator.AllowMultipleSolutions = options->allowMultiple;
    SolverState& s = program.Solver;
    UseGridSize(s, options->size == 16 ? 4 : 3);
    s.LogText = false;  // no step log is printed
    for (int i = 0; i < options->count; ++i) {
      const std::string puzzle = MakeNewPuzzle(s, program.Random, program.Creator, *level);
      if (options->json) {
        std::cout << nlohmann::ordered_json{{"puzzle", puzzle}}.dump() << '\n';
      } else {
        std::cout << puzzle << '\n';
      }
      std::cout.flush();
    }
    exitCode = 0;
  });
}

}  // namespace vadivu::cli
