// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/board.h"

namespace vadivu {
namespace {

// Removes the first occurrence of text from s, when there is one.
void RemoveFirst(std::string& s, std::string_view text) {
  if (text.empty()) return;
  const std::size_t at = s.find(text);
  if (at != std::string::npos) s.erase(at, text.size());
}

}  // namespace

Board::Board() : geometry_(&Geometry::ForBoxSide(3)), view_(&noView_) {}

void Board::Build(int boxSide) {
  geometry_ = &Geometry::ForBoxSide(boxSide);
  const auto count = static_cast<std::size_t>(geometry_->CellCount) + 1;
  cells_.assign(count, PlayCell{});
  shades_.assign(count, CellShade::Plain);
  outlined_.assign(count, false);
  // Copies of the label templates carry the template text.
  const auto labels = static_cast<std::size_t>(geometry_->UnitSize) + 1;
  rowLabels_.assign(labels, "123456789");
  columnLabels_.assign(labels, "123456789");
}

void Board::SetView(GridFormView* view) {
  view_ = view != nullptr ? view : &noView_;
}

bool Board::IsSymbolOrEmpty(std::string_view text) const {
  if (text.empty()) return true;
  return text.size() == 1 && Geo().SymbolIndexOf(text.front()) >= 0;
}

bool Board::SetText(int cell, std::string_view text) {
  if (!ValidCell(cell)) return false;
  std::string& current = cells_[Index(cell)].text;
  if (current == text) return false;
  current = std::string(text);
  view_->CellTextChanged(cell);
  return true;
}

void Board::SetColour(int cell, CellColour colour) {
  if (!ValidCell(cell)) return;
  cells_[Index(cell)].colour = colour;
  view_->CellColourChanged(cell);
}

void Board::MarkGiven(int cell, bool given) {
  if (ValidCell(cell)) cells_[Index(cell)].given = given;
}

void Board::SetNotes(int cell, CandidateSet notes) {
  if (!ValidCell(cell)) return;
  CandidateSet& current = cells_[Index(cell)].notes;
  if (current == notes) return;
  current = notes;
  view_->CellNotesChanged(cell);
}

void Board::SetShades(const std::vector<CellShade>& shades) {
  if (shades.size() != shades_.size()) return;
  for (int k = 1; k <= CellCount(); ++k) {
    if (shades_[Index(k)] == shades[Index(k)]) continue;
    shades_[Index(k)] = shades[Index(k)];
    view_->CellShadeChanged(k);
  }
}

void Board::SetOutlines(const std::vector<bool>& outlined) {
  if (outlined.size() != outlined_.size()) return;
  for (int k = 1; k <= CellCount(); ++k) {
    if (outlined_[Index(k)] == outlined[Index(k)]) continue;
    outlined_[Index(k)] = outlined[Index(k)];
    view_->CellShadeChanged(k);
  }
}

void Board::SetRowLabel(int row, std::string text) {
  std::string& label = rowLabels_.at(Index(row));
  if (label == text) return;
  label = std::move(text);
  view_->RowLabelChanged(row);
}

void Board::SetColumnLabel(int column, std::string text) {
  std::string& label = columnLabels_.at(Index(column));
  if (label == text) return;
  label = std::move(text);
  view_->ColumnLabelChanged(column);
}

void Board::SetLevelLabel(std::string text) {
  levelLabel_ = std::move(text);
  view_->LevelLabelChanged();
}

std::vector<PlayCell> Board::Cells() const {
  return {cells_.begin() + 1, cells_.end()};
}

void Board::RestoreCells(const std::vector<PlayCell>& cells) {
  if (cells.size() + 1 != cells_.size()) return;
  for (int k = 1; k <= CellCount(); ++k) {
    PlayCell& cell = cells_[Index(k)];
    const PlayCell& was = cells[Index(k - 1)];
    if (cell.text != was.text) {
      cell.text = was.text;
      view_->CellTextChanged(k);
    }
    if (cell.colour != was.colour) {
      cell.colour = was.colour;
      view_->CellColourChanged(k);
    }
    cell.given = was.given;
    if (cell.notes != was.notes) {
      cell.notes = was.notes;
      view_->CellNotesChanged(k);
    }
  }
}

RowColumnMissing Board::ComputeRowColumnMissing(int cell) const {
  const Geometry& geo = Geo();
  const RowColumn place = geo.PlaceOf(cell);
  RowColumnMissing missing{geo.Symbols, geo.Symbols};
  for (int i = 0; i < geo.UnitSize; ++i) {
    RemoveFirst(missing.row, CellText(geo.CellAt(place.Row, i)));
    RemoveFirst(missing.column, CellText(geo.CellAt(i, place.Column)));
  }
  return missing;
}

std::string Board::ComputeCellPossibilities(int cell) const {
  const Geometry& geo = Geo();
  const RowColumn place = geo.PlaceOf(cell);
  const int block = geo.BlockOf(cell);
  std::string possible = geo.Symbols;
  auto strike = [&](int other) {
    if (other != cell) RemoveFirst(possible, CellText(other));
  };
  for (int i = 0; i < geo.UnitSize; ++i) {
    strike(geo.CellAt(place.Row, i));
    strike(geo.CellAt(i, place.Column));
    strike(geo.UnitCell(Unit::Block, block, i));
  }
  return possible;
}

bool Board::HasPuzzle() const {
  bool anyFilled = false;
  bool anyEmpty = false;
  for (int k = 1; k <= CellCount(); ++k) {
    (CellText(k).empty() ? anyEmpty : anyFilled) = true;
  }
  return anyFilled && anyEmpty;
}

std::string Board::ReadGridText() const {
  std::string text;
  text.reserve(static_cast<std::size_t>(CellCount()));
  for (int k = 1; k <= CellCount(); ++k)
    text += CellText(k).empty() ? "0" : CellText(k);
  return text;
}

int Board::NextOpenCell(int cell) const {
  int next = cell;
  for (int i = 0; i < CellCount(); ++i) {
    next = next >= CellCount() ? 1 : next + 1;
    if (!IsGiven(next)) return next;
  }
  return cell >= CellCount() ? 1 : cell + 1;  // every cell is a given
}

void KeepFilledAsGivens(Board& board) {
  for (int k = 1; k <= board.CellCount(); ++k)
    board.MarkGiven(k, !board.CellText(k).empty());
}

void StrikeNotes(Board& board, int cell) {
  if (!board.ValidCell(cell)) return;
  const Geometry& geo = board.Geo();
  board.SetNotes(cell, CandidateSet{});
  const std::string& text = board.CellText(cell);
  const int symbol = text.empty() ? -1 : geo.SymbolIndexOf(text.front());
  if (symbol < 0) return;
  for (int i = 0; i < geo.PeerCount; ++i) {
    const int peer = geo.PeerTable[static_cast<std::size_t>(cell)][static_cast<std::size_t>(i)];
    CandidateSet notes = board.NotesOf(peer);
    notes.Remove(symbol);
    board.SetNotes(peer, notes);
  }
}

std::string CopyText(const Board& board) {
  std::string text = board.ReadGridText();
  for (char& ch : text) {
    if (ch == '0') ch = '.';
  }
  return text;
}

std::string OriginalPuzzle(const Board& board) {
  std::string puzzle(static_cast<std::size_t>(board.CellCount()), '0');
  bool any = false;
  for (int k = 1; k <= board.CellCount(); ++k) {
    if (!board.IsGiven(k) || board.CellText(k).empty()) continue;
    puzzle[static_cast<std::size_t>(k - 1)] = board.CellText(k).front();
    any = true;
  }
  return any ? puzzle : std::string();
}

std::vector<CandidateSet> NotesByCell(const Board& board) {
  std::vector<CandidateSet> notes(static_cast<std::size_t>(board.CellCount()) + 1);
  for (int k = 1; k <= board.CellCount(); ++k)
    notes[static_cast<std::size_t>(k)] = board.NotesOf(k);
  return notes;
}

}  // namespace vadivu
