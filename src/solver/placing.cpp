// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/placing.h"

#include <array>
#include <cstdint>

#include "solver/step_log.h"

namespace vadivu {
namespace {

// The peers that a strike left with one candidate: bit i for position i of the placed cell's
// peer list.
using PeerMask = std::uint64_t;

// The peers of a cell on a grid of that box side.
constexpr int PeerCountOf(int boxSide) {
  const int unitSize = boxSide * boxSide;
  return 3 * (unitSize - 1) - 2 * (boxSide - 1);
}
static_assert(PeerCountOf(4) == kMaxPeerCount && kMaxPeerCount <= 64);

// The strike of placing: `bit` (the placed symbol) is struck from every peer that is still open;
// a peer already decided (or emptied by a contradiction) keeps its candidates. Whether a peer is
// open, or holds the symbol, is a coin toss to the branch predictor, so neither is tested: the
// symbol is masked out of every open peer, and a peer that this has just left with one
// candidate sets its bit in the result. With the count known when compiled, the loop is laid
// out whole and its steps do not wait for one another.
template <int kPeerCount>
PeerMask StrikePeers(CandidateSet* cands, const std::uint16_t* peers, unsigned bit) {
  PeerMask left = 0;
  for (int i = 0; i < kPeerCount; ++i) {
    CandidateSet& target = cands[peers[i]];
    const unsigned bits = target.Bits();
    const unsigned rest = bits & ~(bit & MaskIf(HasSeveralBits(bits)));
    target = CandidateSet(static_cast<std::uint16_t>(rest));
    left |= static_cast<PeerMask>((rest != bits) & !HasSeveralBits(rest)) << i;
  }
  return left;
}

PeerMask StrikePeers(const Geometry& g, CandidateSet* cands, int cell, unsigned bit) {
  const std::uint16_t* peers = g.peerTable[static_cast<std::size_t>(cell)].data();
  return g.boxSide == 4 ? StrikePeers<PeerCountOf(4)>(cands, peers, bit)
                        : StrikePeers<PeerCountOf(3)>(cands, peers, bit);
}

Unit PeerUnit(int peerIndex, int blockPeers, const Geometry& g, int cell, int peer) {
  if (peerIndex < blockPeers) return Unit::Block;
  return g.RowOf(peer) == g.RowOf(cell) ? Unit::Row : Unit::Column;
}

// The method mark of a placement: the first placement after a technique step records the
// technique's method again.
void MarkPlacement(SolverState& s) {
  if (s.lastMarkedMethod != Method::Guess) {
    s.lastMarkedMethod = Method::Guess;
    RecordMethod(s);
  }
}

// One placement of PlaceValue without draining the stack, and with kQuiet a placement whose
// steps nobody reads (the log builds no text, captures no hint, keeps no steps; or a trial
// placement of cell forcing): the same strikes in the same order, but its steps only count
// (LogQuietStep) and are never built. A trial reports to `record` every cell it decides.
// Returns false when the record stopped the trial.
template <bool kQuiet>
bool PlaceOne(SolverState& s, int cell, TrialRecord* record) {
  MarkPlacement(s);

  const Geometry& g = s.Geo();
  const CandidateSet placed = s.candidates[static_cast<std::size_t>(cell)];
  if constexpr (kQuiet) {
    LogQuietStep(s, StepKind::SetCell);
  } else {
    LogStep(s, Step::SetCell(cell, placed.First()));
  }
  if (s.hintFound) return true;

  // A contradictory cell (no candidate left) strikes nothing. The placed cell never changes
  // while its peers are struck, so its symbol is read once.
  if (placed.IsSingle()) {
    const std::uint16_t* peers = g.peerTable[static_cast<std::size_t>(cell)].data();
    const int peerCount = g.peerCount;
    CandidateSet* cands = s.candidates.data();
    if constexpr (kQuiet) {
      for (int i : BitIndexes(StrikePeers(g, cands, cell, placed.Bits()))) {
        const int peer = peers[i];
        s.pendingSingles.push_back(peer);
        LogQuietStep(s, StepKind::PeerLeftSingle);
        if (record != nullptr && !record->Decided(peer)) return false;
      }
    } else {
      // Every peer is struck first, then each peer left with one candidate is pushed and has a
      // line of its own, in peer order: the log of a step reads only its own cell. A captured
      // hint stops placing right after its step, so the strikes of the later peers are taken
      // back; a kept "Set cell" step lists the peers it struck without leaving them one
      // candidate. Both need the peers as they were.
      const std::size_t kept = LastKeptStep(s);
      const bool readsBefore = kept != kNotKept || s.options.hintMode;
      std::array<CandidateSet, kMaxPeerCount> before;
      if (readsBefore) {
        for (int i = 0; i < peerCount; ++i)
          before[static_cast<std::size_t>(i)] = cands[peers[i]];
      }
      int struck = peerCount;  // the peers whose strike stands
      for (int i : BitIndexes(StrikePeers(g, cands, cell, placed.Bits()))) {
        const int peer = peers[i];
        s.pendingSingles.push_back(peer);
        const Unit unit = PeerUnit(i, g.unitLastIndex, g, cell, peer);
        const int unitIndex = unit == Unit::Block ? g.BlockOf(cell)
                              : unit == Unit::Row ? g.RowOf(cell)
                                                  : g.ColumnOf(cell);
        LogStep(s, Step::PeerLeftSingle(unit, unitIndex, peer, placed));
        if (s.hintFound) {
          struck = i + 1;
          break;
        }
      }
      if (readsBefore) {
        for (int i = struck; i < peerCount; ++i)
          cands[peers[i]] = before[static_cast<std::size_t>(i)];
        for (int i = 0; i < struck && kept != kNotKept; ++i) {
          const CandidateSet was = before[static_cast<std::size_t>(i)];
          if (was.Count() > 2 && (was.Bits() & placed.Bits()) != 0) {
            NoteRemoval(s, kept, peers[i], placed);
          }
        }
      }
      if (s.hintFound) return true;
    }
  }

  return true;
}

// PlaceValue: the cell, then the stack of cells left with one candidate, the newest first,
// until it is empty. A hint captured by the cell itself (or before it) leaves the stack as it
// is. One captured while the stack is drained ends only that cell's placement: the cells still
// pending are each set without striking (their "Set cell" step only), as the nested placements
// of a recursive drain would, each returning at once.
template <bool kQuiet>
bool Place(SolverState& s, int cell, TrialRecord* record) {
  if (!PlaceOne<kQuiet>(s, cell, record)) return false;
  if (s.hintFound) return true;
  while (!s.pendingSingles.empty()) {
    const int next = s.pendingSingles.back();
    s.pendingSingles.pop_back();
    if (!PlaceOne<kQuiet>(s, next, record)) return false;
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
  if (!Place<true>(s, cell, &record)) s.pendingSingles.clear();
}

void NoteSkippedTrial(SolverState& s) {
  MarkPlacement(s);
  s.lastLoggedMethod = s.currentMethod;
}

void RemoveCandidate(SolverState& s, int peer, int cell) {
  const CandidateSet placed = s.candidates[static_cast<std::size_t>(cell)];
  // A contradictory cell (no candidate left) strikes nothing.
  if (!placed.IsSingle()) return;
  CandidateSet& target = s.candidates[static_cast<std::size_t>(peer)];
  if ((target.Bits() & placed.Bits()) == 0) return;
  target = target.Without(placed);
  if (target.IsSingle()) s.pendingSingles.push_back(peer);
}

void ApplyGivens(SolverState& s) {
  const Geometry& g = s.Geo();
  s.currentMethod = Method::Placing;
  for (int i = 1; i <= g.cellCount; ++i) {
    const std::string& given = s.givens[i];
    if (s.candidates[i].Count() < 2 || given.size() != 1) continue;
    const int index = g.SymbolIndexOf(given[0]);
    if (index < 0) continue;  // only symbols can be placed
    s.candidates[i] = CandidateSet::Single(index);
    PlaceValue(s, i);
  }
}

}  // namespace vadivu
