// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solve_driver.h"

#include "solver/methods.h"
#include "solver/placing.h"
#include "solver/step_log.h"

namespace vadivu {

void SaveState(SolverState& s) {
  s.saved = static_cast<const SolveSnapshot&>(s);
}

void RestoreState(SolverState& s) {
  static_cast<SolveSnapshot&>(s) = s.saved;
}

namespace {

// One pass of the techniques: true as soon as one of them changed the grid.
bool RunTechniques(SolverState& s, std::span<const Technique> techniques) {
  for (Technique technique : techniques) {
    if (technique(s)) return true;
  }
  return false;
}

// Sets the options of a solve for its call and puts the previous ones back after it.
class OptionsForCall {
 public:
  OptionsForCall(SolverState& s, const SolveOptions& options) : s_(s), previous_(s.options) {
    s_.options = options;
  }
  ~OptionsForCall() { s_.options = previous_; }
  OptionsForCall(const OptionsForCall&) = delete;
  OptionsForCall& operator=(const OptionsForCall&) = delete;

 private:
  SolverState& s_;
  SolveOptions previous_;
};

}  // namespace

bool SolvePuzzle(SolverState& s, const SolveOptions& options) {
  return SolvePuzzle(s, options, TechniqueSequence());
}

bool SolvePuzzle(SolverState& s, const SolveOptions& options,
                 std::span<const Technique> techniques) {
  const OptionsForCall forCall(s, options);
  s.pendingSingles.clear();
  s.saved.statusText.clear();
  s.saved.steps.clear();
  s.guessUsed = false;
  s.solutionCount.SetOne();

  bool result = false;
  bool snapshotTaken = false;
  int guessCell = 1;
  int guessIndex = 0;
  const Geometry& g = s.Geo();
  const int pastLastCell = g.cellCount + 1;
  bool writeSummary = true;

  ApplyGivens(s);
  for (;;) {
    if (options.hintMode && s.hintFound) {
      writeSummary = false;
      break;
    }
    if (IsSolved(s)) {
      result = true;
      break;
    }
    if (RunTechniques(s, techniques)) continue;
    if (!options.useGuessing) break;
    s.guessUsed = true;
    if (guessCell == pastLastCell) break;
    s.currentMethod = Method::Guess;
    if (!snapshotTaken) {
      SaveState(s);
      guessIndex = 0;
      snapshotTaken = true;
    } else {
      RestoreState(s);
    }
    while (guessCell <= g.cellCount && s.candidates[guessCell].Count() < 2)
      ++guessCell;
    if (guessCell > g.cellCount) continue;  // the next pass ends at the check above

    const int cell = guessCell;
    const CandidateSet cands = s.candidates[cell];
    const int candidateCount = cands.Count();
    const int symbol = cands.Nth(guessIndex);
    LogStep(s, Step::Guess(cell, symbol, cands.Without(symbol)));
    s.candidates[cell] = CandidateSet::Single(symbol);
    ++guessIndex;
    if (guessIndex == candidateCount) {
      ++guessCell;
      guessIndex = 0;
    }
    PlaceValue(s, cell);
  }

  if (writeSummary) {
    s.currentMethod = Method::None;
    LogStep(s, Step::Summary());
    // Every guess failed: nothing a guess led to is kept. The grid, the count of cells to go,
    // the log and the points are those of the snapshot taken before the first guess, so no
    // value of a wrong guess is ever shown as decided. The last candidate of the last cell can
    // also be the guess that solved the grid: that grid is kept.
    if (!result && guessCell == pastLastCell) RestoreState(s);
  }
  return result;
}

}  // namespace vadivu
