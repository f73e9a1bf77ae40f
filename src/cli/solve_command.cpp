// vadivu-cli solve: solves each puzzle the way the Solve button does.
#include <iostream>

#include "cli/commands.h"
#include "cli/puzzle_input.h"
#include "cli/solver_json.h"
#include "solver/solution_counter.h"
#include "solver/solve_driver.h"
#include "ui/headless_window_system.h"
#include "ui/program.h"

namespace vadivu::cli {

void RegisterSolveCommand(CLI::App& app, int& exitCode) {
  struct Options {
    bool guess = false;
    bool log = false;
    bool json = false;
    std::vector<std::string> puzzles;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd =
      app.add_subcommand("solve",
                         "Solve each puzzle and print its grid (decided cells, 0 elsewhere).\n"
                         "Exit code 0 when all are solved, 1 when some are not, 2 on bad input.");
  cmd->add_flag("--guess", options->guess, "allow single guesses when no technique applies");
  cmd->add_flag("--log", options->log, "print the step log after each grid");
  cmd->add_flag("--json", options->json, "print one JSON object per puzzle");
  cmd->add_option("puzzles", options->puzzles, "puzzle strings, or - for standard input")
      ->required();
  cmd->callback([options, &exitCode] {
    HeadlessWindowSystem windows(std::cerr);
    Program program(windows);
    SolverState& s = program.Solver;
    s.UseGuessing = options->guess;
    s.LogText = options->log || options->json;
    bool badInput = false;
    bool allSolved = true;
    for (const PuzzleInput& input : ReadPuzzles(options->puzzles, std::cin)) {
      if (!input.error.empty()) {
        ReportBadPuzzle(input);
        badInput = true;
        continue;
      }
      if (s.GridSize != input.gridSize || s.CellCount == 0) {
        s.GridSize = input.gridSize;
        InitGrid(s);
      }
      LoadGivens(s, input.puzzle);
      const bool solved = SolvePuzzle(s, true);
      allSolved = allSolved && solved;
      if (options->json) {
        nlohmann::json j = SolveResultJson(s, solved);
        j["solutions"] = CountSolutions(input.puzzle, 2).solutions;
        std::cout << j.dump() << '\n';
      } else {
        std::cout << DecidedGrid(s) << '\n';
        if (options->log) std::cout << s.StatusText << '\n';
        if (!solved) std::cerr << "vadivu-cli: " << input.label << ": not solved\n";
      }
    }
    exitCode = badInput ? 2 : allSolved ? 0 : 1;
  });
}

}  // namespace vadivu::cli
