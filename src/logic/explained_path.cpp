// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/explained_path.h"

#include <algorithm>

#include "solver/placing.h"
#include "solver/solve_driver.h"
#include "solver/step_kinds.h"

namespace vadivu {
namespace {

// The step's own line of the step log, without the header or grid picture before it.
std::string LastLine(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  const std::size_t end = text.find_last_of('\n');
  return std::string(end == std::string_view::npos ? text : text.substr(end + 1));
}

// The classic steps kept in s.Steps, as logic steps, appended to the path.
void TakeClassicSteps(SolverState& s, std::vector<LogicStep>& out) {
  const Geometry& g = s.Geo();
  for (const LoggedStep& logged : s.Steps) {
    const Step& step = logged.Step;
    if (step.Kind == StepKind::Summary) continue;
    if (step.Kind == StepKind::SetCell) {
      const int cell = step.Cells[0];
      if (!s.Givens[static_cast<std::size_t>(cell)].empty()) continue;
      // The placement of the cell the step before decided or placed itself.
      if (!out.empty() && std::find(out.back().Placements.begin(), out.back().Placements.end(),
                                    CellSymbol{cell, step.Symbol}) != out.back().Placements.end())
        continue;
      if (!out.empty() && !out.back().Cells.empty() && out.back().Cells.front() == cell &&
          out.back().Placements.empty() && out.back().Weight == 0) {
        out.back().Placements.push_back({cell, step.Symbol});
        continue;
      }
    }
    LogicStep ls;
    ls.Technique = KindRow(step.Kind).Name;
    for (int i = 0; i < step.CellCount; ++i)
      ls.Cells.push_back(step.Cells[static_cast<std::size_t>(i)]);
    if (step.Kind == StepKind::SetCell) ls.Placements.push_back({step.Cells[0], step.Symbol});
    for (const CellSymbols& removed : logged.Removed) {
      for (const int symbol : removed.Symbols.Indexes())
        ls.Eliminations.push_back({removed.Cell, symbol});
    }
    if (step.HasUnit) ls.Units.push_back({step.Unit, step.UnitIndex});
    ls.Symbol = step.Symbol;
    ls.Text = LastLine(logged.Text);
    (void)g;
    out.push_back(std::move(ls));
  }
  s.Steps.clear();
}

constexpr SolveOptions kExplainOptions{.UseGuessing = false, .Text = true, .KeepSteps = true};

std::string GridOf(const SolverState& s) {
  const Geometry& g = s.Geo();
  std::string grid;
  for (int cell = 1; cell <= g.CellCount; ++cell) {
    const CandidateSet c = s.Candidates[static_cast<std::size_t>(cell)];
    grid += c.IsSingle() ? g.SymbolChar(c.First()) : '.';
  }
  return grid;
}

}  // namespace

void ApplyLogicStep(SolverState& s, const LogicStep& step) {
  std::vector<int> singles;
  for (const CellSymbol& e : step.Eliminations) {
    CandidateSet& c = s.Candidates[static_cast<std::size_t>(e.Cell)];
    if (c.IsSingle() || !c.Contains(e.Symbol)) continue;
    c.Remove(e.Symbol);
    if (c.IsSingle()) singles.push_back(e.Cell);
  }
  for (const CellSymbol& p : step.Placements) {
    CandidateSet& c = s.Candidates[static_cast<std::size_t>(p.Cell)];
    if (c.IsSingle()) continue;
    c = CandidateSet::Single(p.Symbol);
    singles.push_back(p.Cell);
  }
  s.CurrentMethod = Method::Placing;
  for (const int cell : singles) {
    // A cell placed by the cascade of an earlier one has nothing left to strike.
    if (s.Candidates[static_cast<std::size_t>(cell)].IsSingle()) PlaceValue(s, cell);
  }
}

ExplainedPath ExplainPuzzle(SolverState& s, std::string_view puzzle, const FindOptions& options) {
  ExplainedPath path;
  LoadGivens(s, puzzle);
  bool solved = SolvePuzzle(s, kExplainOptions);
  TakeClassicSteps(s, path.Steps);
  while (!solved) {
    const std::optional<LogicStep> step = FindAdvancedStep(Board{s.Geo(), s.Candidates}, options);
    if (!step) break;
    path.Steps.push_back(*step);
    // The placements the step leads to are logged as the solver logs them.
    const SolveOptions previous = s.Options;
    s.Options = kExplainOptions;
    ApplyLogicStep(s, *step);
    s.Options = previous;
    TakeClassicSteps(s, path.Steps);
    solved = SolvePuzzle(s, kExplainOptions);
    TakeClassicSteps(s, path.Steps);
  }
  path.Solved = solved;
  path.Grid = GridOf(s);
  return path;
}

}  // namespace vadivu
