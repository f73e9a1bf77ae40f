#include "solver/placing.h"

#include <array>

#include "solver/step_log.h"

namespace vadivu {
namespace {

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

Unit PeerUnit(int peerIndex, int blockPeers, const Geometry& g, int cell, int peer) {
  if (peerIndex < blockPeers) return Unit::Block;
  return g.RowOf(peer) == g.RowOf(cell) ? Unit::Row : Unit::Column;
}

// The method mark of a placement: the first placement after a technique step records the
// technique's method again.
void MarkPlacement(SolverState& s) {
  if (s.LastMarkedMethod != Method::Guess) {
    s.LastMarkedMethod = Method::Guess;
    RecordMethod(s);
  }
}

// PlaceValue, and with kQuiet a placement whose steps nobody reads (the log builds no text,
// captures no hint, keeps no steps; or a trial placement of cell forcing): the same strikes in
// the same order, but its steps only count (LogQuietStep) and are never built. A trial reports
// to `record` every cell it decides. Returns false when the record stopped the trial.
template <bool kQuiet>
bool Place(SolverState& s, int cell, TrialRecord* record) {
  MarkPlacement(s);

  const Geometry& g = s.Geo();
  const CandidateSet placed = s.Candidates[static_cast<std::size_t>(cell)];
  if constexpr (kQuiet) {
    LogQuietStep(s, StepKind::SetCell);
  } else {
    Step set;
    set.Method = Method::Placing;
    set.Kind = StepKind::SetCell;
    set.Cells[0] = cell;
    set.CellCount = 1;
    set.Symbol = placed.First();
    LogStep(s, set);
  }
  if (s.HintFound) return true;

  // A contradictory cell (no candidate left) strikes nothing. The placed cell never changes
  // while its peers are struck, so its symbol is read once.
  if (placed.IsSingle()) {
    const auto& peers = g.PeerTable[static_cast<std::size_t>(cell)];
    const int peerCount = g.PeerCount;
    if constexpr (kQuiet) {
      // Nothing reads the steps, so every peer is struck first, without a branch on whether it
      // is open, and the peers left with one candidate are pushed afterwards in the same order.
      CandidateSet* cands = s.Candidates.data();
      const unsigned bit = placed.Bits();
      std::array<int, kMaxPeerCount> pushed;
      int pushedCount = 0;
      for (int i = 0; i < peerCount; ++i) {
        const int peer = peers[static_cast<std::size_t>(i)];
        const unsigned bits = cands[peer].Bits();
        const unsigned left = (bits & (bits - 1)) != 0 ? bits & ~bit : bits;
        cands[peer] = CandidateSet(static_cast<std::uint16_t>(left));
        pushed[static_cast<std::size_t>(pushedCount)] = peer;
        pushedCount += static_cast<int>((left & (left - 1)) == 0 && left != bits);
      }
      for (int k = 0; k < pushedCount; ++k) {
        const int peer = pushed[static_cast<std::size_t>(k)];
        s.PendingSingles.push_back(peer);
        LogQuietStep(s, StepKind::PeerLeftSingle);
        if (record != nullptr && !record->Decided(peer)) return false;
      }
    } else {
      // A kept "Set cell" step lists the peers it strikes without leaving them one candidate;
      // a peer left with one has a line of its own.
      const std::size_t kept = LastKeptStep(s);
      const int blockPeers = g.UnitLastIndex;
      for (int i = 0; i < peerCount; ++i) {
        const int peer = peers[static_cast<std::size_t>(i)];
        if (kept != kNotKept) {
          const CandidateSet cands = s.Candidates[static_cast<std::size_t>(peer)];
          if (cands.Count() > 2 && (cands.Bits() & placed.Bits()) != 0) {
            NoteRemoval(s, kept, peer, placed);
          }
        }
        if (!StrikeFromPeer(s, peer, placed.Bits())) continue;
        Step left;
        left.Method = Method::Placing;
        left.Kind = StepKind::PeerLeftSingle;
        left.HasUnit = true;
        left.Unit = PeerUnit(i, blockPeers, g, cell, peer);
        left.UnitIndex = left.Unit == Unit::Block ? g.BlockOf(cell)
                         : left.Unit == Unit::Row ? g.RowOf(cell)
                                                  : g.ColumnOf(cell);
        left.Cells[0] = peer;
        left.CellCount = 1;
        left.Symbol = placed.First();
        left.Removed[0] = placed;
        LogStep(s, left);
        if (s.HintFound) return true;
      }
    }
  }

  while (!s.PendingSingles.empty()) {
    const int next = s.PendingSingles.back();
    s.PendingSingles.pop_back();
    if (!Place<kQuiet>(s, next, record)) return false;
  }
  return true;
}

}  // namespace

void PlaceValue(SolverState& s, int cell) {
  if (LogIsRead(s)) {
    Place<false>(s, cell, nullptr);
  } else {
    Place<true>(s, cell, nullptr);
  }
}

void PlaceTrial(SolverState& s, int cell, TrialRecord& record) {
  if (!Place<true>(s, cell, &record)) s.PendingSingles.clear();
}

void NoteSkippedTrial(SolverState& s) {
  MarkPlacement(s);
  s.LastLoggedMethod = s.CurrentMethod;
}

void RemoveCandidate(SolverState& s, int peer, int cell) {
  const CandidateSet placed = s.Candidates[static_cast<std::size_t>(cell)];
  // A contradictory cell (no candidate left) strikes nothing.
  if (!placed.IsSingle()) return;
  CandidateSet& target = s.Candidates[static_cast<std::size_t>(peer)];
  if ((target.Bits() & placed.Bits()) == 0) return;
  target = CandidateSet(static_cast<std::uint16_t>(target.Bits() & ~placed.Bits()));
  if (target.IsSingle()) s.PendingSingles.push_back(peer);
}

void ApplyGivens(SolverState& s) {
  const Geometry& g = s.Geo();
  s.CurrentMethod = Method::Placing;
  for (int i = 1; i <= g.CellCount; ++i) {
    const std::string& given = s.Givens[i];
    if (s.Candidates[i].Count() < 2 || given.size() != 1) continue;
    const int index = g.SymbolIndexOf(given[0]);
    if (index < 0) continue;  // only symbols can be placed
    s.Candidates[i] = CandidateSet::Single(index);
    PlaceValue(s, i);
  }
}

}  // namespace vadivu
