// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's logic without a window: the texts and colours of the cells, the row and
// column labels of missing symbols, the level label, the keyboard focus, the change handler
// every cell value passes, the right-click possibilities and the commands of the buttons; and
// the play around them: keys, undo and redo, notes, highlights, copy and paste.
// A window (the Qt one, or none in tests) watches it through GridFormView and mirrors it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/cell_look.h"
#include "forms/grid_layout.h"
#include "forms/grid_navigation.h"
#include "forms/play_state.h"
#include "forms/program.h"
#include "forms/undo_stack.h"

namespace vadivu {

inline constexpr std::string_view kLevelLabelPrefix = "Level : ";

// Told about every visible change of the form, so a window can mirror it.
class GridFormView {
 public:
  virtual ~GridFormView() = default;
  virtual void CellTextChanged(int /*cell*/) {}
  virtual void CellColourChanged(int /*cell*/) {}
  virtual void RowLabelChanged(int /*row*/) {}        // 1-based
  virtual void ColumnLabelChanged(int /*column*/) {}  // 1-based
  virtual void LevelLabelChanged() {}
  virtual void FocusMoved(int /*cell*/) {}
  virtual void CellNotesChanged(int /*cell*/) {}
  virtual void CellShadeChanged(int /*cell*/) {}
  // Undo or Redo became possible or impossible, or notes mode was switched.
  virtual void PlayStateChanged() {}
  // The grid was made anew (start-up or a change of grid size): cells, labels, window size.
  virtual void GridRebuilt() {}
};

class GridForm {
 public:
  explicit GridForm(Program& program);

  Program& program() { return program_; }
  void SetView(GridFormView* view) { view_ = view; }

  // Start-up of the main window, before it shows: seed the random source from the clock, the
  // creation module, the print settings, the geometry for the 9 x 9 grid, the grid itself,
  // right click off.
  void StartUp();

  // --- The grid and its labels ---
  void ApplyGridMetrics();
  void BuildGrid();
  // Rebuilds everything after the box side changed: a new, empty grid of the new size and a new
  // history.
  void RepaintGrid();
  // The grid size switch of the options window: a new, empty grid of box side boxSide (3 or 4) as
  // one step that Undo takes back, game and all. The same size changes nothing.
  void ChangeGridSize(int boxSide);
  void RefreshRemainderLabels();
  void ComputeRowColumnMissing(int cell);

  // --- Cells ---
  // Sets the text of a cell; when the text changes, the change handler runs (and may reject
  // the value, move the focus and refresh the labels), exactly as for a typed character.
  void SetCellText(int cell, std::string_view text);
  void SetCellColour(int cell, CellColour colour);
  void ComputeCellPossibilities(int cell);
  // The right mouse button went down on a cell: the menu of possible symbols (none on a given
  // of the puzzle, which cannot be changed).
  void CellRightClicked(int cell);
  // Item i (1..16) of the possibilities menu was chosen for PopupCell.
  void PopupClicked(int item);
  void MoveFocus(int cell);

  // --- Grid text ---
  void ClearGrid(bool resetLevel);
  bool HasPuzzle() const;
  std::string ReadGridText() const;
  void FillGridFromString(std::string_view text);
  void SetLevelLabel(std::string text);

  // --- Commands of the buttons and menus ---
  void CreateMenu();          // "Create": the level menu at the mouse
  void LoadLevel(int level);  // a puzzle of a level
  void Hint();
  void Solve();
  void Clear();
  void ResetGrid();
  void ShowStatusCommand();
  void SaveMenu();  // "Save": Save as File / Save in Book
  void SaveInBookCommand();
  void PrintMenu();  // "Print": This Puzzle / Print more puzzles
  void PrintThisPuzzle();
  void TestLevelCommand();

  // --- Play (grid_play.cpp) ---
  // Every command above and every entry below is one step that Undo takes back whole.
  // The person put the focus on a cell (a click, Tab).
  void CellFocused(int cell);
  // An arrow, Home or End (with or without Ctrl) moves the focus.
  void Navigate(PlayKey key);
  // The person typed text into a cell. Like any change of the cell, the value is checked and
  // the focus moves on, past the givens of the puzzle; a given itself is never replaced. In
  // notes mode a symbol toggles a note of an empty cell instead, and the focus stays.
  void TypeInCell(int cell, std::string_view text);
  // Delete or Backspace: empties the cell (or, when empty, drops its notes); the focus stays.
  void EraseCell(int cell);
  void Undo();
  void Redo();
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  // The grid as one line: CellCount characters, "." for an empty cell.
  std::string CopyText() const;
  // A puzzle in any common text form takes the place of the grid, as a loaded one does, its
  // values kept as givens; text holding no puzzle of the grid's size is refused with
  // "Illigal puzzle file" and leaves the grid alone.
  void Paste(std::string_view text);
  bool NotesMode() const { return notesMode_; }
  void SetNotesMode(bool on);
  // Every empty cell gets the symbols still possible there as its notes.
  void FillInAllNotes();
  // The filled cells become the givens of the puzzle (after a load, a level puzzle, a paste).
  void KeepFilledAsGivens();
  // The highlight switch of the options window.
  void SetHighlights(bool on);

  PlayState CaptureState() const;
  // Shows a picture of the game; a picture taken on the other grid size rebuilds the grid in
  // that size first. A picture that does not fit its size changes nothing.
  void RestoreState(const PlayState& state);
  // The present game becomes the start of the history (at start-up and after a resume).
  void ResetHistory();

  // Groups everything done while one exists into one undoable step (nested ones count once).
  class PlayStep {
   public:
    explicit PlayStep(GridForm& form) : form_(form) { ++form_.stepDepth_; }
    ~PlayStep() {
      if (--form_.stepDepth_ == 0) form_.RecordStep();
    }
    PlayStep(const PlayStep&) = delete;
    PlayStep& operator=(const PlayStep&) = delete;

   private:
    GridForm& form_;
  };

  // Work done by other windows, filled in by whoever owns them. Unset hooks do nothing.
  std::function<void()> SaveAsFileHook;        // "Save as File"
  std::function<void()> PrintMorePuzzlesHook;  // "Print more puzzles"
  // Prints the print list of program().Print to the current printer.
  std::function<void(Program&)> PrintPrintListHook;

  // --- What the window shows ---
  int CellCount() const { return static_cast<int>(cells_.size()) - 1; }
  int UnitSize() const { return unitSize_; }
  int BoxSide() const { return boxSide_; }
  const std::string& CellText(int cell) const { return cells_.at(Index(cell)).text; }
  CellColour CellColourOf(int cell) const { return cells_.at(Index(cell)).colour; }
  bool IsGiven(int cell) const { return cells_.at(Index(cell)).given; }
  CandidateSet NotesOf(int cell) const { return cells_.at(Index(cell)).notes; }
  CellShade ShadeOf(int cell) const { return shades_.at(Index(cell)); }
  const std::string& RowLabel(int row) const { return rowLabels_.at(Index(row)); }
  const std::string& ColumnLabel(int column) const { return columnLabels_.at(Index(column)); }
  const std::string& LevelLabel() const { return levelLabel_; }
  int FocusedCell() const { return focusedCell_; }
  const GridMetrics& Metrics() const { return metrics_; }

  // Form-level state of the main window.
  std::string RowMissing;
  std::string ColumnMissing;
  std::string CellPossibilities;
  int PopupCell = 0;
  bool BulkUpdate = false;

 private:
  using Cell = PlayCell;

  static std::size_t Index(int n) { return static_cast<std::size_t>(n); }
  bool ValidCell(int cell) const { return cell >= 1 && cell <= CellCount(); }
  // A symbol of the current grid, or empty; "0" and anything else is not.
  bool IsSymbolOrEmpty(std::string_view text) const;
  void CellChanged(int cell);
  // RepaintGrid without touching the history.
  void RebuildGrid();
  void SetRowLabel(int row, std::string text);
  void SetColumnLabel(int column, std::string text);
  // Play helpers (grid_play.cpp).
  void RecordStep();
  void RefreshHighlights();
  void SetNotes(int cell, CandidateSet notes);
  // A value was placed: its own notes go, and its symbol leaves the notes of its peers.
  void StrikeNotes(int cell);
  void ClearPlayMarks();  // givens and notes of every cell
  int NextOpenCell(int cell) const;

  Program& program_;
  GridFormView* view_ = nullptr;
  GridFormView noView_;
  int boxSide_ = 0;
  int unitSize_ = 0;
  GridMetrics metrics_;
  std::vector<Cell> cells_{1};  // index 0 is the hidden template
  std::vector<std::string> rowLabels_{1};
  std::vector<std::string> columnLabels_{1};
  std::string levelLabel_{kLevelLabelPrefix};
  int focusedCell_ = 0;
  // Play.
  std::vector<CellShade> shades_{1};
  int hintCell_ = 0;  // the cell of the hint just placed, shown until the focus moves
  bool notesMode_ = false;
  UndoStack history_;
  int stepDepth_ = 0;
};

}  // namespace vadivu
