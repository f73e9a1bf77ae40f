#include "solver/placing.h"

#include "solver/step_log.h"

namespace vadivu {
namespace {

// Takes the symbol `bit` out of `peer`; a peer left with one candidate is pushed to be placed
// in its turn. Returns whether it was pushed.
bool RemoveSymbol(SolverState& s, int peer, std::uint16_t bit) {
  CandidateSet& target = s.Candidates[static_cast<std::size_t>(peer)];
  const std::uint16_t bits = target.Bits();
  if ((bits & bit) == 0) return false;
  target = CandidateSet(static_cast<std::uint16_t>(bits & ~bit));
  if (!target.IsSingle()) return false;
  s.PendingSingles.push_back(peer);
  return true;
}

// The strike of placing: a peer already decided (or emptied by a contradiction) keeps its
// candidates. Whether a peer still holds the symbol is a coin toss to the branch predictor, so
// it is not tested up front: the symbol is masked out of every open peer, and only a peer left
// with one candidate, the rare case, is asked whether it held it. Returns whether the peer was
// pushed.
inline bool StrikeFromPeer(SolverState& s, int peer, unsigned bit) {
  CandidateSet& target = s.Candidates[static_cast<std::size_t>(peer)];
  const unsigned bits = target.Bits();
  const unsigned open = (bits & (bits - 1)) != 0 ? bit : 0u;
  const unsigned left = bits & ~open;
  target = CandidateSet(static_cast<std::uint16_t>(left));
  if ((left & (left - 1)) != 0 || left == bits) return false;
  s.PendingSingles.push_back(peer);
  return true;
}

}  // namespace

void PlaceValue(SolverState& s, int cell) {
  if (s.LastMarkedMethod != kGuessing) {
    s.LastMarkedMethod = kGuessing;
    RecordMethod(s);
  }

  // The "Set cell" line spells the cell's own candidates; it needs no value.
  LogStep(s, 1, "", cell, {});
  if (s.HintFound) return;

  // A contradictory cell (no candidate left) strikes nothing. The placed cell never changes
  // while its peers are struck, so its symbol is read once.
  const CandidateSet placed = s.Candidates[static_cast<std::size_t>(cell)];
  if (placed.IsSingle()) {
    const char value = s.SymbolChar(placed.First());
    const auto& peers = s.PeerTable[static_cast<std::size_t>(cell)];
    const int blockPeers = s.UnitLastIndex;
    const int peerCount = s.PeerCount;
    for (int i = 0; i < peerCount; ++i) {
      const int peer = peers[static_cast<std::size_t>(i)];
      if (!StrikeFromPeer(s, peer, placed.Bits())) continue;
      // The row and column peers are both logged with the row marker; the log treats R, C and
      // B alike.
      LogStep(s, 1, i < blockPeers ? "B" : "R", peer, std::string_view(&value, 1));
      if (s.HintFound) return;
    }
  }

  while (!s.PendingSingles.empty()) {
    const int next = s.PendingSingles.back();
    s.PendingSingles.pop_back();
    PlaceValue(s, next);
  }
}

void RemoveCandidate(SolverState& s, int peer, int cell) {
  const CandidateSet placed = s.Candidates[static_cast<std::size_t>(cell)];
  // A contradictory cell (no candidate left) strikes nothing.
  if (!placed.IsSingle()) return;
  RemoveSymbol(s, peer, placed.Bits());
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
