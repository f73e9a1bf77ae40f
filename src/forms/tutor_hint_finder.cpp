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
  const FindOptions options{.knownUnique = CountSolutions(grid, 2).solutions == 1};
  std::optional<TutorHint> tutor = FindTutorHint(*s, options);
  if (!tutor) return std::nullopt;
  FoundHint found;
  found.stages = std::move(tutor->stages);
  if (!tutor->advanced) {
    found.struck = std::move(tutor->struck);
    found.cell = tutor->hint->cell;
    found.symbol = tutor->hint->symbol;
    return found;
  }
  // The eliminations wait for "Remove them": the stages strike nothing on their own.
  found.struck.resize(found.stages.size());
  found.advanced = true;
  const Geometry& g = s->Geo();
  const LogicStep& step = *tutor->advanced;
  for (const UnitRef& unit : step.units) {
    for (int position = 0; position < g.unitSize; ++position)
      found.unitCells.push_back(g.UnitCell(unit.kind, unit.index, position));
  }
  if (!step.placements.empty()) {
    found.cell = step.placements.front().cell;
    found.symbol = g.SymbolChar(step.placements.front().symbol);
  }
  for (const CellSymbol& e : step.eliminations)
    found.eliminations.push_back({e.cell, CandidateSet::Single(e.symbol)});
  return found;
}

}  // namespace vadivu
