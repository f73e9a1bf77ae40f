// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli explain: the logical path of each puzzle, the classic methods first and the
// advanced techniques where they stall, never a guess.
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/commands.h"
#include "cli/puzzle_batch.h"
#include "cli/worker_engine.h"
#include "logic/explained_path.h"
#include "solver/solution_counter.h"

namespace vadivu::cli {
namespace {

// Works through each puzzle by logic alone and prints the steps taken. The callback creates one
// engine per worker; the explain lambda picks the engine of its worker, readies the grid, finds
// out whether the solution is unique and lets ExplainPuzzle build the path. That path becomes
// numbered lines or, through PathJson and CandidatesJson, one JSON object. Engines are reused from
// puzzle to puzzle, so a task may touch only the one at its own worker index.
nlohmann::json CandidatesJson(const Geometry& g, const std::vector<CellSymbol>& list) {
  nlohmann::json out = nlohmann::json::array();
  // The symbol is wrapped in a one-character string because nlohmann::json would store a plain
  // char as a number.
  for (const CellSymbol& c : list)
    out.push_back(
        {{"cell", g.CellName(c.cell)}, {"symbol", std::string(1, g.SymbolChar(c.symbol))}});
  return out;
}

std::string PathJson(const Geometry& g, const std::string& puzzle, const ExplainedPath& path) {
  // This json type sorts its keys, so the object prints as grid, puzzle, solved, steps whatever
  // the order of the assignments below.
  nlohmann::json j;
  j["puzzle"] = puzzle;
  j["solved"] = path.solved;
  j["grid"] = path.grid;
  // Made an array up front, so a path without steps prints [] and not null or a missing key.
  j["steps"] = nlohmann::json::array();
  for (const LogicStep& step : path.steps) {
    nlohmann::json cells = nlohmann::json::array();
    for (const int cell : step.cells)
      cells.push_back(g.CellName(cell));
    j["steps"].push_back({{"technique", step.technique},
                          {"cells", cells},
                          {"placements", CandidatesJson(g, step.placements)},
                          {"eliminations", CandidatesJson(g, step.eliminations)},
                          {"text", step.text}});
  }
  return j.dump();
}

}  // namespace

// Where nothing applies any more, the path says so.
inline constexpr char kStuckLine[] = "No technique applies here; stopped without guessing.";

void RegisterExplainCommand(CLI::App& app, int& exitCode) {
  struct Options {
    bool json = false;
    int jobs = 0;
    std::vector<std::string> puzzles;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "explain",
      "Explain each puzzle step by step without guessing: the classic methods first, advanced\n"
      "techniques (fish, wings, colouring, uniqueness, chains, forcing chains) where they stall.\n"
      "One numbered line per step. Exit code 0 when all are solved, 1 when some are not, 2 on\n"
      "bad input.");
  cmd->add_flag("--json", options->json,
                "print one JSON object per puzzle: {\"puzzle\", \"solved\", \"grid\", \"steps\":\n"
                "[{\"technique\", \"cells\", \"placements\", \"eliminations\", \"text\"}]}");
  AddJobsOption(cmd, options->jobs);
  cmd->add_option("puzzles", options->puzzles, kPuzzleArgumentsHelp)->required();
  cmd->callback([options, &exitCode] {
    const int workers = WorkerCount(options->jobs);
    // Must be sized with the same worker count that RunPuzzleBatch gets, since the lambda uses the
    // worker number as an index.
    WorkerEngines engines(workers);
    const auto explain = [&](int worker, const PuzzleInput& input, std::uint64_t) {
      WorkerEngine& w = engines[worker];
      SolverState& s = w.engine.solver;
      // The grid is set up again only on first use or when the size changes: two 9 x 9 puzzles in
      // a row on one worker share the setup, a 16 x 16 one after them does not.
      if (s.Geo().boxSide != input.boxSide || s.candidates.empty()) InitGrid(s, input.boxSide);
      // The uniqueness techniques need a puzzle known to have one solution.
      const FindOptions find{.knownUnique = CountSolutions(input.puzzle, 2).solutions == 1};
      const ExplainedPath path = ExplainPuzzle(s, input.puzzle, find);
      BatchResult result;
      if (options->json) {
        result.out = PathJson(s.Geo(), input.puzzle, path) + '\n';
      } else {
        for (std::size_t i = 0; i < path.steps.size(); ++i) {
          result.out += std::to_string(i + 1) + ". " + path.steps[i].technique + ": " +
                        path.steps[i].text + '\n';
        }
        // JSON needs no such line, as its "solved" key already says false.
        if (!path.solved) result.out += std::string(kStuckLine) + '\n';
      }
      // Messages of the engine are taken first, so the "not solved" line is added after them and
      // not overwritten.
      result.err = w.TakeMessages();
      if (!path.solved && !options->json)
        result.err += "vadivu-cli: " + input.label + ": not solved\n";
      result.exitCode = path.solved ? 0 : 1;
      return result;
    };
    exitCode = RunPuzzleBatch(options->puzzles, workers, explain);
  });
}

}  // namespace vadivu::cli
