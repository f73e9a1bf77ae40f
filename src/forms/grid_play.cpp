// SPDX-License-Identifier: GPL-3.0-or-later
// The play around the main window's commands: moving with the keys, typing that keeps the
// puzzle's givens, Undo and Redo, notes, highlights and paste.
#include <optional>

#include "core/puzzle_text.h"
#include "forms/grid_commands.h"
#include "forms/grid_form.h"
#include "forms/highlights.h"
#include "forms/player_texts.h"
#include "solver/solver_state.h"

namespace vadivu {
namespace {

// The letters of the 16 x 16 grid may be typed small: a to g are A to G. (A value written into
// a cell any other way is taken exactly as it is.)
std::string TypedSymbol(const Geometry& geo, std::string_view text) {
  std::string typed(text);
  if (geo.BoxSide == 4 && typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'g')
    typed[0] = static_cast<char>(typed[0] - 'a' + 'A');
  return typed;
}

}  // namespace

// ---------------------------------------------------------------- focus and keys

void GridForm::CellFocused(int cell) {
  if (!board_.ValidCell(cell) || cell == focusedCell_) return;
  MoveFocus(cell);
}

void GridForm::Navigate(PlayKey key) {
  MoveFocus(NavigateFrom(focusedCell_, key, board_.UnitSize()));
}

void GridForm::TypeInCell(int cell, std::string_view typedText) {
  if (!board_.ValidCell(cell)) return;
  const std::string typed = TypedSymbol(board_.Geo(), typedText);
  const std::string_view text = typed;
  const PlayStep step(*this);
  if (notesMode_) {
    const int symbol = text.size() == 1 ? board_.Geo().SymbolIndexOf(text.front()) : -1;
    if (symbol < 0 || !board_.CellText(cell).empty()) return;
    CandidateSet notes = board_.NotesOf(cell);
    if (notes.Contains(symbol)) {
      notes.Remove(symbol);
    } else {
      notes.Add(symbol);
    }
    board_.SetNotes(cell, notes);
    MoveFocus(cell);
    return;
  }
  if (board_.IsGiven(cell)) {  // refused, as a character that is no symbol would be
    MoveFocus(board_.NextOpenCell(cell));
    return;
  }
  if (board_.CellText(cell) == text) {
    MoveFocus(cell == board_.CellCount() ? 1 : cell + 1);  // typing over a value with itself
  } else {
    typing_ = true;
    SetCellText(cell, text);
    typing_ = false;
  }
  if (board_.IsGiven(focusedCell_)) MoveFocus(board_.NextOpenCell(focusedCell_));
}

void GridForm::EraseCell(int cell) {
  if (!board_.ValidCell(cell) || board_.IsGiven(cell)) return;
  const PlayStep step(*this);
  if (board_.CellText(cell).empty()) {
    board_.SetNotes(cell, CandidateSet{});
  } else {
    SetCellText(cell, "");
  }
  MoveFocus(cell);
}

// ---------------------------------------------------------------- undo

PlayState CaptureState(const GridForm& form) {
  const Board& board = form.board();
  const SolverState& s = form.program().Solver;
  PlayState state;
  state.boxSide = board.Geo().BoxSide;
  state.cells = board.Cells();
  state.levelLabel = board.LevelLabel();
  state.gridString = s.GridString;
  state.statusText = s.StatusText;
  return state;
}

void GridForm::RestoreState(const PlayState& state) {
  if ((state.boxSide != 3 && state.boxSide != 4) ||
      state.cells.size() !=
          static_cast<std::size_t>(state.boxSide * state.boxSide * state.boxSide * state.boxSide)) {
    return;
  }
  if (state.boxSide != board_.Geo().BoxSide) {  // undoing or redoing a change of the grid size
    program_.Settings.BoxSide = state.boxSide;
    RebuildGrid();
  }
  board_.RestoreCells(state.cells);
  if (board_.LevelLabel() != state.levelLabel) board_.SetLevelLabel(state.levelLabel);
  SolverState& s = program_.Solver;
  LoadGivens(s, state.gridString);
  s.StatusText = state.statusText;
  RefreshRemainderLabels();
  hint_ = {};
  RefreshHighlights();
}

void GridForm::ResetHistory() {
  throughHistory_ = false;
  history_.Reset(CaptureState(*this));
  view_->PlayStateChanged();
}

void GridForm::RecordStep() {
  throughHistory_ = false;
  history_.Record(CaptureState(*this));
  view_->PlayStateChanged();
}

void GridForm::Undo() {
  throughHistory_ = true;
  if (const PlayState* state = history_.Undo()) RestoreState(*state);
  view_->PlayStateChanged();
}

void GridForm::Redo() {
  throughHistory_ = true;
  if (const PlayState* state = history_.Redo()) RestoreState(*state);
  view_->PlayStateChanged();
}

// ---------------------------------------------------------------- notes

void GridForm::SetNotesMode(bool on) {
  notesMode_ = on;
  view_->PlayStateChanged();
}

void FillInAllNotes(GridForm& form) {
  const GridForm::PlayStep step(form);
  Board& board = form.board();
  for (int k = 1; k <= board.CellCount(); ++k) {
    if (!board.CellText(k).empty()) continue;
    CandidateSet notes;
    for (char symbol : board.ComputeCellPossibilities(k))
      notes.Add(board.Geo().SymbolIndexOf(symbol));
    board.SetNotes(k, notes);
  }
}

// ---------------------------------------------------------------- highlights

void SetHighlights(GridForm& form, bool on) {
  form.program().Settings.Highlights = on;
  form.RefreshHighlights();
}

void GridForm::MarkHint(HintMarks marks) {
  hint_ = std::move(marks);
  RefreshHighlights();
}

void GridForm::RefreshHighlights() {
  // The entries the game marks as wrong (a mark whose entry has gone is gone with it) and the
  // symbols that clash in place, with the cells they clash with outlined.
  const Clashes clashes = FindClashes(board_);
  std::vector<int> mistakes = clashes.Entries;
  for (const int k : program_.Game.Marked()) {
    if (board_.ValidCell(k) && !board_.CellText(k).empty()) mistakes.push_back(k);
  }
  board_.SetShades(CellShades(board_, focusedCell_, hint_, program_.Settings.Highlights, mistakes));
  std::vector<bool> outlined(static_cast<std::size_t>(board_.CellCount()) + 1, false);
  for (const int k : clashes.Peers)
    outlined[static_cast<std::size_t>(k)] = true;
  board_.SetOutlines(outlined);
}

// ---------------------------------------------------------------- paste

void Paste(GridForm& form, std::string_view text) {
  Board& board = form.board();
  const std::optional<std::string> puzzle = ParsePuzzleText(text, board.CellCount());
  if (!puzzle) {
    ShowMessage(form.program().Windows, kIllegalPuzzleFile);
    return;
  }
  const GridForm::PlayStep step(form);
  ClearGrid(form, true);
  // Each value passes the change handler, as the values of a loaded file do.
  for (int k = 1; k <= board.CellCount(); ++k)
    form.SetCellText(k, std::string_view(*puzzle).substr(static_cast<std::size_t>(k - 1), 1));
  form.RefreshRemainderLabels();
  KeepFilledAsGivens(board);
}

}  // namespace vadivu
