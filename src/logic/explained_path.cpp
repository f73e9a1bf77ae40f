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
  // Trailing line ends go first, or the search below would find the last one and return an empty
  // line. "grid\nstep\n" becomes "grid\nstep", which gives "step".
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.remove_suffix(1);
  const std::size_t end = text.find_last_of('\n');
  return std::string(end == std::string_view::npos ? text : text.substr(end + 1));
}

// The classic steps kept in s.steps, as logic steps, appended to the path.
void TakeClassicSteps(SolverState& s, std::vector<LogicStep>& out) {
  const Geometry& g = s.Geo();
  for (const LoggedStep& logged : s.steps) {
    const Step& step = logged.step;
    if (step.kind == StepKind::Summary) continue;
    if (step.kind == StepKind::SetCell) {
      const int cell = step.cells[0];
      if (!s.givens[static_cast<std::size_t>(cell)].empty()) continue;
      // The placement of the cell the step before decided or placed itself.
      if (!out.empty() && std::find(out.back().placements.begin(), out.back().placements.end(),
                                    CellSymbol{cell, step.symbol}) != out.back().placements.end())
        continue;
      // The previous step names this cell first, has no placement yet and has weight 0, so the
      // placement completes it. A placement that fits neither test becomes a step of its own.
      if (!out.empty() && !out.back().cells.empty() && out.back().cells.front() == cell &&
          out.back().placements.empty() && out.back().weight == 0) {
        out.back().placements.push_back({cell, step.symbol});
        continue;
      }
    }
    LogicStep ls;
    ls.technique = KindRow(step.kind).name;
    for (int i = 0; i < step.cellCount; ++i)
      ls.cells.push_back(step.cells[static_cast<std::size_t>(i)]);
    if (step.kind == StepKind::SetCell) ls.placements.push_back({step.cells[0], step.symbol});
    // One entry per removed symbol: a cell that lost three candidates adds three eliminations.
    for (const CellSymbols& removed : logged.removed) {
      for (const int symbol : removed.symbols.Indexes())
        ls.eliminations.push_back({removed.cell, symbol});
    }
    if (step.hasUnit) ls.units.push_back({step.unit, step.unitIndex});
    ls.symbol = step.symbol;
    ls.text = LastLine(logged.text);
    (void)g;
    out.push_back(std::move(ls));
  }
  s.steps.clear();
}

// With guessing off, an unsolved result means the classic methods have stalled. The steps must be
// kept and have text, because TakeClassicSteps reads both.
constexpr SolveOptions kExplainOptions{.useGuessing = false, .text = true, .keepSteps = true};

std::string GridOf(const SolverState& s) {
  const Geometry& g = s.Geo();
  std::string grid;
  for (int cell = 1; cell <= g.cellCount; ++cell) {
    const CandidateSet c = s.candidates[static_cast<std::size_t>(cell)];
    grid += c.IsSingle() ? g.SymbolChar(c.First()) : '.';
  }
  return grid;
}

}  // namespace

// Works in two passes: all candidates are changed first, then the cells left with one are placed.
// Eliminations are thus applied to the grid the step was found on, before any cascade alters it.
void ApplyLogicStep(SolverState& s, const LogicStep& step) {
  std::vector<int> singles;
  for (const CellSymbol& e : step.eliminations) {
    CandidateSet& c = s.candidates[static_cast<std::size_t>(e.cell)];
    // A single is never struck, so no cell is emptied here, and a repeated elimination is passed
    // over.
    if (c.IsSingle() || !c.Contains(e.symbol)) continue;
    c.Remove(e.symbol);
    if (c.IsSingle()) singles.push_back(e.cell);
  }
  for (const CellSymbol& p : step.placements) {
    CandidateSet& c = s.candidates[static_cast<std::size_t>(p.cell)];
    // A cell the eliminations already brought down to one candidate is in the list, and must not
    // be added twice.
    if (c.IsSingle()) continue;
    c = CandidateSet::Single(p.symbol);
    singles.push_back(p.cell);
  }
  s.currentMethod = Method::Placing;
  for (const int cell : singles) {
    // A cell placed by the cascade of an earlier one has nothing left to strike.
    if (s.candidates[static_cast<std::size_t>(cell)].IsSingle()) PlaceValue(s, cell);
  }
}

ExplainedPath ExplainPuzzle(SolverState& s, std::string_view puzzle, const FindOptions& options) {
  ExplainedPath path;
  LoadGivens(s, puzzle);
  bool solved = SolvePuzzle(s, kExplainOptions);
  TakeClassicSteps(s, path.steps);
  // Each round applies one advanced step and returns to the classic methods, so a harder technique
  // is used only where those stall. It ends when the grid is solved or no step is found.
  while (!solved) {
    const std::optional<LogicStep> step = FindAdvancedStep(Board{s.Geo(), s.candidates}, options);
    if (!step) break;
    // Pushed before it is applied, so the placements logged next are compared with this step and
    // those it already lists are not repeated.
    path.steps.push_back(*step);
    // The placements the step leads to are logged as the solver logs them.
    const SolveOptions previous = s.options;
    // ApplyLogicStep takes no options of its own, so they are set on the state for the call and
    // the caller's are put back afterwards.
    s.options = kExplainOptions;
    ApplyLogicStep(s, *step);
    s.options = previous;
    TakeClassicSteps(s, path.steps);
    solved = SolvePuzzle(s, kExplainOptions);
    TakeClassicSteps(s, path.steps);
  }
  path.solved = solved;
  path.grid = GridOf(s);
  return path;
}

}  // namespace vadivu
