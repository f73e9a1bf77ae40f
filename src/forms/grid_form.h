// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's logic without a window: the grid (a Board), the keyboard focus, the change
// handler every cell value passes, the right-click possibilities, and the play around them:
// keys, undo and redo, notes and highlights. The commands of the buttons and menus are free
// functions over the form (grid_commands.h).
// A window (the Qt one, or none in tests) watches it through GridFormView and mirrors it.
#include <functional>
#include <span>
#include <string_view>

#include "forms/board.h"
#include "forms/grid_form_view.h"
#include "forms/grid_layout.h"
#include "forms/grid_navigation.h"
#include "forms/highlights.h"
#include "forms/play_state.h"
#include "forms/program.h"
#include "forms/undo_stack.h"

namespace vadivu {

// Work done by other windows, filled in by whoever owns them. Unset hooks do nothing.
struct FormHooks {
  std::function<void()> saveAsFile;        // "Save as File"
  std::function<void()> printMorePuzzles;  // "Print more puzzles"
  // Prints the print list of Program::Print to the current printer.
  std::function<void(Program&)> printPrintList;
};

class GridForm {
 public:
  explicit GridForm(Program& program);

  Program& program() { return program_; }
  const Program& program() const { return program_; }
  Board& board() { return board_; }
  const Board& board() const { return board_; }
  void SetView(GridFormView* view);
  void SetHooks(FormHooks hooks) { hooks_ = std::move(hooks); }
  const FormHooks& Hooks() const { return hooks_; }

  // Start-up of the main window, before it shows: seed the random source from the clock, the
  // creation module, the print settings, the geometry for the 9 x 9 grid, the grid itself,
  // right click off.
  void StartUp();
  // A new, empty grid for the program's box side (the print settings back to their defaults, the
  // solver's grid made anew), with its labels, without touching the history.
  void RebuildGrid();
  void RefreshRemainderLabels();

  // --- Cells ---
  // Puts the value of a text into a cell (a file's, a paste's, a puzzle's; the edge where text
  // becomes a symbol): "" empties the cell, one symbol is placed, anything else ("0", a letter
  // the grid has not) is refused, the cell emptied and shown in black. Each value is checked
  // before it is stored, exactly as a typed character is.
  void SetCellText(int cell, std::string_view text);
  // The same for a symbol index or kNoSymbol. A value that its row, column or block holds
  // already is refused with the classic box and never stored (the cell is emptied); only a real
  // change counts. A stored value strikes its symbol from its peers' notes, the focus moves on
  // and the labels of the cell's row and column follow.
  void PutSymbol(int cell, int symbol);
  // The right mouse button went down on a cell: the menu of possible symbols (none on a given
  // of the puzzle, which cannot be changed).
  void CellRightClicked(int cell);
  // Item i (1..16) of the possibilities menu was chosen for the cell last right-clicked.
  void PopupClicked(int item);
  void MoveFocus(int cell);
  int FocusedCell() const { return focusedCell_; }
  // The marks of a hint (the cell of the classic hint, the unit and cells of a stage of a hint
  // told step by step); empty marks take them away.
  void MarkHint(HintMarks marks);
  void RefreshHighlights();
  const GridMetrics& Metrics() const { return metrics_; }

  // --- Play (grid_play.cpp) ---
  // Every command and every entry below is one step that Undo takes back whole.
  // The person put the focus on a cell (a click, Tab).
  void CellFocused(int cell);
  // An arrow, Home or End (with or without Ctrl) moves the focus.
  void Navigate(PlayKey key);
  // The person typed text into a cell. Like any change of the cell, the value is checked and
  // the focus moves on, past the givens of the puzzle; a given itself is never replaced. In
  // notes mode a symbol toggles a note of an empty cell instead, and the focus stays. On the
  // 16 x 16 grid a to g are typed as A to G. With "Mark clashes in place" a symbol that its
  // row, column or block holds already stays in the cell, marked, and the focus stays too.
  void TypeInCell(int cell, std::string_view text);
  // Delete or Backspace: empties the cell (or, when empty, drops its notes); the focus stays.
  void EraseCell(int cell);
  bool NotesMode() const { return notesMode_; }
  void SetNotesMode(bool on);

  // --- History (grid_play.cpp) ---
  void Undo();
  void Redo();
  const UndoStack& History() const { return history_; }
  // Whether the last change of the game was an Undo or a Redo (not a new step).
  bool ChangedThroughHistory() const { return throughHistory_; }
  // Shows a picture of the game; a picture taken on the other grid size rebuilds the grid in
  // that size first. A picture that does not fit its size changes nothing.
  void RestoreState(const PlayState& state);
  // The present game becomes the start of the history (at start-up and after a resume).
  void ResetHistory();
  // The game session follows the grid (after every step, undo and redo, and when an option of
  // the game changed); the view hears the news.
  void FollowGame();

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

  // While one exists, a changed cell leaves its row and column labels alone (the command
  // refreshes them all at its end); nested ones count once.
  class BulkUpdate {
   public:
    explicit BulkUpdate(GridForm& form) : form_(form) { ++form_.bulkDepth_; }
    ~BulkUpdate() { --form_.bulkDepth_; }
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

   private:
    GridForm& form_;
  };
  bool InBulkUpdate() const { return bulkDepth_ > 0; }

 private:
  // The change handler of a cell whose value was refused or stored.
  void CellChanged(int cell);
  // Shows a picture of the history or of the resume file.
  void ShowPicture(int boxSide, std::span<const PlayCell> cells, const GameLevel& level,
                   std::string_view gridString, std::string_view statusText);
  // The labels of what the cell's row and column lack, unless a bulk update is running.
  void RefreshLinesOf(int cell);
  void RecordStep();

  Program& program_;
  Board board_;
  GridFormView* view_;
  GridFormView noView_;
  FormHooks hooks_;
  GridMetrics metrics_;
  int focusedCell_ = 0;
  int popupCell_ = 0;  // the cell of the possibilities menu
  HintMarks hint_;     // the marks of the hint shown
  bool notesMode_ = false;
  UndoStack history_;
  int stepDepth_ = 0;
  bool throughHistory_ = false;
  bool typing_ = false;  // the change handler runs for a symbol the person typed
  int bulkDepth_ = 0;
};

// A picture of the game as it stands, for the history and the resume file.
PlayState CaptureState(const GridForm& form);

}  // namespace vadivu
