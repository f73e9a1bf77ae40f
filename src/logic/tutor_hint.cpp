// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/tutor_hint.h"

#include <algorithm>

#include "logic/toolkit.h"
#include "solver/solve_driver.h"

namespace vadivu {
namespace {

// "an X-Wing", "a Skyscraper"
std::string WithArticle(const std::string& name) {
  // X is listed because its name is spoken "ex", as in "an XY-Chain". front() needs a non-empty
  // name, so the technique must be set beforehand.
  const bool vowel = std::string_view("AEIOUX").find(name.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + name;
}

}  // namespace

// Builds three stages that reveal more each time: where to look, with no cells given; the pattern
// and its cells; then the step's sentence with the cells it changes. The step must already have
// its technique and text, which FindWith fills in.
std::vector<HintStage> AdvancedStages(const Geometry& g, const LogicStep& step) {
  using namespace logic;
  std::string where = "Look for " + WithArticle(step.technique);
  if (step.symbol >= 0) where += " on " + SymbolText(g, step.symbol);
  std::vector<std::string> units;
  for (const UnitRef& unit : step.units)
    units.push_back(UnitWords(unit));
  if (!units.empty()) where += " in " + JoinWords(units);
  const std::string unit = step.units.empty() ? std::string() : UnitWords(step.units[0]);

  // The pattern's candidates, cell by cell: "row 3 column 4 (2, 5)".
  std::vector<std::string> parts;
  std::vector<int> cells;
  // A cell with two pattern candidates occurs twice here; collecting distinct cells first gives it
  // one entry, in order of first appearance.
  for (const CellSymbol& c : step.pattern) {
    if (std::find(cells.begin(), cells.end(), c.cell) == cells.end()) cells.push_back(c.cell);
  }
  for (const int cell : cells) {
    std::vector<std::string> symbols;
    for (const CellSymbol& c : step.pattern) {
      if (c.cell == cell) symbols.push_back(SymbolText(g, c.symbol));
    }
    std::string joined;
    for (const std::string& s : symbols)
      joined += (joined.empty() ? "" : ", ") + s;
    parts.push_back(CellPhrase(g, cell) + " (" + joined + ")");
  }
  std::vector<int> results;
  for (const CellSymbol& c : step.placements)
    results.push_back(c.cell);
  for (const CellSymbol& c : step.eliminations) {
    if (std::find(results.begin(), results.end(), c.cell) == results.end())
      results.push_back(c.cell);
  }
  return {{where + ".", unit, {}},
          {"The " + step.technique + " is made of " + JoinWords(parts) + ".", unit, step.cells},
          {step.text, unit, results}};
}

std::optional<TutorHint> FindTutorHint(SolverState& s, const FindOptions& options) {
  // The grid the classic search starts from, kept: it leaves its own grid behind.
  const std::vector<CandidateSet> loaded = s.candidates;
  // Classic methods take priority; a technique from the table is sought only when they offer no
  // hint.
  if (std::optional<StagedHint> staged = FindHintStages(s)) {
    return TutorHint{std::move(staged->stages), std::move(staged->struck), staged->hint, {}};
  }
  const bool solved = SolvePuzzle(s, SolveOptions{.useGuessing = false, .text = false});
  std::optional<LogicStep> step;
  if (!solved) step = FindAdvancedStep(Board{s.Geo(), s.candidates}, options);
  // Restored only after the search, because Board views s.candidates and does not copy it. The
  // step owns its lists and text, so it outlasts the change, and the grid is put back whether or
  // not a step was found.
  s.candidates = loaded;
  if (!step) return std::nullopt;
  TutorHint hint;
  hint.stages = AdvancedStages(s.Geo(), *step);
  // One list per stage, and only the last is filled, so the removals arrive with the result and
  // not earlier.
  hint.struck.resize(hint.stages.size());
  for (const CellSymbol& e : step->eliminations)
    hint.struck.back().push_back({e.cell, CandidateSet::Single(e.symbol)});
  // Moved last, since the stages and struck lists are built from the step.
  hint.advanced = std::move(step);
  return hint;
}

}  // namespace vadivu
