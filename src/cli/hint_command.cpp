// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli hint: the hint the Hint button would give, with the question answered Yes.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "cli/output.h"
#include "cli/puzzle_input.h"
#include "logic/tutor_hint.h"
#include "solver/entry_review.h"
#include "solver/hints.h"
#include "solver/solution_counter.h"

namespace vadivu::cli {
namespace {

// hint --stages: the entries checked first (a wrong entry or a grid without solution is the
// one stage), else the staged hint, which carries on with an advanced technique where the
// classic methods stall. Returns the exit code: 0 with stages, 1 without.
int PrintStages(SolverState& s, const std::string& original, const std::string& grid, bool json) {
  // The review comes before any technique, since a hint built on a wrong entry would mislead. When
  // it yields a stage, hint and advanced stay empty.
  const EntryReview review = ReviewEntries(original, grid);
  std::vector<HintStage> stages;
  std::optional<Hint> hint;
  std::optional<LogicStep> advanced;
  if (review.stage) {
    stages.push_back(*review.stage);
  } else {
    // The uniqueness techniques need a puzzle known to have one solution.
    const std::string& handedOut = original.empty() ? grid : original;
    // Entries add constraints, so a half-filled grid can have one solution although the puzzle
    // handed out has two. The count is therefore taken on the original when there is one, and on
    // the grid itself otherwise.
    const FindOptions find{.knownUnique = CountSolutions(handedOut, 2).solutions == 1};
    // Works on s, which the caller must already have loaded with the same grid. No result leaves
    // stages empty, and that alone decides the apology and the return value of 1.
    if (std::optional<TutorHint> tutor = FindTutorHint(s, find)) {
      stages = std::move(tutor->stages);
      hint = tutor->hint;
      advanced = std::move(tutor->advanced);
    }
  }
  const Geometry& g = s.Geo();
  // In JSON the object is printed even when there are no stages; "stages" is then [] and only the
  // exit code reports the lack of a hint.
  if (json) {
    nlohmann::json j;
    j["stages"] = nlohmann::json::array();
    for (const HintStage& stage : stages) {
      nlohmann::json cells = nlohmann::json::array();
      for (const int cell : stage.cells)
        cells.push_back(g.CellName(cell));
      // A stage without a unit gets null, which is what a default-made json value holds.
      j["stages"].push_back(
          {{"text", stage.text},
           {"unit", stage.unit.empty() ? nlohmann::json() : nlohmann::json(stage.unit)},
           {"cells", cells}});
    }
    j["mistakes"] = nlohmann::json::array();
    for (const int cell : review.mistakes)
      j["mistakes"].push_back(g.CellName(cell));
    // Without a classic hint both keys hold an empty string, also when an advanced step was found;
    // that step is told by the keys added below.
    j["hint"] = hint ? HintCode(*hint) : std::string();
    j["HintText"] = hint ? hint->sentence : std::string();
    // These keys are left out altogether for other hints, so a reader of the JSON can test for
    // "technique".
    if (advanced) {
      // What applying the advanced step means: its placements, or its eliminations.
      const auto list = [&g](const std::vector<CellSymbol>& cells) {
        nlohmann::json out = nlohmann::json::array();
        for (const CellSymbol& c : cells)
          out.push_back(
              {{"cell", g.CellName(c.cell)}, {"symbol", std::string(1, g.SymbolChar(c.symbol))}});
        return out;
      };
      j["technique"] = advanced->technique;
      j["placements"] = list(advanced->placements);
      j["eliminations"] = list(advanced->eliminations);
    }
    std::cout << j.dump() << '\n';
  } else if (stages.empty()) {
    std::cerr << "vadivu-cli: I'm sorry, but i dont have any hints\n";
  } else {
    for (const HintStage& stage : stages)
      std::cout << stage.text << '\n';
  }
  return stages.empty() ? 1 : 0;
}

}  // namespace

// Handles a single puzzle on a solver state of its own, without the workers of the batch commands.
// The callback reads and compares all input first, giving code 2 on the first problem, and only
// then loads the grid. From there --stages goes through PrintStages, while the plain form asks
// FindHint directly.
void RegisterHintCommand(CLI::App& app, int& exitCode) {
  struct Options {
    bool json = false;
    bool stages = false;
    std::string original;
    std::string puzzle;
  };
  auto options = std::make_shared<Options>();
  CLI::App* cmd = app.add_subcommand(
      "hint",
      "Print the hint for a puzzle: its sentence, then the cell number (three digits)\n"
      "followed by the symbol. Exit code 0 with a hint, 1 without, 2 on bad input.");
  cmd->add_flag("--json", options->json,
                "print {\"hint\": ..., \"HintText\": ..., \"solutions\": 0, 1 or 2}");
  // The option is kept so that --original can require it below: CLI11 then refuses --original
  // without --stages while parsing.
  CLI::Option* stages = cmd->add_flag(
      "--stages", options->stages,
      "tell the hint in stages, one a line: where to look, the cell(s), then the hint sentence;\n"
      "where the classic methods stall, the next advanced step (pattern, then what it places or\n"
      "removes); a wrong entry or a grid without solution comes first instead. With --json:\n"
      "{\"stages\": [{\"text\", \"unit\", \"cells\"}], \"mistakes\", \"hint\", \"HintText\"}, and\n"
      "for an advanced step \"technique\", \"placements\" and \"eliminations\"");
  cmd->add_option("--original", options->original,
                  "with --stages: the puzzle as handed out, whose only solution the entries of\n"
                  "the grid are checked against")
      ->needs(stages);
  cmd->add_option("puzzle", options->puzzle, kOnePuzzleHelp)->required();
  cmd->callback([options, &exitCode] {
    const std::optional<PuzzleInput> only = ReadOnePuzzle("hint", options->puzzle);
    if (!only) {
      exitCode = 2;
      return;
    }
    const PuzzleInput& input = *only;
    std::optional<PuzzleInput> original;
    // Empty text counts as no original at all, so the optional stays empty and the size test is
    // skipped.
    if (!options->original.empty()) {
      original = ReadOnePuzzle("hint", options->original);
      if (!original) {
        exitCode = 2;
        return;
      }
      // Entries can only be compared cell by cell on grids of one size: a 9 x 9 puzzle has 81
      // cells, a 16 x 16 one 256.
      if (original->boxSide != input.boxSide) {
        Complain("hint: the original puzzle and the grid are of different sizes");
        exitCode = 2;
        return;
      }
    }
    SolverState s;
    // The size must be set before the givens are loaded, as a fresh state knows nothing of the
    // puzzle's box side.
    InitGrid(s, input.boxSide);
    LoadGivens(s, input.puzzle);
    if (options->stages) {
      // An empty string tells PrintStages that there is no original, and it then takes the grid as
      // the puzzle handed out.
      exitCode =
          PrintStages(s, original ? original->puzzle : std::string(), input.puzzle, options->json);
      return;
    }
    // The question "Put number in place ?" is answered Yes: the hint is the output itself.
    const std::optional<Hint> hint = FindHint(s);
    if (options->json) {
      nlohmann::json j;
      j["hint"] = hint ? HintCode(*hint) : std::string();
      j["HintText"] = hint ? hint->sentence : std::string();
      // The count concerns the grid as given and is independent of the hint, so it is present even
      // when "hint" is empty.
      j["solutions"] = CountSolutions(input.puzzle, 2).solutions;
      std::cout << j.dump() << '\n';
    } else if (hint) {
      std::cout << hint->sentence << '\n' << HintCode(*hint) << '\n';
    } else {
      // Goes to the error stream, so a script reading standard output gets nothing rather than a
      // sentence it might take for a hint.
      std::cerr << "vadivu-cli: I'm sorry, but i dont have any hints\n";
    }
    // JSON output follows the same rule: an object with an empty hint still ends with code 1.
    exitCode = hint ? 0 : 1;
  });
}

}  // namespace vadivu::cli
