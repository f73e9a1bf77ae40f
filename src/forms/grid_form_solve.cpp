// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window that work on the solver alone: Solve, Clear, Reset grid.
#include <string>
#include <vector>

#include "forms/grid_commands.h"
#include "forms/player_texts.h"
#include "solver/solve_driver.h"
#include "solver/solver_state.h"

namespace vadivu {

void SolveCommand(GridForm& form) {
  const GridForm::PlayStep step(form);
  const Board& board = form.board();
  SolverState& s = form.program().solver;
  ClearSolverState(s);
  const GridForm::BulkUpdate bulk(form);
  for (int k = 1; k <= board.CellCount(); ++k) {
    if (!board.IsEmpty(k)) {
      SetGiven(s, k, board.CellText(k));
    } else {
      form.board().SetColour(k, CellColour::Black);
    }
  }
  // The solver shows no window: the progress window frmSolving stands around the solve.
  WindowSystem& windows = form.program().windows;
  windows.ShowProgress(ProgressWindow::Solving);
  windows.YieldToWindowSystem();
  const bool solved =
      SolvePuzzle(s, SolveOptions{.useGuessing = form.program().settings.useGuessing});
  windows.CloseProgress(ProgressWindow::Solving);
  windows.YieldToWindowSystem();
  if (!solved && !windows.StopRequested()) {
    ShowMessage(windows, CouldNotSolveText(form.program().settings.useGuessing));
  }
  // Solved or not, every decided cell is written back.
  for (int k = 1; k <= board.CellCount(); ++k) {
    const CandidateSet candidates = s.candidates[static_cast<std::size_t>(k)];
    if (candidates.IsSingle()) form.PutSymbol(k, candidates.First());
  }
  form.RefreshRemainderLabels();
}

void ClearCommand(GridForm& form) {
  ClearGrid(form, true);
}

// The recorded givens include the person's own entries of the last solve or hint; those come
// back but stay the person's. Only a cell that gets back the symbol of its given of the puzzle
// being played stays protected. As with a puzzle of a level, only the clearing holds back the
// label updates.
void ResetGrid(GridForm& form) {
  const GridForm::PlayStep step(form);
  Board& board = form.board();
  const std::string givens = GetGridString(form.program().solver);  // a copy: ClearGrid resets it
  std::vector<int> puzzleGivens(static_cast<std::size_t>(board.CellCount()) + 1, kNoSymbol);
  for (int k = 1; k <= board.CellCount(); ++k) {
    if (board.IsGiven(k)) puzzleGivens[static_cast<std::size_t>(k)] = board.SymbolAt(k);
  }
  ClearGrid(form, false);
  FillGridFromString(form, givens);
  for (int k = 1; k <= board.CellCount(); ++k) {
    const int given = puzzleGivens[static_cast<std::size_t>(k)];
    board.MarkGiven(k, given != kNoSymbol && board.SymbolAt(k) == given);
  }
  form.MoveFocus(1);
  form.RefreshRemainderLabels();
}

}  // namespace vadivu
