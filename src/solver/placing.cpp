#include "solver/placing.h"

#include "solver/step_log.h"

namespace vadivu {
namespace {

// Strikes the placed symbol from one peer and reports a peer left with one candidate.
// Returns true when a hint has been captured and the placement must stop.
bool StrikeFromPeer(SolverState& s, int peer, int cell, char marker) {
  if (s.Candidates[peer].Count() <= 1) return false;
  RemoveCandidate(s, peer, cell);
  if (s.Candidates[peer].Count() == 1) {
    const char value = s.SymbolChar(s.Candidates[cell].First());
    LogStep(s, 1, std::string_view(&marker, 1), peer, std::string_view(&value, 1));
    if (s.HintFound) return true;
  }
  return false;
}

}  // namespace

void PlaceValue(SolverState& s, int cell) {
  if (s.LastMarkedMethod != kGuessing) {
    s.LastMarkedMethod = kGuessing;
    RecordMethod(s);
  }
  const int r = s.RowOf(cell);
  const int c = s.ColumnOf(cell);
  const int b = (r / s.GridSize) * s.GridSize + c / s.GridSize;

  // The "Set cell" line spells the cell's own candidates; it needs no value.
  LogStep(s, 1, "", cell, {});
  if (s.HintFound) return;

  for (int p = 0; p < s.UnitSize; ++p) {
    if (StrikeFromPeer(s, s.UnitTable[1][b][p], cell, 'B')) return;
  }
  for (int k = 0; k < s.UnitSize; ++k) {
    if (StrikeFromPeer(s, s.UnitTable[0][r][k], cell, 'R')) return;
  }
  // The column's peers are logged with the row marker; the log treats R, C and B alike.
  for (int k = 0; k < s.UnitSize; ++k) {
    if (StrikeFromPeer(s, s.UnitTable[0][k][c], cell, 'R')) return;
  }

  while (!s.PendingSingles.empty()) {
    const int next = s.PendingSingles.back();
    s.PendingSingles.pop_back();
    PlaceValue(s, next);
  }
}

void RemoveCandidate(SolverState& s, int peer, int cell) {
  const CandidateSet placed = s.Candidates[cell];
  // A contradictory cell (no candidate left) strikes nothing.
  if (!placed.IsSingle()) return;
  CandidateSet& target = s.Candidates[peer];
  const int symbol = placed.First();
  if (!target.Contains(symbol)) return;
  target.Remove(symbol);
  if (target.Count() == 1) s.PendingSingles.push_back(peer);
}

void ApplyGivens(SolverState& s) {
  s.CurrentMethod = 1;
  for (int i = 1; i <= s.CellCount; ++i) {
    const std::string& given = s.Givens[i];
    if (s.Candidates[i].Count() < 2 || given.size() != 1) continue;
    const int index = s.SymbolIndexOf(given[0]);
    if (index < 0) continue;  // only symbols can be placed
    s.Candidates[i] = CandidateSet::Single(index);
    PlaceValue(s, i);
  }
}

}  // namespace vadivu
