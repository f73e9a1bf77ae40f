// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint and Show status commands of the main window.
#include <optional>
#include <utility>

#include "forms/grid_commands.h"
#include "forms/highlights.h"
#include "forms/player_texts.h"
#include "solver/entry_review.h"
#include "solver/hints.h"

namespace vadivu {

void HintCommand(GridForm& form) {
  const GridForm::PlayStep step(form);
  const Board& board = form.board();
  SolverState& s = form.program().solver;
  ClearSolverState(s);
  for (int k = 1; k <= board.CellCount(); ++k)
    SetGiven(s, k, board.CellText(k));
  WindowSystem& windows = form.program().windows;
  // A hint is never built on a wrong entry: one that differs from the only solution of the
  // puzzle being played is named instead (marked while the box is shown), as is a grid that
  // cannot be finished at all.
  const EntryReview review = ReviewEntries(OriginalPuzzle(board), board.ReadGridText());
  if (review.stage) {
    // The wrong entry in the mistake look, as a check for mistakes shows it.
    if (!review.mistakes.empty()) {
      HintMarks marks;
      marks.wrong.push_back(review.mistakes.front());
      form.MarkHint(std::move(marks));
    }
    ShowMessage(windows, review.stage->text);
    return;
  }
  const std::optional<Hint> hint = FindHint(s);
  if (!hint) {
    ShowMessage(windows, kNoHints);
    return;
  }
  // The cell is marked while the question is shown; the mark goes with the next action.
  form.MarkHint(ClassicHintMarks(board.Geo(), hint->cell));
  const int answer =
      windows.ShowMessage(PutNumberInPlaceText(hint->sentence), Buttons::YesNo, Icon::None, "");
  if (answer != kAnswerYes) return;
  // The cell keeps its colour.
  form.SetCellText(hint->cell, std::string(1, hint->symbol));
  // Shown until the focus moves again.
  if (!board.IsEmpty(hint->cell)) form.MarkHint(ClassicHintMarks(board.Geo(), hint->cell));
}

void ShowStatusCommand(GridForm& form) {
  WindowSystem& windows = form.program().windows;
  const std::string& text = form.program().solver.statusText;
  if (text.empty()) {
    ShowMessage(windows, kNothingToShow);
    return;
  }
  windows.ShowStatusWindow(text);
}

}  // namespace vadivu
