// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/tutor_hint.h"

#include <algorithm>

#include "logic/toolkit.h"
#include "solver/solve_driver.h"

namespace vadivu {
namespace {

// "an X-Wing", "a Skyscraper"
std::string WithArticle(const std::string& name) {
  const bool vowel = std::string_view("AEIOUX").find(name.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + name;
}

}  // namespace

std::vector<HintStage> AdvancedStages(const Geometry& g, const LogicStep& step) {
  using namespace logic;
  std::string where = "Look for " + WithArticle(step.Technique);
  if (step.Symbol >= 0) where += " on " + SymbolText(g, step.Symbol);
  std::vector<std::string> units;
  for (const UnitRef& unit : step.Units)
    units.push_back(UnitWords(unit));
  if (!units.empty()) where += " in " + JoinWords(units);
  const std::string unit = step.Units.empty() ? std::string() : UnitWords(step.Units[0]);

  // The pattern's candidates, cell by cell: "row 3 column 4 (2, 5)".
  std::vector<std::string> parts;
  std::vector<int> cells;
  for (const CellSymbol& c : step.Pattern) {
    if (std::find(cells.begin(), cells.end(), c.Cell) == cells.end()) cells.push_back(c.Cell);
  }
  for (const int cell : cells) {
    std::vector<std::string> symbols;
    for (const CellSymbol& c : step.Pattern) {
      if (c.Cell == cell) symbols.push_back(SymbolText(g, c.Symbol));
    }
    std::string joined;
    for (const std::string& s : symbols)
      joined += (joined.empty() ? "" : ", ") + s;
    parts.push_back(CellPhrase(g, cell) + " (" + joined + ")");
  }
  std::vector<int> results;
  for (const CellSymbol& c : step.Placements)
    results.push_back(c.Cell);
  for (const CellSymbol& c : step.Eliminations) {
    if (std::find(results.begin(), results.end(), c.Cell) == results.end())
      results.push_back(c.Cell);
  }
  return {{where + ".", unit, {}},
          {"The " + step.Technique + " is made of " + JoinWords(parts) + ".", unit, step.Cells},
          {step.Text, unit, results}};
}

std::optional<TutorHint> FindTutorHint(SolverState& s, const FindOptions& options) {
  // The grid the classic search starts from, kept: it leaves its own grid behind.
  const std::vector<CandidateSet> loaded = s.Candidates;
  if (std::optional<StagedHint> staged = FindHintStages(s)) {
    return TutorHint{std::move(staged->Stages), std::move(staged->Struck), staged->Hint, {}};
  }
  const bool solved = SolvePuzzle(s, SolveOptions{.UseGuessing = false, .Text = false});
  std::optional<LogicStep> step;
  if (!solved) step = FindAdvancedStep(Board{s.Geo(), s.Candidates}, options);
  s.Candidates = loaded;
  if (!step) return std::nullopt;
  TutorHint hint;
  hint.Stages = AdvancedStages(s.Geo(), *step);
  hint.Struck.resize(hint.Stages.size());
  for (const CellSymbol& e : step->Eliminations)
    hint.Struck.back().push_back({e.Cell, CandidateSet::Single(e.Symbol)});
  hint.Advanced = std::move(step);
  return hint;
}

}  // namespace vadivu
