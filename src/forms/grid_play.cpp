// SPDX-License-Identifier: GPL-3.0-or-later
// The play around the main window's commands: moving with the keys, typing that keeps the
// puzzle's givens, Undo and Redo, notes, highlights, copy and paste.
#include <optional>

#include "core/puzzle_text.h"
#include "forms/grid_form.h"
#include "forms/highlights.h"
#include "solver/solver_state.h"

namespace vadivu {

// ---------------------------------------------------------------- focus and keys

void GridForm::CellFocused(int cell) {
  if (!ValidCell(cell) || cell == focusedCell_) return;
  MoveFocus(cell);
}

void GridForm::Navigate(PlayKey key) {
  MoveFocus(NavigateFrom(focusedCell_, key, unitSize_));
}

int GridForm::NextOpenCell(int cell) const {
  int next = cell;
  for (int i = 0; i < CellCount(); ++i) {
    next = next >= CellCount() ? 1 : next + 1;
    if (!IsGiven(next)) return next;
  }
  return cell >= CellCount() ? 1 : cell + 1;  // every cell is a given
}

void GridForm::TypeInCell(int cell, std::string_view text) {
  if (!ValidCell(cell)) return;
  const PlayStep step(*this);
  if (notesMode_) {
    const int symbol = text.size() == 1 ? program_.Solver.Geo().SymbolIndexOf(text.front()) : -1;
    if (symbol < 0 || !CellText(cell).empty()) return;
    CandidateSet notes = NotesOf(cell);
    if (notes.Contains(symbol)) {
      notes.Remove(symbol);
    } else {
      notes.Add(symbol);
    }
    SetNotes(cell, notes);
    MoveFocus(cell);
    return;
  }
  if (IsGiven(cell)) {  // refused, as a character that is no symbol would be
    MoveFocus(NextOpenCell(cell));
    return;
  }
  if (CellText(cell) == text) {
    MoveFocus(cell == CellCount() ? 1 : cell + 1);  // typing over a value with itself
  } else {
    SetCellText(cell, text);
  }
  if (IsGiven(focusedCell_)) MoveFocus(NextOpenCell(focusedCell_));
}

void GridForm::EraseCell(int cell) {
  if (!ValidCell(cell) || IsGiven(cell)) return;
  const PlayStep step(*this);
  if (CellText(cell).empty()) {
    SetNotes(cell, CandidateSet{});
  } else {
    SetCellText(cell, "");
  }
  MoveFocus(cell);
}

// ---------------------------------------------------------------- undo

PlayState GridForm::CaptureState() const {
  PlayState state;
  state.boxSide = boxSide_;
  state.cells.assign(cells_.begin() + 1, cells_.end());
  state.levelLabel = levelLabel_;
  state.gridString = program_.Solver.GridString;
  state.statusText = program_.Solver.StatusText;
  return state;
}

void GridForm::RestoreState(const PlayState& state) {
  if ((state.boxSide != 3 && state.boxSide != 4) ||
      state.cells.size() !=
          static_cast<std::size_t>(state.boxSide * state.boxSide * state.boxSide * state.boxSide)) {
    return;
  }
  if (state.boxSide != boxSide_) {  // undoing or redoing a change of the grid size
    program_.BoxSide = state.boxSide;
    RebuildGrid();
  }
  for (int k = 1; k <= CellCount(); ++k) {
    Cell& cell = cells_[Index(k)];
    const PlayCell& was = state.cells[Index(k - 1)];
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
  if (levelLabel_ != state.levelLabel) SetLevelLabel(state.levelLabel);
  SolverState& s = program_.Solver;
  LoadGivens(s, state.gridString);
  s.StatusText = state.statusText;
  RefreshRemainderLabels();
  hintCell_ = 0;
  RefreshHighlights();
}

void GridForm::ResetHistory() {
  history_.Reset(CaptureState());
  view_->PlayStateChanged();
}

void GridForm::RecordStep() {
  history_.Record(CaptureState());
  view_->PlayStateChanged();
}

void GridForm::Undo() {
  if (const PlayState* state = history_.Undo()) RestoreState(*state);
  view_->PlayStateChanged();
}

void GridForm::Redo() {
  if (const PlayState* state = history_.Redo()) RestoreState(*state);
  view_->PlayStateChanged();
}

// ---------------------------------------------------------------- notes

void GridForm::SetNotes(int cell, CandidateSet notes) {
  Cell& c = cells_[Index(cell)];
  if (c.notes == notes) return;
  c.notes = notes;
  view_->CellNotesChanged(cell);
}

void GridForm::StrikeNotes(int cell) {
  const Geometry& s = program_.Solver.Geo();
  SetNotes(cell, CandidateSet{});
  const int symbol = s.SymbolIndexOf(CellText(cell).front());
  if (symbol < 0 || cell > s.CellCount) return;
  for (int i = 0; i < s.PeerCount; ++i) {
    const int peer = s.PeerTable[Index(cell)][Index(i)];
    CandidateSet notes = NotesOf(peer);
    notes.Remove(symbol);
    SetNotes(peer, notes);
  }
}

void GridForm::ClearPlayMarks() {
  for (int k = 1; k <= CellCount(); ++k) {
    cells_[Index(k)].given = false;
    SetNotes(k, CandidateSet{});
  }
}

void GridForm::SetNotesMode(bool on) {
  notesMode_ = on;
  view_->PlayStateChanged();
}

void GridForm::FillInAllNotes() {
  const PlayStep step(*this);
  for (int k = 1; k <= CellCount(); ++k) {
    if (!CellText(k).empty()) continue;
    ComputeCellPossibilities(k);
    CandidateSet notes;
    for (char symbol : CellPossibilities)
      notes.Add(program_.Solver.Geo().SymbolIndexOf(symbol));
    SetNotes(k, notes);
  }
}

void GridForm::KeepFilledAsGivens() {
  for (int k = 1; k <= CellCount(); ++k)
    cells_[Index(k)].given = !CellText(k).empty();
}

// ---------------------------------------------------------------- highlights

void GridForm::SetHighlights(bool on) {
  program_.Highlights = on;
  RefreshHighlights();
}

void GridForm::RefreshHighlights() {
  std::vector<CellShade> shades = program_.Highlights
                                      ? CellShades(*this, focusedCell_, hintCell_)
                                      : std::vector<CellShade>(shades_.size(), CellShade::Plain);
  if (shades.size() != shades_.size()) return;
  for (int k = 1; k <= CellCount(); ++k) {
    if (shades_[Index(k)] == shades[Index(k)]) continue;
    shades_[Index(k)] = shades[Index(k)];
    view_->CellShadeChanged(k);
  }
}

// ---------------------------------------------------------------- copy and paste

std::string GridForm::CopyText() const {
  std::string text = ReadGridText();
  for (char& ch : text) {
    if (ch == '0') ch = '.';
  }
  return text;
}

void GridForm::Paste(std::string_view text) {
  const std::optional<std::string> puzzle = ParsePuzzleText(text, CellCount());
  if (!puzzle) {
    ShowMessage(program_.Windows, "Illigal puzzle file");
    return;
  }
  const PlayStep step(*this);
  ClearGrid(true);
  // Each value passes the change handler, as the values of a loaded file do.
  for (int k = 1; k <= CellCount(); ++k)
    SetCellText(k, std::string_view(*puzzle).substr(Index(k - 1), 1));
  RefreshRemainderLabels();
  KeepFilledAsGivens();
}

}  // namespace vadivu
