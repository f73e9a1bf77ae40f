// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window that work on the solver alone: Solve, Clear, Reset grid.
#include <string>
#include <vector>

#include "forms/grid_form.h"
#include "solver/solve_driver.h"
#include "solver/solver_state.h"

namespace vadivu {

void GridForm::Solve() {
  const PlayStep step(*this);
  SolverState& s = program_.Solver;
  ClearSolverState(s);
  BulkUpdate = true;
  for (int k = 1; k <= CellCount(); ++k) {
    if (!CellText(k).empty()) {
      SetGiven(s, k, CellText(k));
    } else {
      SetCellText(k, "");
      SetCellColour(k, CellColour::Black);
    }
  }
  if (!SolvePuzzle(s, SolveOptions{.UseGuessing = program_.UseGuessing, .Silent = false}) &&
      !program_.Windows.StopRequested()) {
    ShowMessage(
        program_.Windows,
        std::string("Could not solve this puzzle") + "\r\n" +
            (program_.UseGuessing
                 ? "This one is extremely difficult, is impossible or has multiple solutions"
                 : "Push 'reset grid' and try it again with option 'use geussing'"));
  }
  // Solved or not, every decided cell is written back.
  for (int k = 1; k <= CellCount(); ++k) {
    const CandidateSet candidates = s.Candidates[static_cast<std::size_t>(k)];
    if (candidates.IsSingle()) SetCellText(k, candidates.Text());
  }
  RefreshRemainderLabels();
  BulkUpdate = false;
}

void GridForm::Clear() {
  ClearGrid(true);
}

// The recorded givens include the person's own entries of the last solve or hint; those come
// back but stay the person's. Only a cell that gets back the symbol of its given of the puzzle
// being played stays protected.
void GridForm::ResetGrid() {
  const PlayStep step(*this);
  BulkUpdate = true;
  const std::string givens = GetGridString(program_.Solver);  // a copy: ClearGrid resets it
  std::vector<std::string> puzzleGivens(cells_.size());
  for (int k = 1; k <= CellCount(); ++k) {
    if (IsGiven(k)) puzzleGivens[Index(k)] = CellText(k);
  }
  ClearGrid(false);
  FillGridFromString(givens);
  for (int k = 1; k <= CellCount(); ++k) {
    const std::string& given = puzzleGivens[Index(k)];
    cells_[Index(k)].given = !given.empty() && CellText(k) == given;
  }
  MoveFocus(1);
  RefreshRemainderLabels();
  BulkUpdate = false;
}

}  // namespace vadivu
