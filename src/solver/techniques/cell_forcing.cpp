// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <vector>

#include "solver/placing.h"
#include "solver/step_log.h"
#include "solver/techniques/techniques.h"

namespace vadivu {
namespace {

// Buffers reused from call to call, one set per thread: the grid as it was at entry, and the
// cells that every trial so far has decided alike (with the symbol they agree on).
struct ForcingBuffers {
  std::vector<CandidateSet> snapshot;
  std::vector<int> agreeingCells;
  std::vector<CandidateSet> agreedValue;  // indexed by cell
  std::vector<std::uint8_t> watched;      // indexed by cell, all 0 between trials
};

ForcingBuffers& Buffers() {
  thread_local ForcingBuffers buffers;
  return buffers;
}

// Puts the grid and the counters of the log back as they were at entry. The trial
// placements build no text, so StatusText only needs to be cut back to its length.
struct SavedLog {
  std::size_t statusLength;
  std::int64_t score;
  int cellsToGo;
};

void Restore(SolverState& s, const std::vector<CandidateSet>& snapshot, const SavedLog& saved) {
  std::copy(snapshot.begin(), snapshot.end(), s.candidates.begin());
  s.statusText.resize(saved.statusLength);
  s.difficultyScore = saved.score;
  s.cellsToGo = saved.cellsToGo;
}

// Whether some candidate of `cell` has no peer holding it and exactly one other symbol. A trial
// decides another cell only through such a peer (a placement strikes only its peers, and only a
// peer left with one candidate is placed in turn), so that candidate's trial decides no other
// cell, and no cell can agree.
bool SomeTrialDecidesNothing(const SolverState& s, int cell, CandidateSet tried) {
  const Geometry& g = s.Geo();
  const auto& peers = g.peerTable[static_cast<std::size_t>(cell)];
  unsigned pairs = 0;
  for (int i = 0; i < g.peerCount; ++i) {
    const unsigned bits = s.candidates[peers[static_cast<std::size_t>(i)]].Bits();
    pairs |= bits & MaskIf(HasOneBit(ClearLowestBit(bits)));
  }
  return (tried.Bits() & ~pairs) != 0;
}

// Runs the trials of one cell and returns the first cell that every trial leaves decided (or
// emptied) alike, or 0. Comparing each trial with the first one as it ends gives the same cell
// as keeping every trial's grid; once no cell can agree any more, later trials are skipped,
// since nothing they do outlasts the restore.
int TrialsOfCell(SolverState& s, int cell, CandidateSet tried, ForcingBuffers& buf,
                 const SavedLog& saved) {
  const int n = tried.Count();
  buf.agreeingCells.clear();
  // The trial placements run under the method of the previous technique; their steps count
  // but build nothing, and all of it is undone below.
  for (int i = 0; i < n; ++i) {
    s.candidates[cell] = CandidateSet::Single(tried.Nth(i));
    if (i == 0) {
      // The cells the first trial decides, besides the tried cell (which holds a different
      // symbol in every trial, so it never agrees).
      TrialRecord record{.decided = &buf.agreeingCells};
      PlaceTrial(s, cell, record);
      for (int j : buf.agreeingCells)
        buf.agreedValue[static_cast<std::size_t>(j)] = s.candidates[j];
    } else {
      // Only the cells that still agree are asked about; the trial ends once it has decided
      // them all.
      for (int j : buf.agreeingCells)
        buf.watched[static_cast<std::size_t>(j)] = 1;
      TrialRecord record{.watched = buf.watched.data(), .unseen = buf.agreeingCells.size()};
      PlaceTrial(s, cell, record);
      for (int j : buf.agreeingCells)
        buf.watched[static_cast<std::size_t>(j)] = 0;
      std::erase_if(buf.agreeingCells, [&](int j) {
        return s.candidates[j] != buf.agreedValue[static_cast<std::size_t>(j)];
      });
    }
    Restore(s, buf.snapshot, saved);
    if (buf.agreeingCells.empty()) return 0;
  }
  // The first of them in cell order.
  return *std::min_element(buf.agreeingCells.begin(), buf.agreeingCells.end());
}

}  // namespace

bool CellForcing(SolverState& s) {
  ForcingBuffers& buf = Buffers();
  buf.snapshot.assign(s.candidates.begin(), s.candidates.end());
  buf.agreedValue.resize(s.candidates.size());
  buf.watched.assign(s.candidates.size(), 0);
  const SavedLog saved{s.statusText.size(), s.difficultyScore, s.cellsToGo};

  for (int c = 1; c <= s.Geo().cellCount; ++c) {
    const CandidateSet tried = buf.snapshot[static_cast<std::size_t>(c)];
    if (tried.Count() < 2) continue;  // decided, or emptied by a contradiction
    if (SomeTrialDecidesNothing(s, c, tried)) {
      NoteSkippedTrial(s);
      s.hintFound = false;
      continue;
    }
    const int forced = TrialsOfCell(s, c, tried, buf, saved);
    s.hintFound = false;
    if (forced == 0) continue;
    const CandidateSet value = buf.agreedValue[static_cast<std::size_t>(forced)];
    if (value.IsEmpty()) continue;

    s.currentMethod = Method::CellForcing;
    MarkMethod(s);
    LogStep(s, Step::Forcing(forced, c, tried, value, s.candidates[forced].Without(value)));
    if (s.hintFound) return true;
    s.candidates[forced] = value;
    PlaceValue(s, forced);
    return true;
  }
  return false;
}

}  // namespace vadivu
