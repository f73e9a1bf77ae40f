// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver_state.h"

#include <algorithm>

namespace vadivu {
void InitGrid(SolverState& s, int boxSide) {
  s.geometry_ = &Geometry::ForBoxSide(boxSide == 0 ? 3 : boxSide);
  const auto n = static_cast<std::size_t>(s.Geo().CellCount) + 1;
  s.Candidates.assign(n, CandidateSet{});
  s.Givens.assign(n, std::string{});
  s.Saved.Candidates.assign(n, CandidateSet{});
  s.PendingSingles.clear();
  s.PendingSingles.reserve(n);
}

bool IsSolved(const SolverState& s) {
  const Geometry& g = s.Geo();
  const std::uint16_t full = CandidateSet::Full(g.UnitSize).Bits();
  for (int i = 1; i <= g.CellCount; ++i) {
    if (!s.Candidates[i].IsSingle()) return false;
  }
  // With one symbol per cell, a unit of UnitSize cells holds every symbol exactly once when
  // together they cover all symbols.
  for (int u = 0; u < g.UnitSize; ++u) {
    std::uint16_t row = 0, column = 0, block = 0;
    for (int k = 0; k < g.UnitSize; ++k) {
      row |= s.Candidates[g.UnitCell(Unit::Row, u, k)].Bits();
      column |= s.Candidates[g.UnitCell(Unit::Column, u, k)].Bits();
      block |= s.Candidates[g.UnitCell(Unit::Block, u, k)].Bits();
    }
    if (row != full || column != full || block != full) return false;
  }
  return true;
}

void ClearSolverState(SolverState& s) {
  const Geometry& g = s.Geo();
  // Before the first InitGrid the per-cell arrays do not exist yet.
  if (s.Candidates.size() != static_cast<std::size_t>(g.CellCount) + 1) InitGrid(s, g.BoxSide);
  const CandidateSet all = CandidateSet::Full(g.UnitSize);
  for (int i = 1; i <= g.CellCount; ++i) {
    s.Givens[i].clear();
    s.Candidates[i] = all;
  }
  s.LastMarkedMethod = Method::None;
  s.MethodsUsed.clear();
  s.DifficultyScore = 0;
  s.StatusText.clear();
  s.Steps.clear();
  s.CellsToGo = g.CellCount;
  s.GridString.assign(static_cast<std::size_t>(g.CellCount), '0');
}

void SetGiven(SolverState& s, int cell, std::string_view text) {
  if (cell < 1 || cell > s.Geo().CellCount) return;
  s.Givens[cell].assign(text);
  if (!text.empty() && static_cast<std::size_t>(cell) <= s.GridString.size()) {
    s.GridString[static_cast<std::size_t>(cell - 1)] = text.front();
  }
}

void LoadGivens(SolverState& s, std::string_view puzzle) {
  ClearSolverState(s);
  const int cells = std::min(s.Geo().CellCount, static_cast<int>(puzzle.size()));
  for (int cell = 1; cell <= cells; ++cell) {
    const char ch = puzzle[static_cast<std::size_t>(cell - 1)];
    if (ch != '0' && ch != '.') SetGiven(s, cell, std::string_view(&ch, 1));
  }
}

const std::string& GetGridString(const SolverState& s) {
  return s.GridString;
}

}  // namespace vadivu
