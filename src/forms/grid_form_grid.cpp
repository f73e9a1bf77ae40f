// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that make the grid anew or fill it: a new grid size, Clear, a puzzle's text.
#include "forms/grid_commands.h"
#include "solver/solver_state.h"

namespace vadivu {

void RepaintGrid(GridForm& form) {
  form.RebuildGrid();
  form.ResetHistory();
}

void ChangeGridSize(GridForm& form, int boxSide) {
  if ((boxSide != 3 && boxSide != 4) || boxSide == form.board().Geo().boxSide) return;
  const GridForm::PlayStep step(form);
  form.program().settings.boxSide = boxSide;
  form.RebuildGrid();
}

void ClearGrid(GridForm& form, bool resetLevel) {
  const GridForm::PlayStep step(form);
  const GridForm::BulkUpdate bulk(form);
  Board& board = form.board();
  ClearSolverState(form.program().solver);
  for (int k = 1; k <= board.CellCount(); ++k) {  // givens and notes
    board.MarkGiven(k, false);
    board.SetNotes(k, CandidateSet{});
  }
  for (int k = 1; k <= board.CellCount(); ++k) {
    form.PutSymbol(k, kNoSymbol);
    board.SetColour(k, CellColour::Red);
  }
  form.RefreshRemainderLabels();
  if (resetLevel) board.SetLevel({});
}

void FillGridFromString(GridForm& form, std::string_view text) {
  for (int k = 1; k <= form.board().CellCount(); ++k) {
    // Past the end of a short text a cell gets nothing.
    const auto at = static_cast<std::size_t>(k - 1);
    const std::string_view ch = at < text.size() ? text.substr(at, 1) : std::string_view{};
    form.SetCellText(k, ch);
    if (ch != "0") SetGiven(form.program().solver, k, ch);
  }
}

}  // namespace vadivu
