// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli solve: solves each puzzle the way the Solve button does.
#include <memory>
#include <vector>

#include "cli/commands.h"
#include "cli/puzzle_batch.h"
#include "cli/solver_json.h"
#include "cli/worker_engine.h"
#include "solver/proved_unique.h"
#include "solver/solution_counter.h"
#include "solver/solve_driver.h"

namespace vadivu::cli {

// Sets up the solve subcommand, whose callback runs the puzzles as a batch. RunPuzzleBatch answers
// bad puzzles itself and passes good ones to the solve lambda, which works on the engine of the
// worker it is given and returns output, messages and exit code as one result. The lambda refers
// to locals of the callback, which stay alive because the batch runs inside it.
void RegisterSolveCommand(CLI::App& app, int& exitCode) {
  struct Options {
    bool guess = false;
    bool log = false;
    bool json = false;
    int jobs = 0;
    bool steps = false;
    std::vector<std::string> puzzles;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd =
      app.add_subcommand("solve",
                         "Solve each puzzle and print its grid (decided cells, 0 elsewhere).\n"
                         "Exit code 0 when all are solved, 1 when some are not, 2 on bad input.");
  cmd->add_flag("--guess", options->guess, "allow single guesses when no technique applies");
  cmd->add_flag("--log", options->log, "print the step log after each grid");
  CLI::Option* json = cmd->add_flag("--json", options->json, "print one JSON object per puzzle");
  cmd->add_flag("--steps", options->steps,
                "with --json: add the typed steps of each solve, each with its own log lines")
      ->needs(json);
  AddJobsOption(cmd, options->jobs);
  cmd->add_option("puzzles", options->puzzles, kPuzzleArgumentsHelp)->required();
  cmd->callback([options, &exitCode] {
    const int workers = WorkerCount(options->jobs);
    // The same count sizes the engines and the batch, so that each worker number has its engine.
    WorkerEngines engines(workers);
    // JSON output turns the solver's text on even without --log.
    const SolveOptions solveOptions{.useGuessing = options->guess,
                                    .text = options->log || options->json,
                                    .keepSteps = options->steps};
    const auto solve = [&](int worker, const PuzzleInput& input, std::uint64_t) {
      WorkerEngine& w = engines[worker];
      SolverState& s = w.engine.solver;
      // A worker's state is reused from puzzle to puzzle. The grid is set up again only when the
      // size changes or no candidates exist yet, so mixed 9 x 9 and 16 x 16 input works too.
      if (s.Geo().boxSide != input.boxSide || s.candidates.empty()) {
        InitGrid(s, input.boxSide);
      }
      LoadGivens(s, input.puzzle);
      const bool solved = SolvePuzzle(s, solveOptions);
      BatchResult result;
      if (options->json) {
        // A solve that proved its grid the only solution spares the exact count its search.
        const int solutions = SolveProvedUnique(s, solved, input.puzzle)
                                  ? 1
                                  : CountSolutions(input.puzzle, 2).solutions;
        AppendSolveResultJson(result.out, s, solved, solutions, options->steps);
        result.out += '\n';
      } else {
        result.out.reserve(static_cast<std::size_t>(s.Geo().cellCount) + s.statusText.size() + 2);
        result.out = DecidedGrid(s);
        result.out += '\n';
        if (options->log) {
          result.out += s.statusText;
          result.out += '\n';
        }
      }
      // The messages travel with the result, so they stay with the puzzle that caused them.
      result.err = w.TakeMessages();
      // With --json no such line is written, as the solved flag goes into the object; the exit
      // code is 1 either way.
      if (!solved && !options->json) result.err += "vadivu-cli: " + input.label + ": not solved\n";
      result.exitCode = solved ? 0 : 1;
      return result;
    };
    exitCode = RunPuzzleBatch(options->puzzles, workers, solve);
  });
}

}  // namespace vadivu::cli
