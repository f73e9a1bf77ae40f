// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hint told step by step, the logic of the hint panel: which stage is shown, what it shades
// in the grid, what "Put it in place" (or "Remove it", "Remove them") does. Where the classic
// methods stall, the hint is the tutor's next advanced step, told in the same stages. Before any
// hint the player's entries are checked against the only solution of the puzzle being played, and
// the notes against it: a wrong entry, a grid without solution or notes that leave out a symbol a
// cell needs come first. The session belongs to the grid as it stood when it began (or as its own
// actions left it); when the grid changes under it, it ends, and the next hint is worked out
// from the grid as it then stands.
#include <string>
#include <vector>

#include "forms/grid_form.h"
#include "solver/hint_stages.h"

namespace vadivu {

// What the last stage of a session offers besides "Close".
enum class HintOffer {
  Nothing,          // a grid without solution: no single entry to blame
  PutInPlace,       // the hint's symbol into its cell
  RemoveEntry,      // a wrong entry taken out
  RemoveCandidates  // an advanced step's eliminations struck from the player's notes
};

class HintSession {
 public:
  explicit HintSession(GridForm& form) : form_(form) {}

  // Begins a hint on the grid as it stands and shows its first stage. Returns false (and shows
  // nothing) when there is no hint: the grid is complete, or neither the steps of the solver
  // reach a decided cell nor the tutor finds an advanced step.
  bool Start();
  bool Active() const { return shown_ > 0; }
  // Shows the next stage; false (nothing changes) at the last one or without a session.
  bool Next();
  // The stages shown so far, the first first.
  std::vector<HintStage> ShownStages() const;
  bool AtLastStage() const { return Active() && shown_ == stages_.size(); }
  // What the last stage offers; Nothing before it.
  HintOffer Offer() const;
  // Does what the last stage offers, as one step that Undo takes back whole: types the hint's
  // symbol into its cell, as the player would (checked, never over a given; in notes mode too
  // it is a value), empties the wrong entry, or strikes an advanced step's eliminations from
  // the notes of the cells that have notes. The session ends.
  void Accept();
  // Ends the session and takes its marks away.
  void Close();
  // To be called after every change of the game: a grid that is no longer the one the session
  // was working on ends it. Returns whether it ended.
  bool GameChanged();

 private:
  void ShowStage();
  // Strikes candidates from the player's notes as one step, when the player keeps notes.
  void StrikeNotes(const std::vector<CellSymbols>& struck);

  GridForm& form_;
  std::vector<HintStage> stages_;
  std::vector<std::vector<CellSymbols>> struck_;  // beside each stage
  std::vector<int> units_;                        // an advanced step's units, shaded at every stage
  std::vector<CellSymbols> eliminated_;           // what "Remove them" strikes
  HintOffer offer_ = HintOffer::Nothing;
  int cell_ = 0;     // the cell of the offer
  char symbol_ = 0;  // the hint's symbol
  std::size_t shown_ = 0;
  std::vector<PlayCell> grid_;  // the grid the session works on
};

}  // namespace vadivu
