// vadivu-cli check: how many solutions each puzzle has (none, one, more than one), or the first
// conflict of its givens.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/puzzle_input.h"
#include "solver/solution_counter.h"

namespace vadivu::cli {

void RegisterCheckCommand(CLI::App& app, int& exitCode) {
  struct Options {
    bool json = false;
    std::vector<std::string> puzzles;
  };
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
  cmd->add_option("puzzles", options->puzzles, "puzzle strings, or - for standard input")
      ->required();
  cmd->callback([options, &exitCode] {
    // Standard input is read line by line through the C++ stream alone, without stdio's lock
    // and put-back per character: a batch of many puzzles is read several times faster.
    std::ios::sync_with_stdio(false);
    bool badInput = false;
    bool allProper = true;
    std::string out;
    for (const PuzzleInput& input : ReadPuzzles(options->puzzles, std::cin)) {
      if (!input.error.empty()) {
        ReportBadPuzzle(input);
        badInput = true;
        continue;
      }
      const SolutionTally tally = CountSolutions(input.puzzle, 2);
      allProper = allProper && tally.solutions == 1;
      if (options->json) {
        nlohmann::ordered_json j;
        j["puzzle"] = input.puzzle;
        j["solutions"] = tally.solutions;
        j["conflict"] = tally.conflict ? nlohmann::ordered_json(SolutionTallyText(tally))
                                       : nlohmann::ordered_json(nullptr);
        out += j.dump();
      } else {
        out += SolutionTallyText(tally);
      }
      out += '\n';
      if (out.size() >= 1 << 16) {
        std::cout << out;
        out.clear();
      }
    }
    std::cout << out << std::flush;
    exitCode = badInput ? 2 : allProper ? 0 : 1;
  });
}

}  // namespace vadivu::cli
