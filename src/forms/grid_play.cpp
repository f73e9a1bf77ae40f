// SPDX-License-Identifier: GPL-3.0-or-later
// The form's play: moving with the keys, typing that keeps the puzzle's givens, the history
// with Undo and Redo, the game that follows every step, notes mode and highlights.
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
  if (geo.boxSide == 4 && typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'g')
    typed[0] = static_cast<char>(typed[0] - 'a' + 'A');
  return typed;
}

// The game as it stands, for the history: read in place, nothing copied.
GameNow NowOf(const GridForm& form) {
  const Board& board = form.board();
  const SolverState& s = form.program().solver;
  return {board.Geo().boxSide, board.CellsInPlace(), board.CurrentLevel(), s.gridString,
          s.statusText};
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
  const std::string text = TypedSymbol(board_.Geo(), typedText);
  const PlayStep step(*this);
  if (notesMode_) {
    const int symbol = text.size() == 1 ? board_.Geo().SymbolIndexOf(text.front()) : -1;
    if (symbol < 0 || !board_.IsEmpty(cell)) return;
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
  if (board_.IsEmpty(cell)) {
    board_.SetNotes(cell, CandidateSet{});
  } else {
    PutSymbol(cell, kNoSymbol);
  }
  MoveFocus(cell);
}

// ---------------------------------------------------------------- history

PlayState CaptureState(const GridForm& form) {
  const Board& board = form.board();
  const SolverState& s = form.program().solver;
  PlayState state;
  state.boxSide = board.Geo().boxSide;
  state.cells = board.Cells();
  state.level = board.CurrentLevel();
  state.gridString = s.gridString;
  state.statusText = s.statusText;
  return state;
}

void GridForm::RestoreState(const PlayState& state) {
  ShowPicture(state.boxSide, state.cells, state.level, state.gridString, state.statusText);
}

void GridForm::ShowPicture(int boxSide, std::span<const PlayCell> cells, const GameLevel& level,
                           std::string_view gridString, std::string_view statusText) {
  if ((boxSide != 3 && boxSide != 4) ||
      cells.size() != static_cast<std::size_t>(boxSide * boxSide * boxSide * boxSide)) {
    return;
  }
  if (boxSide != board_.Geo().boxSide) {  // undoing or redoing a change of the grid size
    program_.settings.boxSide = boxSide;
    RebuildGrid();
  }
  board_.RestoreCells(cells);
  if (board_.CurrentLevel() != level) board_.SetLevel(level);
  SolverState& s = program_.solver;
  LoadGivens(s, gridString);
  s.statusText = statusText;
  RefreshRemainderLabels();
  hint_ = {};
  RefreshHighlights();
}

void GridForm::ResetHistory() {
  throughHistory_ = false;
  history_.Reset(NowOf(*this));
  FollowGame();
  view_->PlayStateChanged();
}

void GridForm::RecordStep() {
  throughHistory_ = false;
  history_.Record(NowOf(*this));
  FollowGame();
  view_->PlayStateChanged();
}

void GridForm::Undo() {
  throughHistory_ = true;
  if (const UndoStack::Picture* p = history_.Undo())
    ShowPicture(p->boxSide, p->cells, p->level, p->solver->gridString, p->solver->statusText);
  FollowGame();
  view_->PlayStateChanged();
}

void GridForm::Redo() {
  throughHistory_ = true;
  if (const UndoStack::Picture* p = history_.Redo())
    ShowPicture(p->boxSide, p->cells, p->level, p->solver->gridString, p->solver->statusText);
  FollowGame();
  view_->PlayStateChanged();
}

void GridForm::FollowGame() {
  GameSession& game = program_.game;
  if (game.ShowMistakesAsTyped() != program_.settings.showMistakesAsTyped)
    game.SetShowMistakesAsTyped(program_.settings.showMistakesAsTyped, board_);
  const SessionNews news = game.Follow(board_, throughHistory_);
  // The mistakes marked are shades of the cells.
  RefreshHighlights();
  view_->GameChanged(news);
}

// ---------------------------------------------------------------- notes and highlights

void GridForm::SetNotesMode(bool on) {
  notesMode_ = on;
  FollowGame();
  view_->PlayStateChanged();
}

void GridForm::MarkHint(HintMarks marks) {
  hint_ = std::move(marks);
  RefreshHighlights();
}

void GridForm::RefreshHighlights() {
  // The entries the game marks as wrong (a mark whose entry has gone is gone with it) and the
  // symbols that clash in place, with the cells they clash with outlined.
  const Clashes clashes = FindClashes(board_);
  std::vector<int> mistakes = clashes.entries;
  for (const int k : program_.game.Marked()) {
    if (board_.ValidCell(k) && !board_.IsEmpty(k)) mistakes.push_back(k);
  }
  board_.SetShades(CellShades(board_, focusedCell_, hint_, program_.settings.highlights, mistakes));
  std::vector<bool> outlined(static_cast<std::size_t>(board_.CellCount()) + 1, false);
  for (const int k : clashes.peers)
    outlined[static_cast<std::size_t>(k)] = true;
  board_.SetOutlines(outlined);
}

}  // namespace vadivu
