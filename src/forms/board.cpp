// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/board.h"

namespace vadivu {
namespace {

// The label template of the classic window: the nine symbols of the 9 x 9 grid.
constexpr CandidateSet kLabelTemplate = CandidateSet::Full(9);

}  // namespace

// view_ is never null: it starts at noView_, so the setters can call it without a test. The
// geometry starts as the 9 x 9 grid, and Build sets up the cells for a grid size.
Board::Board() : geometry_(&Geometry::ForBoxSide(3)), view_(&noView_) {}

// Starts an empty grid and drops the old cells, shades and outlines. The view is not told, so the
// caller has to bring it up to date.
void Board::Build(int boxSide) {
  geometry_ = &Geometry::ForBoxSide(boxSide);
  // Cells are numbered from 1, so slot 0 stays unused: box side 3 gives 81 cells and 82 slots.
  const auto count = static_cast<std::size_t>(geometry_->cellCount) + 1;
  cells_.assign(count, PlayCell{});
  shades_.assign(count, CellShade::Plain);
  outlined_.assign(count, false);
  // Copies of the label templates carry the template symbols.
  const auto labels = static_cast<std::size_t>(geometry_->unitSize) + 1;
  // Labels start with nine symbols whatever the box side, so setting that same set later counts as
  // no change and does not reach the view.
  rowLabels_.assign(labels, kLabelTemplate);
  columnLabels_.assign(labels, kLabelTemplate);
}

void Board::SetView(GridFormView* view) {
  view_ = view != nullptr ? view : &noView_;
}

std::string Board::CellText(int cell) const {
  const int symbol = SymbolAt(cell);
  return symbol == kNoSymbol ? std::string() : std::string(1, Geo().SymbolChar(symbol));
}

// Returns true only when the cell really changed. Symbols run from kNoSymbol, which empties the
// cell, to UnitSize() - 1, so 8 is the highest on a 9 x 9 grid. Notes and the given mark are left
// alone; StrikeNotes is the separate step for notes.
bool Board::SetSymbol(int cell, int symbol) {
  if (!ValidCell(cell) || symbol < kNoSymbol || symbol >= UnitSize()) return false;
  int& current = cells_[Index(cell)].symbol;
  if (current == symbol) return false;
  // Stored before the view is called, so a view that reads the cell back finds the new symbol.
  current = symbol;
  view_->CellTextChanged(cell);
  return true;
}

// The view is told on each call for a valid cell, even when the colour stays the same.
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
  // StrikeNotes rewrites the notes of each peer; this test keeps the unchanged ones from reaching
  // the view.
  if (current == notes) return;
  current = notes;
  view_->CellNotesChanged(cell);
}

// The list must have the board's own layout, slot 0 included; one of another size is ignored as a
// whole.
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
    // Outlines have no call of their own: the view hears of them as a shade change and has to read
    // both.
    view_->CellShadeChanged(k);
  }
}

void Board::SetRowLabel(int row, CandidateSet missing) {
  // A row past the last label throws std::out_of_range, whereas the cell setters ignore an invalid
  // cell.
  CandidateSet& label = rowLabels_.at(Index(row));
  if (label == missing) return;
  label = missing;
  view_->RowLabelChanged(row);
}

void Board::SetColumnLabel(int column, CandidateSet missing) {
  CandidateSet& label = columnLabels_.at(Index(column));
  if (label == missing) return;
  label = missing;
  view_->ColumnLabelChanged(column);
}

void Board::SetLevel(GameLevel level) {
  level_ = std::move(level);
  view_->LevelLabelChanged();
}

// The saved cells have no unused slot: 81 entries fit a board of 82 slots, and cell k comes from
// entry k - 1. Another size changes nothing. Shades, outlines and labels are not restored. During
// a view call, cells after k still hold their old state.
void Board::RestoreCells(std::span<const PlayCell> cells) {
  if (cells.size() + 1 != cells_.size()) return;
  for (int k = 1; k <= CellCount(); ++k) {
    PlayCell& cell = cells_[Index(k)];
    const PlayCell& was = cells[Index(k - 1)];
    if (cell.symbol != was.symbol) {
      cell.symbol = was.symbol;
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

// A symbol that stands twice in the unit counts once, so conflicts do not show in the result.
CandidateSet Board::UnitSymbols(Unit unit, int index) const {
  CandidateSet held;
  for (int i = 0; i < UnitSize(); ++i) {
    const int symbol = SymbolAt(Geo().UnitCell(unit, index, i));
    if (symbol != kNoSymbol) held.Add(symbol);
  }
  return held;
}

RowColumnMissing Board::ComputeRowColumnMissing(int cell) const {
  const RowColumn place = Geo().PlaceOf(cell);
  const CandidateSet all = CandidateSet::Full(UnitSize());
  return {all.Without(UnitSymbols(Unit::Row, place.row)),
          all.Without(UnitSymbols(Unit::Column, place.column))};
}

// Works from the symbols in the peers alone; the notes written in the cell play no part. The
// result is empty when the peers hold every symbol.
CandidateSet Board::Possibilities(int cell) const {
  const Geometry& geo = Geo();
  CandidateSet possible = CandidateSet::Full(UnitSize());
  const auto& peers = geo.peerTable[Index(cell)];
  for (int i = 0; i < geo.peerCount; ++i) {
    const int symbol = SymbolAt(peers[Index(i)]);
    if (symbol != kNoSymbol) possible.Remove(symbol);
  }
  return possible;
}

bool Board::HasPuzzle() const {
  bool anyFilled = false;
  bool anyEmpty = false;
  for (int k = 1; k <= CellCount(); ++k) {
    (IsEmpty(k) ? anyEmpty : anyFilled) = true;
  }
  // A blank grid and a full one both give false.
  return anyFilled && anyEmpty;
}

std::string Board::ReadGridText() const {
  std::string text;
  text.reserve(static_cast<std::size_t>(CellCount()));
  for (int k = 1; k <= CellCount(); ++k)
    text += IsEmpty(k) ? '0' : Geo().SymbolChar(SymbolAt(k));
  return text;
}

// Looks for the next cell that is not a given, filled or not, wrapping from the last cell to the
// first: from 81 on a 9 x 9 grid it tries 1 next. The last step comes back to the starting cell,
// which is returned when it is the only open one.
int Board::NextOpenCell(int cell) const {
  int next = cell;
  for (int i = 0; i < CellCount(); ++i) {
    next = next >= CellCount() ? 1 : next + 1;
    if (!IsGiven(next)) return next;
  }
  return cell >= CellCount() ? 1 : cell + 1;  // every cell is a given
}

// Empty cells lose their given mark, so marks from an earlier puzzle do not linger.
void KeepFilledAsGivens(Board& board) {
  for (int k = 1; k <= board.CellCount(); ++k)
    board.MarkGiven(k, !board.IsEmpty(k));
}

// Call it after the symbol is set, as it reads the symbol from the board. The cell's own notes are
// cleared even when it is empty; the peers lose only that symbol.
void StrikeNotes(Board& board, int cell) {
  if (!board.ValidCell(cell)) return;
  const Geometry& geo = board.Geo();
  board.SetNotes(cell, CandidateSet{});
  const int symbol = board.SymbolAt(cell);
  if (symbol == kNoSymbol) return;
  for (int i = 0; i < geo.peerCount; ++i) {
    const int peer = geo.peerTable[static_cast<std::size_t>(cell)][static_cast<std::size_t>(i)];
    board.SetNotes(peer, board.NotesOf(peer).Without(symbol));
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
    // Entries that are not givens stay '0', so the puzzle comes back as it stood before solving.
    if (!board.IsGiven(k) || board.IsEmpty(k)) continue;
    puzzle[static_cast<std::size_t>(k - 1)] = board.Geo().SymbolChar(board.SymbolAt(k));
    any = true;
  }
  // Without any filled given the result is "", not a string of zeros.
  return any ? puzzle : std::string();
}

// Indexed by cell number like the board's own lists; slot 0 holds an empty set.
std::vector<CandidateSet> NotesByCell(const Board& board) {
  std::vector<CandidateSet> notes(static_cast<std::size_t>(board.CellCount()) + 1);
  for (int k = 1; k <= board.CellCount(); ++k)
    notes[static_cast<std::size_t>(k)] = board.NotesOf(k);
  return notes;
}

}  // namespace vadivu
