#include <algorithm>
#include <vector>

#include "solver/placing.h"
#include "solver/step_log.h"
#include "techniques/techniques.h"

namespace vadivu {
namespace {

// Buffers reused from call to call, one set per thread: the grid as it was at entry, and the
// cells that every trial so far has decided alike (with the symbol they agree on).
struct ForcingBuffers {
  std::vector<CandidateSet> snapshot;
  std::vector<int> agreeingCells;
  std::vector<CandidateSet> agreedValue;  // indexed by cell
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
  std::copy(snapshot.begin(), snapshot.end(), s.Candidates.begin());
  s.StatusText.resize(saved.statusLength);
  s.DifficultyScore = saved.score;
  s.CellsToGo = saved.cellsToGo;
}

// Runs the trials of one cell and returns the first cell that every trial leaves decided (or
// emptied) alike, or 0. Comparing each trial with the first one as it ends gives the same cell
// as keeping every trial's grid; once no cell can agree any more, later trials are skipped,
// since nothing they do outlasts the restore.
int TrialsOfCell(SolverState& s, int cell, CandidateSet tried, ForcingBuffers& buf,
                 const SavedLog& saved) {
  const int n = tried.Count();
  buf.agreeingCells.clear();
  const int cellCount = s.Geo().CellCount;
  // The trial placements run under the method of the previous technique; their steps count
  // but build no text and capture no hint, and all of it is undone below.
  const QuietSteps quiet(s);
  for (int i = 0; i < n; ++i) {
    s.Candidates[cell] = CandidateSet::Single(tried.Nth(i));
    PlaceValue(s, cell);
    if (i == 0) {
      // The tried cell holds a different symbol in every trial, so it never agrees; leaving it
      // out lets a first trial that decides nothing else end the cell's trials at once.
      for (int j = 1; j <= cellCount; ++j) {
        if (j != cell && buf.snapshot[static_cast<std::size_t>(j)].Count() > 1 &&
            s.Candidates[j].Count() <= 1) {
          buf.agreeingCells.push_back(j);
          buf.agreedValue[static_cast<std::size_t>(j)] = s.Candidates[j];
        }
      }
    } else {
      std::erase_if(buf.agreeingCells, [&](int j) {
        return s.Candidates[j] != buf.agreedValue[static_cast<std::size_t>(j)];
      });
    }
    Restore(s, buf.snapshot, saved);
    if (buf.agreeingCells.empty()) return 0;
  }
  return buf.agreeingCells.front();
}

}  // namespace

bool CellForcing(SolverState& s) {
  ForcingBuffers& buf = Buffers();
  buf.snapshot.assign(s.Candidates.begin(), s.Candidates.end());
  buf.agreedValue.resize(s.Candidates.size());
  const SavedLog saved{s.StatusText.size(), s.DifficultyScore, s.CellsToGo};

  for (int c = 1; c <= s.Geo().CellCount; ++c) {
    const CandidateSet tried = buf.snapshot[static_cast<std::size_t>(c)];
    if (tried.Count() < 2) continue;  // decided, or emptied by a contradiction
    const int forced = TrialsOfCell(s, c, tried, buf, saved);
    s.HintFound = false;
    if (forced == 0) continue;
    const CandidateSet value = buf.agreedValue[static_cast<std::size_t>(forced)];
    if (value.IsEmpty()) continue;

    s.CurrentMethod = Method::CellForcing;
    MarkMethod(s);
    Step step;
    step.Method = Method::CellForcing;
    step.Kind = StepKind::Forcing;
    step.Cells[0] = forced;
    step.CellCount = 1;
    step.Symbol = value.First();
    step.Symbols = tried;
    step.Removed[0] =
        CandidateSet(static_cast<std::uint16_t>(s.Candidates[forced].Bits() & ~value.Bits()));
    step.TrialCell = c;
    LogStep(s, step);
    if (s.HintFound) return true;
    s.Candidates[forced] = value;
    PlaceValue(s, forced);
    return true;
  }
  return false;
}

}  // namespace vadivu
