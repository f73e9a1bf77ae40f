// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli scramble: one randomly transformed, equivalent copy of a puzzle.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/creation_options.h"
#include "cli/puzzle_input.h"
#include "creation/grading.h"
#include "engine/engine.h"
#include "engine/headless_messages.h"

namespace vadivu::cli {

// Sets up the scramble subcommand, whose callback reads one puzzle, scrambles it with an engine of
// its own and prints the result as plain text or JSON. The callback shares ownership of the
// options, which CLI11 fills after this function has returned, and it refers to exitCode, which
// must outlive the parsing.
void RegisterScrambleCommand(CLI::App& app, int& exitCode) {
  struct Options {
    std::optional<std::uint32_t> seed;
    bool json = false;
    std::string puzzle;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd =
      app.add_subcommand("scramble",
                         "Print a randomly transformed copy of the puzzle (40 random exchanges of "
                         "lines within a band or stack, or of whole bands or stacks).\n"
                         "Exit code 0, or 2 on bad input.");
  AddSeedOption(cmd, options->seed);
  cmd->add_flag("--json", options->json, "print a JSON object with the key puzzle");
  cmd->add_option("puzzle", options->puzzle, kOnePuzzleHelp)->required();
  cmd->callback([options, &exitCode] {
    const std::optional<PuzzleInput> only = ReadOnePuzzle("scramble", options->puzzle);
    // ReadOnePuzzle has already printed the reason, so only the exit code is left to set.
    if (!only) {
      exitCode = 2;
      return;
    }
    const PuzzleInput& input = *only;
    // Declared before the engine that is built on it, and so destroyed after it.
    HeadlessMessages messages(std::cerr);
    Engine engine(messages);
    StartProgram(engine, options->seed);
    // The solver gets the box side of this puzzle before the scrambling works on it.
    UseBoxSide(engine.solver, input.boxSide);
    const std::string scrambled = ScramblePuzzle(engine.solver, engine.random, input.puzzle);
    if (options->json) {
      std::cout << nlohmann::ordered_json{{"puzzle", scrambled}}.dump() << '\n';
    } else {
      std::cout << scrambled << '\n';
    }
    exitCode = 0;
  });
}

}  // namespace vadivu::cli
