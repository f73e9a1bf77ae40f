// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli check: how many solutions each puzzle has (none, one, more than one), or the first
// conflict of its givens.
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/puzzle_batch.h"
#include "solver/solution_counter.h"

namespace vadivu::cli {

// Adds the check subcommand, whose callback hands the puzzle arguments to RunPuzzleBatch once
// parsing is done. For each puzzle the check lambda counts solutions, turns the tally into a
// sentence or a JSON object and sets an exit code of its own. What RunPuzzleBatch returns becomes
// the exit code of the process.
void RegisterCheckCommand(CLI::App& app, int& exitCode) {
  struct Options {
    bool json = false;
    int jobs = 0;
    std::vector<std::string> puzzles;
  };
  // CLI11 writes into these fields after this function has returned; the copy of the shared
  // pointer held by the callback keeps them alive.
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "check",
      "Count the solutions of each puzzle (up to two) and print one line: \"one solution\", "
      "\"no solution\", \"more than one solution (cell [D5] can be 3 or 7)\", or the first "
      "conflict of the givens, such as \"row 1 holds 9 twice\".\nExit code 0 when every "
      "puzzle has exactly one solution, 1 otherwise, 2 on bad input.");
  cmd->add_flag("--json", options->json,
                "print one JSON object per puzzle: puzzle, solutions (0, 1, or 2 for two or "
                "more), conflict (text or null)");
  AddJobsOption(cmd, options->jobs);
  cmd->add_option("puzzles", options->puzzles, kPuzzleArgumentsHelp)->required();
  cmd->callback([options, &exitCode] {
    const auto check = [&](int, const PuzzleInput& input, std::uint64_t) {
      // A limit of 2 is enough to tell none, one and several apart, so 2 stands for two or more.
      const SolutionTally tally = CountSolutions(input.puzzle, 2);
      BatchResult result;
      if (options->json) {
        nlohmann::ordered_json j;
        j["puzzle"] = input.puzzle;
        j["solutions"] = tally.solutions;
        // Both branches are made ordered_json so that the conditional has one type; without a
        // conflict the key is still there, as null.
        j["conflict"] = tally.conflict ? nlohmann::ordered_json(SolutionTallyText(tally))
                                       : nlohmann::ordered_json(nullptr);
        result.out = j.dump() + '\n';
      } else {
        result.out = SolutionTallyText(tally) + '\n';
      }
      result.exitCode = tally.solutions == 1 ? 0 : 1;
      return result;
    };
    exitCode = RunPuzzleBatch(options->puzzles, WorkerCount(options->jobs), check);
  });
}

}  // namespace vadivu::cli
