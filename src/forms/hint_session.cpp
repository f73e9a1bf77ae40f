// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/hint_session.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "forms/highlights.h"
#include "forms/tutor_hint_finder.h"
#include "solver/entry_review.h"

namespace vadivu {
namespace {

// The cells of a unit named as the stages name it: "row 3", "column 4", "block 5" (blocks
// counted row by row from the top-left one). Anything else names no cells.
std::vector<int> UnitCells(const Geometry& g, std::string_view name) {
  const std::size_t space = name.find(' ');
  if (space == std::string_view::npos) return {};
  const std::string_view kind = name.substr(0, space);
  const std::string_view number = name.substr(space + 1);
  int index = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
  if (error != std::errc() || end != number.data() + number.size() || index < 1 ||
      index > g.unitSize) {
    return {};
  }
  Unit unit = Unit::Row;
  if (kind == "column") {
    unit = Unit::Column;
  } else if (kind == "block") {
    unit = Unit::Block;
  } else if (kind != "row") {
    return {};
  }
  std::vector<int> cells;
  for (int position = 0; position < g.unitSize; ++position)
    cells.push_back(g.UnitCell(unit, index - 1, position));
  return cells;
}

}  // namespace

bool HintSession::Start() {
  Close();
  const Board& board = form_.board();
  const std::string grid = board.ReadGridText();
  const EntryReview review = ReviewEntries(OriginalPuzzle(board), grid, NotesByCell(board));
  if (review.stage) {
    stages_.push_back(*review.stage);
    struck_.emplace_back();
  }
  if (!review.mistakes.empty()) {
    // A hint would be built on the wrong entry: it is taken out first.
    offer_ = HintOffer::RemoveEntry;
    cell_ = review.mistakes.front();
  } else if (!review.stage || !review.stage->cells.empty()) {
    if (std::optional<FoundHint> found = FindSessionHint(grid, board.Geo().boxSide)) {
      stages_.insert(stages_.end(), found->stages.begin(), found->stages.end());
      struck_.insert(struck_.end(), found->struck.begin(), found->struck.end());
      offer_ =
          found->advanced && found->cell == 0 ? HintOffer::RemoveCandidates : HintOffer::PutInPlace;
      cell_ = found->cell;
      symbol_ = found->symbol;
      units_ = std::move(found->unitCells);
      eliminated_ = std::move(found->eliminations);
    }
  }
  if (stages_.empty()) return false;
  struck_.resize(stages_.size());
  grid_ = board.Cells();
  shown_ = 1;
  ShowStage();
  return true;
}

bool HintSession::Next() {
  if (!Active() || AtLastStage()) return false;
  ++shown_;
  ShowStage();
  return true;
}

std::vector<HintStage> HintSession::ShownStages() const {
  return {stages_.begin(), stages_.begin() + static_cast<std::ptrdiff_t>(shown_)};
}

HintOffer HintSession::Offer() const {
  return AtLastStage() ? offer_ : HintOffer::Nothing;
}

// Shades the stage's unit and marks its cells; a stage that names the cells of an elimination
// strikes its candidates from the player's notes too (one step that Undo takes back), when
// the player keeps notes.
void HintSession::ShowStage() {
  const HintStage& stage = stages_[shown_ - 1];
  Board& board = form_.board();
  HintMarks marks;
  // An advanced step shades all its units (a fish its base and cover lines) at every stage.
  marks.unit = units_.empty() ? UnitCells(board.Geo(), stage.unit) : units_;
  // The stage that names wrong entries shows them in the mistake look, as a check would.
  (shown_ == 1 && offer_ == HintOffer::RemoveEntry ? marks.wrong : marks.cells) = stage.cells;
  marks.untilFocusMoves = false;
  form_.MarkHint(std::move(marks));

  StrikeNotes(struck_[shown_ - 1]);
}

void HintSession::StrikeNotes(const std::vector<CellSymbols>& struck) {
  Board& board = form_.board();
  bool keepsNotes = false;
  for (int k = 1; k <= board.CellCount() && !keepsNotes; ++k)
    keepsNotes = !board.NotesOf(k).IsEmpty();
  if (struck.empty() || !keepsNotes) return;
  const GridForm::PlayStep step(form_);
  for (const CellSymbols& removed : struck) {
    if (!board.ValidCell(removed.cell) || !board.IsEmpty(removed.cell)) continue;
    const CandidateSet notes = board.NotesOf(removed.cell);
    if (notes.IsEmpty()) continue;
    board.SetNotes(removed.cell, notes.Without(removed.symbols));
  }
  grid_ = board.Cells();  // before the step is recorded: the session's own change
}

void HintSession::Accept() {
  const HintOffer offer = Offer();
  const int cell = cell_;
  const char symbol = symbol_;
  const std::vector<CellSymbols> eliminated = eliminated_;
  Close();
  if (offer == HintOffer::RemoveCandidates) {
    StrikeNotes(eliminated);
  } else if (offer == HintOffer::RemoveEntry) {
    form_.EraseCell(cell);
  } else if (offer == HintOffer::PutInPlace) {
    const GridForm::PlayStep step(form_);
    const bool notesMode = form_.NotesMode();
    if (notesMode) form_.SetNotesMode(false);
    form_.TypeInCell(cell, std::string(1, symbol));
    if (notesMode) form_.SetNotesMode(true);
    // As after the classic hint: the cell is marked until the focus moves again.
    if (form_.board().CellText(cell) == std::string(1, symbol))
      form_.MarkHint(ClassicHintMarks(form_.board().Geo(), cell));
  }
}

void HintSession::Close() {
  const bool wasActive = Active();
  stages_.clear();
  struck_.clear();
  units_.clear();
  eliminated_.clear();
  offer_ = HintOffer::Nothing;
  cell_ = 0;
  symbol_ = 0;
  shown_ = 0;
  grid_.clear();
  if (wasActive) form_.MarkHint({});
}

bool HintSession::GameChanged() {
  if (!Active() || form_.board().Cells() == grid_) return false;
  Close();
  return true;
}

}  // namespace vadivu
