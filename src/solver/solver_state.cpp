// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solver_state.h"

#include <algorithm>

namespace vadivu {
// Sizes and resets the state of a solve and reads a puzzle string into it. InitGrid picks the
// geometry, from which the lengths of the per-cell arrays follow, one slot more than there are
// cells so that cells count from 1. LoadGivens clears the state and hands the filled characters to
// SetGiven, which records text but strikes no candidates. IsSolved looks at the candidates alone,
// so loading a full puzzle does not by itself make it true.
void InitGrid(SolverState& s, int boxSide) {
  s.geometry_ = &Geometry::ForBoxSide(boxSide == 0 ? 3 : boxSide);
  const auto n = static_cast<std::size_t>(s.Geo().cellCount) + 1;
  s.candidates.assign(n, CandidateSet{});
  s.givens.assign(n, std::string{});
  s.saved.candidates.assign(n, CandidateSet{});
  s.pendingSingles.clear();
  s.pendingSingles.reserve(n);
}

bool IsSolved(const SolverState& s) {
  const Geometry& g = s.Geo();
  const std::uint16_t full = CandidateSet::Full(g.unitSize).Bits();
  for (int i = 1; i <= g.cellCount; ++i) {
    if (!s.candidates[i].IsSingle()) return false;
  }
  // With one symbol per cell, a unit of UnitSize cells holds every symbol exactly once when
  // together they cover all symbols.
  for (int u = 0; u < g.unitSize; ++u) {
    // A repeated symbol shows up as a missing one: two equal singles in a row of 9 leave at most 8
    // distinct bits, so the union differs from full.
    std::uint16_t row = 0, column = 0, block = 0;
    for (int k = 0; k < g.unitSize; ++k) {
      row |= s.candidates[g.UnitCell(Unit::Row, u, k)].Bits();
      column |= s.candidates[g.UnitCell(Unit::Column, u, k)].Bits();
      block |= s.candidates[g.UnitCell(Unit::Block, u, k)].Bits();
    }
    if (row != full || column != full || block != full) return false;
  }
  return true;
}

void ClearSolverState(SolverState& s) {
  const Geometry& g = s.Geo();
  // Before the first InitGrid the per-cell arrays do not exist yet.
  if (s.candidates.size() != static_cast<std::size_t>(g.cellCount) + 1) InitGrid(s, g.boxSide);
  const CandidateSet all = CandidateSet::Full(g.unitSize);
  for (int i = 1; i <= g.cellCount; ++i) {
    s.givens[i].clear();
    s.candidates[i] = all;
  }
  s.lastMarkedMethod = Method::None;
  s.methodsUsed.clear();
  s.difficultyScore = 0;
  s.statusText.clear();
  s.steps.clear();
  s.cellsToGo = g.cellCount;
  s.gridString.assign(static_cast<std::size_t>(g.cellCount), '0');
}

void SetGiven(SolverState& s, int cell, std::string_view text) {
  // Index 0 is the unused slot of the arrays, so it is refused like a cell past the end.
  if (cell < 1 || cell > s.Geo().cellCount) return;
  s.givens[cell].assign(text);
  if (!text.empty() && static_cast<std::size_t>(cell) <= s.gridString.size()) {
    s.gridString[static_cast<std::size_t>(cell - 1)] = text.front();
  }
}

void LoadGivens(SolverState& s, std::string_view puzzle) {
  ClearSolverState(s);
  // A short puzzle leaves the remaining cells empty, and characters beyond the last cell are
  // ignored.
  const int cells = std::min(s.Geo().cellCount, static_cast<int>(puzzle.size()));
  for (int cell = 1; cell <= cells; ++cell) {
    const char ch = puzzle[static_cast<std::size_t>(cell - 1)];
    if (ch != '0' && ch != '.') SetGiven(s, cell, std::string_view(&ch, 1));
  }
}

const std::string& GetGridString(const SolverState& s) {
  return s.gridString;
}

}  // namespace vadivu
