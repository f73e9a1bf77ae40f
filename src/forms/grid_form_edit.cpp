// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's commands on the grid and the highlight switch: paste, all notes filled in.
#include <optional>

#include "core/puzzle_text.h"
#include "forms/grid_commands.h"
#include "forms/player_texts.h"

namespace vadivu {

void FillInAllNotes(GridForm& form) {
  const GridForm::PlayStep step(form);
  Board& board = form.board();
  for (int k = 1; k <= board.CellCount(); ++k) {
    if (board.IsEmpty(k)) board.SetNotes(k, board.Possibilities(k));
  }
}

void SetHighlights(GridForm& form, bool on) {
  form.program().settings.highlights = on;
  form.RefreshHighlights();
}

void Paste(GridForm& form, std::string_view text) {
  Board& board = form.board();
  const std::optional<std::string> puzzle = ParsePuzzleText(text, board.CellCount());
  if (!puzzle) {
    ShowMessage(form.program().windows, kIllegalPuzzleFile);
    return;
  }
  const GridForm::PlayStep step(form);
  ClearGrid(form, true);
  // Each value passes the change handler, as the values of a loaded file do.
  for (int k = 1; k <= board.CellCount(); ++k)
    form.SetCellText(k, std::string_view(*puzzle).substr(static_cast<std::size_t>(k - 1), 1));
  form.RefreshRemainderLabels();
  KeepFilledAsGivens(board);
}

}  // namespace vadivu
