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
  SolverState& s = form.program().Solver;
  ClearSolverState(s);
  for (int k = 1; k <= board.CellCount(); ++k)
    SetGiven(s, k, board.CellText(k));
  WindowSystem& windows = form.program().Windows;
  // A hint is never built on a wrong entry: one that differs from the only solution of the
  // puzzle being played is named instead (marked while the box is shown), as is a grid that
  // cannot be finished at all.
  const EntryReview review = ReviewEntries(OriginalPuzzle(board), board.ReadGridText());
  if (review.Stage) {
    // The wrong entry in the mistake look, as a check for mistakes shows it.
    if (!review.Mistakes.empty()) {
      HintMarks marks;
      marks.Wrong.push_back(review.Mistakes.front());
      form.MarkHint(std::move(marks));
    }
    ShowMessage(windows, review.Stage->Text);
    return;
  }
  const std::optional<Hint> hint = FindHint(s);
  if (!hint) {
    ShowMessage(windows, kNoHints);
    return;
  }
  // The cell is marked while the question is shown; the mark goes with the next action.
  form.MarkHint(ClassicHintMarks(board.Geo(), hint->Cell));
  const int answer =
      windows.ShowMessage(PutNumberInPlaceText(hint->Sentence), Buttons::YesNo, Icon::None, "");
  if (answer != kAnswerYes) return;
  // The cell keeps its colour.
  form.SetCellText(hint->Cell, std::string(1, hint->Symbol));
  // Shown until the focus moves again.
  if (!board.IsEmpty(hint->Cell)) form.MarkHint(ClassicHintMarks(board.Geo(), hint->Cell));
}

void ShowStatusCommand(GridForm& form) {
  WindowSystem& windows = form.program().Windows;
  const std::string& text = form.program().Solver.StatusText;
  if (text.empty()) {
    ShowMessage(windows, kNothingToShow);
    return;
  }
  windows.ShowStatusWindow(text);
}

}  // namespace vadivu
