#include "solver/solve_driver.h"

#include "solver/placing.h"
#include "solver/step_log.h"
#include "solver/technique_sequence.h"

namespace vadivu {

bool IsSolved(const SolverState& s) {
  const std::uint16_t full = CandidateSet::Full(s.UnitSize).Bits();
  for (int i = 1; i <= s.CellCount; ++i) {
    if (!s.Candidates[i].IsSingle()) return false;
  }
  // With one symbol per cell, a unit of UnitSize cells holds every symbol exactly once when
  // together they cover all symbols.
  for (int u = 0; u < s.UnitSize; ++u) {
    std::uint16_t row = 0, column = 0, block = 0;
    for (int k = 0; k < s.UnitSize; ++k) {
      row |= s.Candidates[s.UnitTable[0][u][k]].Bits();
      column |= s.Candidates[s.UnitTable[0][k][u]].Bits();
      block |= s.Candidates[s.UnitTable[1][u][k]].Bits();
    }
    if (row != full || column != full || block != full) return false;
  }
  return true;
}

void SaveState(SolverState& s) {
  s.SavedCandidates = s.Candidates;
  s.SavedStatusText = s.StatusText;
  s.SavedScore = s.DifficultyScore;
  s.SavedCellsToGo = s.CellsToGo;
  s.SavedSolutionCount = s.SolutionCount;
}

void RestoreState(SolverState& s) {
  s.Candidates = s.SavedCandidates;
  s.StatusText = s.SavedStatusText;
  s.DifficultyScore = s.SavedScore;
  s.CellsToGo = s.SavedCellsToGo;
  s.SolutionCount = s.SavedSolutionCount;
}

namespace {

// One pass of the techniques: true as soon as one of them changed the grid.
bool RunTechniques(SolverState& s) {
  for (Technique technique : TechniqueSequence()) {
    if (technique(s)) return true;
  }
  return false;
}

}  // namespace

bool SolvePuzzle(SolverState& s, bool silent) {
  if (!silent) {
    s.Windows->ShowProgress(ProgressWindow::Solving);
    s.Windows->YieldToWindowSystem();
  }
  s.PendingSingles.clear();
  s.SavedStatusText.clear();
  s.GuessUsed = false;
  s.SolutionCount.SetOne();

  bool result = false;
  bool snapshotTaken = false;
  int guessCell = 1;
  int guessIndex = 0;
  const int pastLastCell = s.CellCount + 1;
  bool writeSummary = true;

  ApplyGivens(s);
  for (;;) {
    if (s.HintMode && s.HintFound) {
      writeSummary = false;
      break;
    }
    if (IsSolved(s)) {
      result = true;
      break;
    }
    if (RunTechniques(s)) continue;
    if (!s.UseGuessing) break;
    s.GuessUsed = true;
    if (guessCell == pastLastCell) break;
    s.CurrentMethod = kGuessing;
    if (!snapshotTaken) {
      SaveState(s);
      guessIndex = 0;
      snapshotTaken = true;
    } else {
      RestoreState(s);
    }
    while (guessCell <= s.CellCount && s.Candidates[guessCell].Count() < 2)
      ++guessCell;
    if (guessCell > s.CellCount) continue;  // the next pass ends at the check above

    const int cell = guessCell;
    const int candidateCount = s.Candidates[cell].Count();
    const char symbol = s.SymbolChar(s.Candidates[cell].Nth(guessIndex));
    LogStep(s, kGuessing, "", cell, std::string_view(&symbol, 1));
    s.Candidates[cell] = CandidateSet::Single(s.SymbolIndexOf(symbol));
    ++guessIndex;
    if (guessIndex == candidateCount) {
      ++guessCell;
      guessIndex = 0;
    }
    PlaceValue(s, cell);
  }

  if (writeSummary) {
    s.CurrentMethod = 0;
    LogStep(s, 0, "", 1, "1");
    if (guessCell == pastLastCell) {
      s.StatusText = s.SavedStatusText;
      s.DifficultyScore = s.SavedScore;
    }
  }
  if (!silent) {
    s.Windows->CloseProgress(ProgressWindow::Solving);
    s.Windows->YieldToWindowSystem();
  }
  return result;
}

}  // namespace vadivu
