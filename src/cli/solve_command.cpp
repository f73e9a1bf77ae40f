// vadivu-cli solve: solves each puzzle the way the Solve button does.
#include <memory>
#include <vector>

#include "cli/commands.h"
#include "cli/puzzle_batch.h"
#include "cli/solver_json.h"
#include "solver/solution_counter.h"
#include "cli/worker_program.h"
#include "solver/solve_driver.h"

namespace vadivu::cli {

void RegisterSolveCommand(CLI::App& app, int& exitCode) {
  struct Options {
    bool guess = false;
    bool log = false;
    bool json = false;
    int jobs = 0;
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
  AddJobsOption(cmd, options->jobs);
  cmd->add_option("puzzles", options->puzzles, kPuzzleArgumentsHelp)->required();
  cmd->callback([options, &exitCode] {
    const int workers = WorkerCount(options->jobs);
    std::vector<std::unique_ptr<WorkerProgram>> programs;
    for (int w = 0; w < workers; ++w) {
      programs.push_back(std::make_unique<WorkerProgram>());
      SolverState& s = programs.back()->program.Solver;
      s.UseGuessing = options->guess;
      s.LogText = options->log || options->json;
    }
    const auto solve = [&](int worker, const PuzzleInput& input, std::uint64_t) {
      WorkerProgram& w = *programs[static_cast<std::size_t>(worker)];
      SolverState& s = w.program.Solver;
      if (s.GridSize != input.gridSize || s.CellCount == 0) {
        s.GridSize = input.gridSize;
        InitGrid(s);
      }
      LoadGivens(s, input.puzzle);
      const bool solved = SolvePuzzle(s, true);
      BatchResult result;
      if (options->json) {
        nlohmann::json j = SolveResultJson(s, solved);
        j["solutions"] = CountSolutions(input.puzzle, 2).solutions;
        result.out = j.dump() + '\n';
      } else {
        result.out = DecidedGrid(s) + '\n';
        if (options->log) result.out += s.StatusText + '\n';
      }
      result.err = w.TakeMessages();
      if (!solved && !options->json) result.err += "vadivu-cli: " + input.label + ": not solved\n";
      result.exitCode = solved ? 0 : 1;
      return result;
    };
    exitCode = RunPuzzleBatch(options->puzzles, workers, solve);
  });
}

}  // namespace vadivu::cli
