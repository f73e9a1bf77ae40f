// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli generate: new puzzles of a level, each made as the puzzle supply makes one.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/creation_options.h"
#include "cli/output.h"
#include "cli/worker_engine.h"
#include "core/escape.h"
#include "creation/supply.h"

namespace vadivu::cli {

// Makes the requested number of puzzles of one level, spread over the workers. The callback
// prepares one engine per worker, checks the level, then lets BatchRun draw work from a lambda
// that numbers the puzzles from 0. Each piece of work runs make on the engine of whichever worker
// takes it. With a seed, that engine is seeded anew from the puzzle's number, so its random
// numbers do not depend on how the work was shared out.
void RegisterGenerateCommand(CLI::App& app, int& exitCode) {
  struct Options {
    std::string level;
    int size = 9;
    std::uint64_t count = 1;
    std::optional<std::uint32_t> seed;
    bool json = false;
    bool allowMultiple = false;
    int jobs = 0;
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
  AddCountOption(cmd, options->count);
  AddSeedOption(cmd, options->seed);
  AddAllowMultipleOption(cmd, options->allowMultiple);
  cmd->add_flag("--json", options->json, "print one JSON object per puzzle with the key puzzle");
  AddJobsOption(cmd, options->jobs);
  cmd->callback([options, &exitCode] {
    const int workers = WorkerCount(options->jobs);
    // No seed is passed at this point because make seeds for each puzzle. The size option counts
    // cells along the grid, while the solver wants the box side: 9 becomes 3, 16 becomes 4.
    WorkerEngines engines(workers, [&options](Engine& engine) {
      StartProgram(engine, std::nullopt);
      UseBoxSide(engine.solver, BoxSideOfGridSide(options->size));
      engine.creator.allowMultipleSolutions = options->allowMultiple;
    });
    // An unknown level ends the command with code 2 before any puzzle is made. The text is escaped
    // so that control bytes in the argument do not reach the terminal.
    const std::optional<Level> level = ParseLevel(options->level);
    if (!level) {
      Complain("--level " + EscapeControlBytes(options->level) + ": not a level (" + kLevelHelp +
               ")");
      exitCode = 2;
      return;
    }
    const auto make = [&](int worker, std::uint64_t index) {
      WorkerEngine& w = engines[worker];
      Engine& engine = w.engine;
      if (options->seed) engine.random.Seed(ItemSeed(*options->seed, index));
      const std::string puzzle =
          MakeNewPuzzle(engine.messages, engine.solver, engine.random, engine.creator, *level);
      BatchResult result;
      result.out =
          options->json ? nlohmann::ordered_json{{"puzzle", puzzle}}.dump() + '\n' : puzzle + '\n';
      result.err = w.TakeMessages();
      return result;
    };
    std::uint64_t next = 0;
    // The index is copied when work is handed out, since next may have moved on by the time a
    // worker runs it. With a count of 2 the lambda gives out 0 and 1, then an empty BatchWork,
    // which ends the run.
    exitCode = BatchRun(workers).Run([&]() -> BatchWork {
      if (next == options->count) return {};
      return [&make, index = next++](int worker) { return make(worker, index); };
    });
  });
}

}  // namespace vadivu::cli
