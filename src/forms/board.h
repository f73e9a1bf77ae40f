// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid of the main window as data: every cell's symbol (an index into the grid's symbols, or
// none), colour, given mark, notes, shade and outline, the symbols each row and column still
// lacks, and the level. It checks nothing on its own; it answers questions about the grid (what a
// row lacks, what a cell may hold, the grid as text) and tells its view about every change.
// Text is made only where a file, a message or a widget needs it.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/cell_look.h"
#include "forms/game_level.h"
#include "forms/grid_form_view.h"
#include "forms/play_state.h"
#include "forms/player_texts.h"
#include "solver/candidate_set.h"
#include "solver/geometry.h"

namespace vadivu {

// The symbols that the row and the column of a cell lack.
struct RowColumnMissing {
  CandidateSet row;
  CandidateSet column;
};

class Board {
 public:
  Board();

  // A new, empty grid for a block side of 3 or 4: grey cells without notes or shades, every
  // row and column label carrying the template symbols "123456789". The level stays.
  void Build(int boxSide);
  // Who is told about the changes; nullptr: nobody.
  void SetView(GridFormView* view);

  const Geometry& Geo() const { return *geometry_; }
  // Both 0 until the first Build.
  int CellCount() const { return static_cast<int>(cells_.size()) - 1; }
  int UnitSize() const { return static_cast<int>(rowLabels_.size()) - 1; }
  bool ValidCell(int cell) const { return cell >= 1 && cell <= CellCount(); }

  // The index of the cell's symbol, or kNoSymbol.
  int SymbolAt(int cell) const { return cells_.at(Index(cell)).symbol; }
  bool IsEmpty(int cell) const { return SymbolAt(cell) == kNoSymbol; }
  // The cell's symbol as a window or a file shows it: one character, or "" for an empty cell.
  std::string CellText(int cell) const;
  CellColour CellColourOf(int cell) const { return cells_.at(Index(cell)).colour; }
  bool IsGiven(int cell) const { return cells_.at(Index(cell)).given; }
  CandidateSet NotesOf(int cell) const { return cells_.at(Index(cell)).notes; }
  CellShade ShadeOf(int cell) const { return shades_.at(Index(cell)); }
  // Outlined: a cell that a symbol shown in place clashes with.
  bool IsOutlined(int cell) const { return outlined_.at(Index(cell)); }
  // The labels of what a row or column (1-based) lacks, as they are shown.
  std::string RowLabel(int row) const { return rowLabels_.at(Index(row)).Text(); }
  std::string ColumnLabel(int column) const { return columnLabels_.at(Index(column)).Text(); }
  const GameLevel& CurrentLevel() const { return level_; }
  std::string LevelLabel() const { return level_.Label(); }

  // The setters tell the view when something changed. SetSymbol returns whether it did; it
  // runs no check (the form checks a value before it stores it).
  bool SetSymbol(int cell, int symbol);
  void SetColour(int cell, CellColour colour);
  void MarkGiven(int cell, bool given);
  void SetNotes(int cell, CandidateSet notes);
  // shades holds one shade per cell, index 0 unused; one of another grid changes nothing.
  void SetShades(const std::vector<CellShade>& shades);
  // outlined holds one flag per cell, index 0 unused, as shades do; the view hears of it as of
  // a shade.
  void SetOutlines(const std::vector<bool>& outlined);
  void SetRowLabel(int row, CandidateSet missing);
  void SetColumnLabel(int column, CandidateSet missing);
  void SetLevel(GameLevel level);
  // The level a label names (a kept game's label that names none is shown as it is).
  void SetLevelLabel(std::string_view label) { SetLevel(GameLevel::FromLabel(label)); }

  // Every cell, cell k at index k - 1: a copy, and the same in place.
  std::vector<PlayCell> Cells() const { return {cells_.begin() + 1, cells_.end()}; }
  std::span<const PlayCell> CellsInPlace() const { return {cells_.begin() + 1, cells_.end()}; }
  // Puts back cells of this grid's size, telling the view of every cell that changed.
  void RestoreCells(std::span<const PlayCell> cells);

  // The symbols missing from the row and from the column of a cell.
  RowColumnMissing ComputeRowColumnMissing(int cell) const;
  // The symbols that no other cell of the cell's row, column and block holds; the cell's own
  // value stays when it does not conflict.
  CandidateSet Possibilities(int cell) const;
  // At least one cell holds a value and at least one is empty.
  bool HasPuzzle() const;
  // One character per cell in cell order: its symbol, or "0" for an empty cell.
  std::string ReadGridText() const;
  // The next cell after cell (from the last one back to the first) that is no given.
  int NextOpenCell(int cell) const;

 private:
  static std::size_t Index(int n) { return static_cast<std::size_t>(n); }
  // The symbols of the cells of unit `unit` number `index`, each once.
  CandidateSet UnitSymbols(Unit unit, int index) const;

  const Geometry* geometry_;
  GridFormView* view_;
  GridFormView noView_;
  std::vector<PlayCell> cells_{1};  // index 0 is the hidden template
  std::vector<CellShade> shades_{1};
  std::vector<bool> outlined_ = std::vector<bool>(1, false);
  std::vector<CandidateSet> rowLabels_{1};
  std::vector<CandidateSet> columnLabels_{1};
  GameLevel level_;
};

// The filled cells become the givens of the puzzle (after a load, a level puzzle, a paste).
void KeepFilledAsGivens(Board& board);
// A value was placed in cell: its own notes go, and its symbol leaves the notes of its peers
// (an empty cell only loses its own notes).
void StrikeNotes(Board& board, int cell);
// The grid as one line: CellCount characters, "." for an empty cell.
std::string CopyText(const Board& board);
// The puzzle being played as it was handed out, loaded, pasted or opened: its givens, "0"
// elsewhere; empty when the grid holds no given (a puzzle typed in is not known).
std::string OriginalPuzzle(const Board& board);
// The player's notes, index 1 to CellCount (index 0 unused).
std::vector<CandidateSet> NotesByCell(const Board& board);

}  // namespace vadivu
