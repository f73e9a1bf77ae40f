// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/grid_form.h"

#include <chrono>
#include <cstdint>

#include "creation/book.h"
#include "forms/grid_commands.h"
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
  program_.Random.Seed(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  InitCreator(program_.Creator);
  program_.Settings.BoxSide = 3;
  RebuildGrid();
  ResetHistory();
  program_.Settings.RightClickEnabled = false;
}

// ---------------------------------------------------------------- grid and labels

void GridForm::RebuildGrid() {
  const BulkUpdate bulk(*this);
  InitPrintSettings(program_.Print);
  InitGrid(program_.Solver, program_.Settings.BoxSide);
  metrics_ = MetricsForBoxSide(program_.Settings.BoxSide);
  board_.Build(program_.Settings.BoxSide);
  focusedCell_ = 0;
  hint_ = {};
  view_->GridRebuilt();
  RefreshRemainderLabels();
}

void RepaintGrid(GridForm& form) {
  form.RebuildGrid();
  form.ResetHistory();
}

void ChangeGridSize(GridForm& form, int boxSide) {
  if ((boxSide != 3 && boxSide != 4) || boxSide == form.board().Geo().BoxSide) return;
  const GridForm::PlayStep step(form);
  form.program().Settings.BoxSide = boxSide;
  form.RebuildGrid();
}

void GridForm::RefreshRemainderLabels() {
  for (int i = 1; i <= board_.UnitSize(); ++i) {
    RowColumnMissing missing = board_.ComputeRowColumnMissing(board_.Geo().CellAt(i - 1, i - 1));
    board_.SetRowLabel(i, std::move(missing.row));
    board_.SetColumnLabel(i, std::move(missing.column));
  }
}

// ---------------------------------------------------------------- cells

void GridForm::SetCellText(int cell, std::string_view text) {
  // Only a real change counts as a change.
  if (board_.SetText(cell, text)) CellChanged(cell);
}

// The change handler. Emptying a cell runs it again, nested, for the now empty cell; the outer
// run then goes on with the focus move and the labels, as the window's own event would.
void GridForm::CellChanged(int cell) {
  if (!board_.IsSymbolOrEmpty(board_.CellText(cell))) {
    SetCellText(cell, "");
    board_.SetColour(cell, CellColour::Black);
  }
  const std::string text = board_.CellText(cell);
  if (!text.empty()) {
    if (board_.ComputeCellPossibilities(cell).find(text) == std::string::npos) {
      if (typing_ && program_.Settings.ClashInPlace) {
        // The clash stays in place, shown as a mistake with its peers outlined (the highlights
        // find it); the cursor stays so the person can type over it.
        MoveFocus(cell);
        RefreshLinesOf(cell);
        return;
      }
      ShowMessage(program_.Windows, DigitNotPossibleText(text));
      SetCellText(cell, "");
      return;
    }
    StrikeNotes(board_, cell);
  }
  MoveFocus(cell == board_.CellCount() ? 1 : cell + 1);
  RefreshLinesOf(cell);
}

void GridForm::RefreshLinesOf(int cell) {
  if (InBulkUpdate()) return;
  RowColumnMissing missing = board_.ComputeRowColumnMissing(cell);
  const RowColumn place = board_.Geo().PlaceOf(cell);
  board_.SetRowLabel(place.Row + 1, std::move(missing.row));
  board_.SetColumnLabel(place.Column + 1, std::move(missing.column));
}

void GridForm::MoveFocus(int cell) {
  if (!board_.ValidCell(cell)) return;
  focusedCell_ = cell;
  if (hint_.UntilFocusMoves) hint_ = {};
  view_->FocusMoved(cell);
  RefreshHighlights();
}

void GridForm::CellRightClicked(int cell) {
  if (!board_.ValidCell(cell)) return;
  MoveFocus(cell);
  if (!program_.Settings.RightClickEnabled) {
    ShowMessage(program_.Windows, kRightClickOff);
    return;
  }
  if (board_.IsGiven(cell)) return;  // a given of the puzzle has nothing to choose
  popupCell_ = cell;
  const std::string possible = board_.ComputeCellPossibilities(cell);
  if (possible.empty()) {
    ShowMessage(program_.Windows, kNoPossibilities);
    return;
  }
  // The menu shows the possible symbols in Symbols order; the cell's own one carries the mark.
  std::vector<MenuItem> items;
  std::vector<int> itemNumbers;
  for (char symbol : possible) {
    items.push_back({std::string(1, symbol), board_.CellText(cell) == std::string(1, symbol)});
    itemNumbers.push_back(board_.Geo().SymbolIndexOf(symbol) + 1);
  }
  const int choice = program_.Windows.ShowPopupMenu(items);
  if (choice < 0 || choice >= static_cast<int>(items.size())) return;
  PopupClicked(itemNumbers[static_cast<std::size_t>(choice)]);
}

void GridForm::PopupClicked(int item) {
  if (item < 1 || item > board_.UnitSize() || !board_.ValidCell(popupCell_) ||
      board_.IsGiven(popupCell_)) {
    return;
  }
  const PlayStep step(*this);
  const std::string symbol(1, kAllSymbols[static_cast<std::size_t>(item - 1)]);
  // The checked item is the cell's own value: choosing it again empties the cell.
  SetCellText(popupCell_, board_.CellText(popupCell_) == symbol ? "" : symbol);
}

// ---------------------------------------------------------------- grid text

void ClearGrid(GridForm& form, bool resetLevel) {
  const GridForm::PlayStep step(form);
  const GridForm::BulkUpdate bulk(form);
  Board& board = form.board();
  ClearSolverState(form.program().Solver);
  for (int k = 1; k <= board.CellCount(); ++k) {  // givens and notes
    board.MarkGiven(k, false);
    board.SetNotes(k, CandidateSet{});
  }
  for (int k = 1; k <= board.CellCount(); ++k) {
    form.SetCellText(k, "");
    form.board().SetColour(k, CellColour::Red);
  }
  form.RefreshRemainderLabels();
  if (resetLevel) board.SetLevelLabel(std::string(kLevelLabelPrefix));
}

void FillGridFromString(GridForm& form, std::string_view text) {
  for (int k = 1; k <= form.board().CellCount(); ++k) {
    // Past the end of a short text a cell gets nothing.
    const auto at = static_cast<std::size_t>(k - 1);
    const std::string_view ch = at < text.size() ? text.substr(at, 1) : std::string_view{};
    form.SetCellText(k, ch);
    if (ch != "0") SetGiven(form.program().Solver, k, ch);
  }
}

}  // namespace vadivu
