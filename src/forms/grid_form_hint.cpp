// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint and Show status commands of the main window.
#include <optional>

#include "forms/grid_form.h"
#include "solver/hints.h"

namespace vadivu {

void GridForm::Hint() {
  const PlayStep step(*this);
  SolverState& s = program_.Solver;
  ClearSolverState(s);
  for (int k = 1; k <= CellCount(); ++k) {
    if (IsSymbolOrEmpty(CellText(k))) {
      SetGiven(s, k, CellText(k));
    } else {
      SetCellText(k, "");
      SetCellColour(k, CellColour::Black);
    }
  }
  const std::optional<vadivu::Hint> hint = FindHint(s);
  if (!hint) {
    ShowMessage(program_.Windows, "I'm sorry, but i dont have any hints");
    return;
  }
  const int answer = program_.Windows.ShowMessage(hint->Sentence + "\r\nPut number in place ?",
                                                  Buttons::YesNo, Icon::None, "");
  if (answer != kAnswerYes) return;
  // The cell keeps its colour.
  SetCellText(hint->Cell, std::string(1, hint->Symbol));
  if (!CellText(hint->Cell).empty()) {
    hintCell_ = hint->Cell;  // shown until the focus moves again
    RefreshHighlights();
  }
}

void GridForm::ShowStatusCommand() {
  const std::string& text = program_.Solver.StatusText;
  if (text.empty()) {
    ShowMessage(program_.Windows, "Nothing to show");
    return;
  }
  program_.Windows.ShowStatusWindow(text);
}

}  // namespace vadivu
