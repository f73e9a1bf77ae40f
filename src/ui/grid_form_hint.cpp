// The Hint and Show status commands of the main window.
#include "solver/hints.h"
#include "ui/grid_form.h"

namespace vadivu {
namespace {

// The leading decimal digits of text as a number; 0 when there are none.
int LeadingNumber(std::string_view text) {
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9' || value > 100000) break;
    value = value * 10 + (ch - '0');
  }
  return value;
}

}  // namespace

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
  const std::string hint = FindHint(s);
  if (hint.size() < 4) return;
  // Three digits of cell number, then the symbol; the cell keeps its colour.
  const int cell = LeadingNumber(std::string_view(hint).substr(0, 3));
  SetCellText(cell, hint.substr(hint.size() - 1));
  if (ValidCell(cell) && !CellText(cell).empty()) {
    hintCell_ = cell;  // shown until the focus moves again
    RefreshHighlights();
  }
}

void GridForm::ShowStatusCommand() {
  ShowStatus(program_.Solver);
}

}  // namespace vadivu
