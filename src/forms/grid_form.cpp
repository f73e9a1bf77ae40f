// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/grid_form.h"

#include <chrono>
#include <cstdint>

#include "creation/book.h"
#include "printing/print_settings.h"
#include "solver/solver_state.h"

namespace vadivu {
namespace {

// Removes the first occurrence of text from s, when there is one.
void RemoveFirst(std::string& s, std::string_view text) {
  if (text.empty()) return;
  const std::size_t at = s.find(text);
  if (at != std::string::npos) s.erase(at, text.size());
}

}  // namespace

GridForm::GridForm(Program& program) : program_(program), view_(&noView_) {}

void GridForm::StartUp() {
  program_.Random.Seed(
      static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  InitCreator(program_.Creator);
  InitPrintSettings(program_.Print);
  program_.BoxSide = 3;
  InitGrid(program_.Solver, program_.BoxSide);
  ApplyGridMetrics();
  BuildGrid();
  ResetHistory();
  program_.RightClickEnabled = false;
}

// ---------------------------------------------------------------- grid and labels

void GridForm::ApplyGridMetrics() {
  metrics_ = MetricsForBoxSide(program_.BoxSide);
}

void GridForm::BuildGrid() {
  boxSide_ = program_.BoxSide;
  unitSize_ = boxSide_ * boxSide_;
  const auto cellCount = static_cast<std::size_t>(unitSize_ * unitSize_);
  cells_.assign(cellCount + 1, Cell{});
  shades_.assign(cellCount + 1, CellShade::Plain);
  hintCell_ = 0;
  // Copies of the label templates carry the template text.
  rowLabels_.assign(static_cast<std::size_t>(unitSize_) + 1, "123456789");
  columnLabels_.assign(static_cast<std::size_t>(unitSize_) + 1, "123456789");
  focusedCell_ = 0;
  view_->GridRebuilt();
}

void GridForm::RepaintGrid() {
  RebuildGrid();
  ResetHistory();
}

void GridForm::ChangeGridSize(int boxSide) {
  if ((boxSide != 3 && boxSide != 4) || boxSide == boxSide_) return;
  const PlayStep step(*this);
  program_.BoxSide = boxSide;
  RebuildGrid();
}

void GridForm::RebuildGrid() {
  BulkUpdate = true;
  InitPrintSettings(program_.Print);
  InitGrid(program_.Solver, program_.BoxSide);
  ApplyGridMetrics();
  BuildGrid();
  RefreshRemainderLabels();
  BulkUpdate = false;
}

void GridForm::ComputeRowColumnMissing(int cell) {
  const int r = (cell - 1) / unitSize_;
  const int c = cell - 1 - r * unitSize_;
  RowMissing = program_.Solver.Geo().Symbols;
  ColumnMissing = program_.Solver.Geo().Symbols;
  for (int i = 0; i < unitSize_; ++i) {
    RemoveFirst(RowMissing, CellText(r * unitSize_ + i + 1));
    RemoveFirst(ColumnMissing, CellText(i * unitSize_ + c + 1));
  }
}

void GridForm::RefreshRemainderLabels() {
  for (int i = 1; i <= unitSize_; ++i) {
    ComputeRowColumnMissing((i - 1) * unitSize_ + i);
    SetRowLabel(i, RowMissing);
    SetColumnLabel(i, ColumnMissing);
  }
}

void GridForm::SetRowLabel(int row, std::string text) {
  std::string& label = rowLabels_.at(Index(row));
  if (label == text) return;
  label = std::move(text);
  view_->RowLabelChanged(row);
}

void GridForm::SetColumnLabel(int column, std::string text) {
  std::string& label = columnLabels_.at(Index(column));
  if (label == text) return;
  label = std::move(text);
  view_->ColumnLabelChanged(column);
}

void GridForm::SetLevelLabel(std::string text) {
  levelLabel_ = std::move(text);
  view_->LevelLabelChanged();
}

// ---------------------------------------------------------------- cells

bool GridForm::IsSymbolOrEmpty(std::string_view text) const {
  if (text.empty()) return true;
  return text.size() == 1 && program_.Solver.Geo().SymbolIndexOf(text.front()) >= 0;
}

void GridForm::SetCellText(int cell, std::string_view text) {
  if (!ValidCell(cell)) return;
  std::string& current = cells_[Index(cell)].text;
  if (current == text) return;  // only a real change counts as a change
  current = std::string(text);
  view_->CellTextChanged(cell);
  CellChanged(cell);
}

void GridForm::SetCellColour(int cell, CellColour colour) {
  if (!ValidCell(cell)) return;
  cells_[Index(cell)].colour = colour;
  view_->CellColourChanged(cell);
}

// The change handler. Emptying a cell runs it again, nested, for the now empty cell; the outer
// run then goes on with the focus move and the labels, as the window's own event would.
void GridForm::CellChanged(int cell) {
  if (!IsSymbolOrEmpty(CellText(cell))) {
    SetCellText(cell, "");
    SetCellColour(cell, CellColour::Black);
  }
  const std::string text = CellText(cell);
  if (!text.empty()) {
    ComputeCellPossibilities(cell);
    if (CellPossibilities.find(text) == std::string::npos) {
      ShowMessage(program_.Windows, "the digit " + text + " is not possible here." + "\r\n" +
                                        "It must already have been used in this row,column or "
                                        "3x3 block");
      SetCellText(cell, "");
      return;
    }
    StrikeNotes(cell);
  }
  MoveFocus(cell == CellCount() ? 1 : cell + 1);
  if (!BulkUpdate) {
    ComputeRowColumnMissing(cell);
    const int r = (cell - 1) / unitSize_;
    const int c = cell - 1 - r * unitSize_;
    SetRowLabel(r + 1, RowMissing);
    SetColumnLabel(c + 1, ColumnMissing);
  }
}

void GridForm::ComputeCellPossibilities(int cell) {
  const SolverState& s = program_.Solver;
  const int r = (cell - 1) / unitSize_;
  const int c = cell - 1 - r * unitSize_;
  const int b = c / boxSide_ + boxSide_ * (r / boxSide_);
  CellPossibilities = s.Geo().Symbols;
  auto strike = [&](int other) {
    if (other != cell) RemoveFirst(CellPossibilities, CellText(other));
  };
  for (int i = 0; i < unitSize_; ++i) {
    strike(r * unitSize_ + i + 1);
    strike(i * unitSize_ + c + 1);
    strike(s.Geo().UnitCell(Unit::Block, b, i));
  }
}

void GridForm::MoveFocus(int cell) {
  if (!ValidCell(cell)) return;
  focusedCell_ = cell;
  hintCell_ = 0;
  view_->FocusMoved(cell);
  RefreshHighlights();
}

void GridForm::CellRightClicked(int cell) {
  if (!ValidCell(cell)) return;
  MoveFocus(cell);
  if (!program_.RightClickEnabled) {
    ShowMessage(program_.Windows, "Right click not activated");
    return;
  }
  if (IsGiven(cell)) return;  // a given of the puzzle has nothing to choose
  PopupCell = cell;
  ComputeCellPossibilities(cell);
  if (CellPossibilities.empty()) {
    ShowMessage(program_.Windows, std::string("You must have made an error someware") + "\r\n" +
                                      "There are no possebilities here");
    return;
  }
  // The menu shows the possible symbols in Symbols order; the cell's own one carries the mark.
  std::vector<MenuItem> items;
  std::vector<int> itemNumbers;
  for (char symbol : CellPossibilities) {
    items.push_back({std::string(1, symbol), CellText(cell) == std::string(1, symbol)});
    itemNumbers.push_back(program_.Solver.Geo().SymbolIndexOf(symbol) + 1);
  }
  const int choice = program_.Windows.ShowPopupMenu(items);
  if (choice < 0 || choice >= static_cast<int>(items.size())) return;
  PopupClicked(itemNumbers[static_cast<std::size_t>(choice)]);
}

void GridForm::PopupClicked(int item) {
  if (item < 1 || item > unitSize_ || !ValidCell(PopupCell) || IsGiven(PopupCell)) return;
  const PlayStep step(*this);
  const std::string symbol(1, kAllSymbols[static_cast<std::size_t>(item - 1)]);
  // The checked item is the cell's own value: choosing it again empties the cell.
  SetCellText(PopupCell, CellText(PopupCell) == symbol ? "" : symbol);
}

// ---------------------------------------------------------------- grid text

void GridForm::ClearGrid(bool resetLevel) {
  const PlayStep step(*this);
  BulkUpdate = true;
  ClearSolverState(program_.Solver);
  ClearPlayMarks();
  for (int k = 1; k <= CellCount(); ++k) {
    SetCellText(k, "");
    SetCellColour(k, CellColour::Red);
  }
  RefreshRemainderLabels();
  if (resetLevel) SetLevelLabel(std::string(kLevelLabelPrefix));
  BulkUpdate = false;
}

bool GridForm::HasPuzzle() const {
  bool anyFilled = false;
  bool anyEmpty = false;
  for (int k = 1; k <= CellCount(); ++k) {
    (CellText(k).empty() ? anyEmpty : anyFilled) = true;
  }
  return anyFilled && anyEmpty;
}

std::string GridForm::ReadGridText() const {
  std::string text;
  text.reserve(static_cast<std::size_t>(CellCount()));
  for (int k = 1; k <= CellCount(); ++k)
    text += CellText(k).empty() ? "0" : CellText(k);
  return text;
}

void GridForm::FillGridFromString(std::string_view text) {
  for (int k = 1; k <= CellCount(); ++k) {
    // Past the end of a short text a cell gets nothing.
    const auto at = static_cast<std::size_t>(k - 1);
    const std::string_view ch = at < text.size() ? text.substr(at, 1) : std::string_view{};
    SetCellText(k, ch);
    if (ch != "0") SetGiven(program_.Solver, k, ch);
  }
}

}  // namespace vadivu
