// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid of the main window as data: every cell's text, colour, given mark, notes, shade and
// outline,
// the labels of the symbols each row and column still lacks, and the level label. It checks
// nothing on its own; it answers questions about the grid (what a row lacks, what a cell may
// hold, the grid as text) and tells its view about every change.
#include <string>
#include <string_view>
#include <vector>

#include "forms/cell_look.h"
#include "forms/grid_form_view.h"
#include "forms/play_state.h"
#include "forms/player_texts.h"
#include "solver/candidate_set.h"
#include "solver/geometry.h"

namespace vadivu {

// The symbols that the row and the column of a cell lack, in symbol order.
struct RowColumnMissing {
  std::string row;
  std::string column;
};

class Board {
 public:
  Board();

  // A new, empty grid for a block side of 3 or 4: grey cells without notes or shades, every
  // row and column label carrying the template text "123456789". The level label stays.
  void Build(int boxSide);
  // Who is told about the changes; nullptr: nobody.
  void SetView(GridFormView* view);

  const Geometry& Geo() const { return *geometry_; }
  // Both 0 until the first Build.
  int CellCount() const { return static_cast<int>(cells_.size()) - 1; }
  int UnitSize() const { return static_cast<int>(rowLabels_.size()) - 1; }
  bool ValidCell(int cell) const { return cell >= 1 && cell <= CellCount(); }
  // A symbol of the current grid, or empty; "0" and anything else is not.
  bool IsSymbolOrEmpty(std::string_view text) const;

  const std::string& CellText(int cell) const { return cells_.at(Index(cell)).text; }
  CellColour CellColourOf(int cell) const { return cells_.at(Index(cell)).colour; }
  bool IsGiven(int cell) const { return cells_.at(Index(cell)).given; }
  CandidateSet NotesOf(int cell) const { return cells_.at(Index(cell)).notes; }
  CellShade ShadeOf(int cell) const { return shades_.at(Index(cell)); }
  // Outlined: a cell that a symbol shown in place clashes with.
  bool IsOutlined(int cell) const { return outlined_.at(Index(cell)); }
  const std::string& RowLabel(int row) const { return rowLabels_.at(Index(row)); }
  const std::string& ColumnLabel(int column) const { return columnLabels_.at(Index(column)); }
  const std::string& LevelLabel() const { return levelLabel_; }

  // The setters tell the view when something changed. SetText returns whether it did; it runs
  // no check (the form's change handler does).
  bool SetText(int cell, std::string_view text);
  void SetColour(int cell, CellColour colour);
  void MarkGiven(int cell, bool given);
  void SetNotes(int cell, CandidateSet notes);
  // shades holds one shade per cell, index 0 unused; one of another grid changes nothing.
  void SetShades(const std::vector<CellShade>& shades);
  // outlined holds one flag per cell, index 0 unused, as shades do; the view hears of it as of
  // a shade.
  void SetOutlines(const std::vector<bool>& outlined);
  void SetRowLabel(int row, std::string text);
  void SetColumnLabel(int column, std::string text);
  void SetLevelLabel(std::string text);

  // Every cell (cell k at index k - 1), and the same put back with the view told.
  std::vector<PlayCell> Cells() const;
  void RestoreCells(const std::vector<PlayCell>& cells);

  // The symbols missing from the row and from the column of a cell.
  RowColumnMissing ComputeRowColumnMissing(int cell) const;
  // The symbols that no other cell of the cell's row, column and block holds, in symbol order;
  // the cell's own value stays when it does not conflict.
  std::string ComputeCellPossibilities(int cell) const;
  // At least one cell holds a value and at least one is empty.
  bool HasPuzzle() const;
  // One character per cell in cell order: its text, or "0" for an empty cell.
  std::string ReadGridText() const;
  // The next cell after cell (from the last one back to the first) that is no given.
  int NextOpenCell(int cell) const;

 private:
  static std::size_t Index(int n) { return static_cast<std::size_t>(n); }

  const Geometry* geometry_;
  GridFormView* view_;
  GridFormView noView_;
  std::vector<PlayCell> cells_{1};  // index 0 is the hidden template
  std::vector<CellShade> shades_{1};
  std::vector<bool> outlined_ = std::vector<bool>(1, false);
  std::vector<std::string> rowLabels_{1};
  std::vector<std::string> columnLabels_{1};
  std::string levelLabel_{kLevelLabelPrefix};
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
