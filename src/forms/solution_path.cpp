// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/solution_path.h"

#include <memory>

#include "logic/explained_path.h"
#include "solver/placing.h"
#include "solver/solution_counter.h"
#include "solver/step_kinds.h"

namespace vadivu {
namespace {

// Each candidate becomes its own entry with a one-symbol set, so a cell that loses two symbols
// appears twice.
std::vector<CellSymbols> AsCellSymbols(const std::vector<CellSymbol>& candidates) {
  std::vector<CellSymbols> out;
  for (const CellSymbol& c : candidates)
    out.push_back({c.cell, CandidateSet::Single(c.symbol)});
  return out;
}

}  // namespace

SolutionPath::SolutionPath(std::string_view puzzle, int boxSide) : boxSide_(boxSide) {
  const auto s = std::make_unique<SolverState>();
  InitGrid(*s, boxSide);
  LoadGivens(*s, puzzle);
  // The givens placed and struck from their peers: the grid the first step reads.
  const Geometry& g = s->Geo();
  // Cells count from 1 and characters from 0. A puzzle shorter than the grid leaves the remaining
  // cells open, and a character that is no symbol is passed over.
  for (int cell = 1; cell <= g.cellCount && static_cast<std::size_t>(cell) <= puzzle.size();
       ++cell) {
    const int symbol = g.SymbolIndexOf(puzzle[static_cast<std::size_t>(cell - 1)]);
    if (symbol < 0) continue;
    s->candidates[static_cast<std::size_t>(cell)] = CandidateSet::Single(symbol);
    PlaceValue(*s, cell);
  }
  const std::vector<CandidateSet> givens = s->candidates;
  // Uniqueness is claimed only when exactly one solution is counted, not for none or for two.
  const FindOptions options{.knownUnique = CountSolutions(puzzle, 2).solutions == 1};
  const ExplainedPath path = ExplainPuzzle(*s, puzzle, options);
  solved_ = path.solved;
  // The grid before each step, replayed from the givens.
  s->candidates = givens;
  for (const LogicStep& step : path.steps) {
    // Stored before the step is applied, so entry k is the grid that step k reads.
    before_.push_back(s->candidates);
    steps_.push_back({std::string(StepKindTitle(step.technique)), step.text, step.cells,
                      AsCellSymbols(step.placements), AsCellSymbols(step.eliminations)});
    ApplyLogicStep(*s, step);
  }
  // The grid reached is added last, giving one entry more than there are steps; Before() relies on
  // it when k equals their number.
  before_.push_back(s->candidates);
}

std::vector<std::string> SolutionPath::Entries() const {
  std::vector<std::string> entries;
  for (std::size_t k = 0; k < steps_.size(); ++k)
    entries.push_back(std::to_string(k + 1) + ". " + steps_[k].technique);
  return entries;
}

}  // namespace vadivu
