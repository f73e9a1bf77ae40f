// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the game for Undo and Redo: a list of pictures of the game (PlayState), one per
// step the person took, and the place of the present one in it.
#include <cstddef>
#include <deque>

#include "forms/play_state.h"

namespace vadivu {

class UndoStack {
 public:
  // At most this many steps can be undone; older ones are forgotten.
  static constexpr std::size_t kMaxSteps = 200;

  // Forgets the history; state is the present.
  void Reset(PlayState state);
  // The game after a step. When the person sees a change, it becomes a new step (and what could
  // be redone is dropped); otherwise it only replaces the solver's part of the present, so a
  // declined hint or a grading is no step of its own. Returns whether a step was added.
  bool Record(PlayState state);
  // Moves one step back or forward; the state to show, or nullptr when there is none.
  const PlayState* Undo();
  const PlayState* Redo();
  bool CanUndo() const { return present_ > 0; }
  bool CanRedo() const { return present_ + 1 < states_.size(); }

 private:
  std::deque<PlayState> states_;
  std::size_t present_ = 0;
};

}  // namespace vadivu
