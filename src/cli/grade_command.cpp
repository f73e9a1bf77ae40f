// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli grade: the level of each puzzle, graded as the program grades it.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/commands.h"
#include "cli/creation_options.h"
#include "cli/puzzle_batch.h"
#include "cli/worker_engine.h"
#include "creation/grading.h"
#include "solver/solution_counter.h"

namespace vadivu::cli {

// Grades each puzzle of a batch on the engine of the worker that takes it. The grade lambda seeds
// the random source if asked, fits the grid to the puzzle, calls GradePuzzle and prints the level
// as a name or, in JSON, as a number with details. Those details are read back from the solver
// state that GradePuzzle worked on, so nothing may reuse that state in between.
void RegisterGradeCommand(CLI::App& app, int& exitCode) {
  struct Options {
    int mode = 2;
    std::optional<std::uint32_t> seed;
    bool json = false;
    int jobs = 0;
    std::vector<std::string> puzzles;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "grade",
      "Grade each puzzle and print its level name.\n"
      "Mode 0 and 2 average ten solves of randomly transformed copies, mode 1 takes "
      "one.\nExit code 0, or 2 on bad input.");
  AddModeOption(cmd, options->mode);
  AddSeedOption(cmd, options->seed);
  cmd->add_flag("--json", options->json,
                "print one JSON object per puzzle: level, MethodsUsed and DifficultyScore of "
                "the last trial, and solutions (0, 1, or 2 for two or more)");
  AddJobsOption(cmd, options->jobs);
  cmd->add_option("puzzles", options->puzzles, kPuzzleArgumentsHelp)->required();
  cmd->callback([options, &exitCode] {
    const int workers = WorkerCount(options->jobs);
    WorkerEngines engines(workers, [](Engine& e) { StartProgram(e, std::nullopt); });
    const auto grade = [&](int worker, const PuzzleInput& input, std::uint64_t index) {
      WorkerEngine& w = engines[worker];
      Engine& engine = w.engine;
      SolverState& s = engine.solver;
      // Seeding per puzzle and not per engine keeps the random trials of a puzzle the same
      // whichever worker grades it and whatever that worker graded before.
      if (options->seed) engine.random.Seed(ItemSeed(*options->seed, index));
      // Has to come before grading, because the engine may still hold the grid size of the
      // previous puzzle.
      UseBoxSide(s, input.boxSide);
      const int level = LevelNumber(
          GradePuzzle(s, engine.random, input.puzzle, GradingModeOf(options->mode), false));
      BatchResult result;
      if (options->json) {
        nlohmann::ordered_json j;
        j["level"] = level;
        // These two describe the last trial only, whereas in modes 0 and 2 the level comes from
        // ten trials, so they need not match it exactly.
        j["MethodsUsed"] = s.methodsUsed;
        j["DifficultyScore"] = s.difficultyScore;
        // Counted from the puzzle text and only for JSON, so plain output does not pay for the
        // search.
        j["solutions"] = CountSolutions(input.puzzle, 2).solutions;
        result.out = j.dump() + '\n';
      } else {
        result.out = LevelName(level) + '\n';
      }
      result.err = w.TakeMessages();
      return result;
    };
    exitCode = RunPuzzleBatch(options->puzzles, workers, grade);
  });
}

}  // namespace vadivu::cli
