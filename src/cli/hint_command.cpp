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
  cmd->add_option("puzzle", options->puzzle, kOnePuzzleHelp)->required();
  cmd->callback([options, &exitCode] {
    const std::optional<PuzzleInput> only = ReadOnePuzzle("hint", options->puzzle);
    if (!only) {
      exitCode = 2;
      return;
    }
    const PuzzleInput& input = *only;
    HeadlessWindowSystem windows(std::cerr, kAnswerYes);
    windows.SetQuiet(true);  // the question and its answer are the output itself
    Program program(windows);
    SolverState& s = program.Solver;
    s.GridSize = input.gridSize;
    InitGrid(s);
    LoadGivens(s, input.puzzle);
    // The question "Put number in place ?" is answered Yes: the hint is the output itself.
    const std::optional<Hint> hint = FindHint(s);
    if (options->json) {
      nlohmann::json j;
      j["hint"] = hint ? HintCode(*hint) : std::string();
      j["HintText"] = hint ? hint->Sentence : std::string();
      j["solutions"] = CountSolutions(input.puzzle, 2).solutions;
      std::cout << j.dump() << '\n';
    } else if (hint) {
      std::cout << hint->Sentence << '\n' << HintCode(*hint) << '\n';
    } else {
      std::cerr << "vadivu-cli: I'm sorry, but i dont have any hints\n";
    }
    exitCode = hint ? 0 : 1;
  });
}

}  // namespace vadivu::cli
