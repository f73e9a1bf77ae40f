// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/tutor_hint_finder.h"

#include <memory>

#include "logic/tutor_hint.h"
#include "solver/solution_counter.h"

namespace vadivu {

std::optional<FoundHint> FindSessionHint(std::string_view grid, int boxSide) {
  // A solver of its own, so the program's solver (the givens that Reset grid puts back, the
  // log that Show status shows) stays as it is.
  const auto s = std::make_unique<SolverState>();
  InitGrid(*s, boxSide);
  LoadGivens(*s, grid);
  const FindOptions options{.KnownUnique = CountSolutions(grid, 2).solutions == 1};
  std::optional<TutorHint> tutor = FindTutorHint(*s, options);
  if (!tutor) return std::nullopt;
  FoundHint found;
  found.Stages = std::move(tutor->Stages);
  if (!tutor->Advanced) {
    found.Struck = std::move(tutor->Struck);
    found.Cell = tutor->Hint->Cell;
    found.Symbol = tutor->Hint->Symbol;
    return found;
  }
  // The eliminations wait for "Remove them": the stages strike nothing on their own.
  found.Struck.resize(found.Stages.size());
  found.Advanced = true;
  const Geometry& g = s->Geo();
  const LogicStep& step = *tutor->Advanced;
  for (const UnitRef& unit : step.Units) {
    for (int position = 0; position < g.UnitSize; ++position)
      found.UnitCells.push_back(g.UnitCell(unit.Kind, unit.Index, position));
  }
  if (!step.Placements.empty()) {
    found.Cell = step.Placements.front().Cell;
    found.Symbol = g.SymbolChar(step.Placements.front().Symbol);
  }
  for (const CellSymbol& e : step.Eliminations)
    found.Eliminations.push_back({e.Cell, CandidateSet::Single(e.Symbol)});
  return found;
}

}  // namespace vadivu
