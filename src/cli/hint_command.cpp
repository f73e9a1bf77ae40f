// vadivu-cli hint: the hint the Hint button would give, with the question answered Yes.
#include <iostream>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/puzzle_input.h"
#include "solver/hints.h"
#include "solver/solution_counter.h"
#include "ui/headless_window_system.h"
#include "ui/program.h"

namespace vadivu::cli {

void RegisterHintCommand(CLI::App& app, int& exitCode) {
  struct Options {
    bool json = false;
    std::string puzzle;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "hint",
      "Print the hint for a puzzle: its sentence, then the cell number (three digits)\n"
      "followed by the symbol. Exit code 0 with a hint, 1 without, 2 on bad input.");
  cmd->add_flag("--json", options->json,
                "print {\"hint\": ..., \"HintText\": ..., \"solutions\": 0, 1 or 2}");
  cmd->add_option("puzzle", options->puzzle, "puzzle string")->required();
  cmd->callback([options, &exitCode] {
    const PuzzleInput input = CheckPuzzle("puzzle 1", options->puzzle);
    if (!input.error.empty()) {
      ReportBadPuzzle(input);
      exitCode = 2;
      return;
    }
    HeadlessWindowSystem windows(std::cerr, kAnswerYes);
    windows.SetQuiet(true);  // the question and its answer are the output itself
    Program program(windows);
    SolverState& s = program.Solver;
    s.GridSize = input.gridSize;
    InitGrid(s);
    LoadGivens(s, input.puzzle);
    const std::string hint = FindHint(s);
    if (options->json) {
      nlohmann::json j;
      j["hint"] = hint;
      j["HintText"] = hint.empty() ? std::string() : s.HintText;
      j["solutions"] = CountSolutions(input.puzzle, 2).solutions;
      std::cout << j.dump() << '\n';
    } else if (!hint.empty()) {
      std::cout << s.HintText << '\n' << hint << '\n';
    } else {
      std::cerr << "vadivu-cli: I'm sorry, but i dont have any hints\n";
    }
    exitCode = hint.empty() ? 1 : 0;
  });
}

}  // namespace vadivu::cli
