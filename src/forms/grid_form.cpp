// SPDX-License-Identifier: GPL-3.0-or-later
// The form's grid and cells: start-up, the labels, the change handler every value passes, the
// focus and the right-click possibilities.
#include "forms/grid_form.h"

#include <chrono>
#include <cstdint>

#include "creation/book.h"
#include "forms/player_texts.h"
#include "printing/print_settings.h"
#include "solver/solver_state.h"

namespace vadivu {

GridForm::GridForm(Program& program) : program_(program), view_(&noView_) {}

void GridForm::SetView(GridFormView* view) {
  view_ = view != nullptr ? view : &noView_;
  board_.SetView(view);
}

void GridForm::StartUp() {
  program_.random.Seed(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  InitCreator(program_.creator);
  program_.settings.boxSide = 3;
  RebuildGrid();
  ResetHistory();
  program_.settings.rightClickEnabled = false;
}

// ---------------------------------------------------------------- grid and labels

void GridForm::RebuildGrid() {
  const BulkUpdate bulk(*this);
  InitPrintSettings(program_.print);
  InitGrid(program_.solver, program_.settings.boxSide);
  metrics_ = MetricsForBoxSide(program_.settings.boxSide);
  board_.Build(program_.settings.boxSide);
  focusedCell_ = 0;
  hint_ = {};
  view_->GridRebuilt();
  RefreshRemainderLabels();
}

void GridForm::RefreshRemainderLabels() {
  for (int i = 1; i <= board_.UnitSize(); ++i) {
    const RowColumnMissing missing =
        board_.ComputeRowColumnMissing(board_.Geo().CellAt(i - 1, i - 1));
    board_.SetRowLabel(i, missing.row);
    board_.SetColumnLabel(i, missing.column);
  }
}

// ---------------------------------------------------------------- cells

void GridForm::SetCellText(int cell, std::string_view text) {
  if (!board_.ValidCell(cell)) return;
  const int symbol = text.size() == 1 ? board_.Geo().SymbolIndexOf(text.front()) : kNoSymbol;
  if (text.empty() || symbol != kNoSymbol) {
    PutSymbol(cell, symbol);
    return;
  }
  // No symbol of this grid: refused, the cell emptied and shown in black.
  board_.SetSymbol(cell, kNoSymbol);
  board_.SetColour(cell, CellColour::Black);
  CellChanged(cell);
}

void GridForm::PutSymbol(int cell, int symbol) {
  // Only a real change counts as a change.
  if (!board_.ValidCell(cell) || board_.SymbolAt(cell) == symbol) return;
  if (symbol != kNoSymbol && !board_.Possibilities(cell).Contains(symbol)) {
    if (typing_ && program_.settings.clashInPlace) {
      // The clash stays in place, shown as a mistake with its peers outlined (the highlights
      // find it); the cursor stays so the person can type over it.
      board_.SetSymbol(cell, symbol);
      MoveFocus(cell);
      RefreshLinesOf(cell);
      return;
    }
    ShowMessage(program_.windows,
                DigitNotPossibleText(std::string(1, board_.Geo().SymbolChar(symbol))));
    symbol = kNoSymbol;  // refused: the cell is left empty
  }
  board_.SetSymbol(cell, symbol);
  if (symbol != kNoSymbol) StrikeNotes(board_, cell);
  CellChanged(cell);
}

void GridForm::CellChanged(int cell) {
  MoveFocus(cell == board_.CellCount() ? 1 : cell + 1);
  RefreshLinesOf(cell);
}

void GridForm::RefreshLinesOf(int cell) {
  if (InBulkUpdate()) return;
  const RowColumnMissing missing = board_.ComputeRowColumnMissing(cell);
  const RowColumn place = board_.Geo().PlaceOf(cell);
  board_.SetRowLabel(place.row + 1, missing.row);
  board_.SetColumnLabel(place.column + 1, missing.column);
}

void GridForm::MoveFocus(int cell) {
  if (!board_.ValidCell(cell)) return;
  focusedCell_ = cell;
  if (hint_.untilFocusMoves) hint_ = {};
  view_->FocusMoved(cell);
  RefreshHighlights();
}

void GridForm::CellRightClicked(int cell) {
  if (!board_.ValidCell(cell)) return;
  MoveFocus(cell);
  if (!program_.settings.rightClickEnabled) {
    ShowMessage(program_.windows, kRightClickOff);
    return;
  }
  if (board_.IsGiven(cell)) return;  // a given of the puzzle has nothing to choose
  popupCell_ = cell;
  const CandidateSet possible = board_.Possibilities(cell);
  if (possible.IsEmpty()) {
    ShowMessage(program_.windows, kNoPossibilities);
    return;
  }
  // The menu shows the possible symbols in Symbols order; the cell's own one carries the mark.
  std::vector<MenuItem> items;
  std::vector<int> itemNumbers;
  for (const int symbol : possible.Indexes()) {
    items.push_back(
        {std::string(1, board_.Geo().SymbolChar(symbol)), board_.SymbolAt(cell) == symbol});
    itemNumbers.push_back(symbol + 1);
  }
  const int choice = program_.windows.ShowPopupMenu(items);
  if (choice < 0 || choice >= static_cast<int>(items.size())) return;
  PopupClicked(itemNumbers[static_cast<std::size_t>(choice)]);
}

void GridForm::PopupClicked(int item) {
  if (item < 1 || item > board_.UnitSize() || !board_.ValidCell(popupCell_) ||
      board_.IsGiven(popupCell_)) {
    return;
  }
  const PlayStep step(*this);
  const int symbol = item - 1;
  // The checked item is the cell's own value: choosing it again empties the cell.
  PutSymbol(popupCell_, board_.SymbolAt(popupCell_) == symbol ? kNoSymbol : symbol);
}

}  // namespace vadivu
