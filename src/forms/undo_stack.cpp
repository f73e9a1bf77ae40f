// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/undo_stack.h"

#include <utility>

namespace vadivu {

void UndoStack::Reset(PlayState state) {
  states_.clear();
  states_.push_back(std::move(state));
  present_ = 0;
}

bool UndoStack::Record(PlayState state) {
  if (states_.empty()) {
    Reset(std::move(state));
    return false;
  }
  PlayState& present = states_[present_];
  if (present.LooksLike(state)) {
    present.gridString = std::move(state.gridString);
    present.statusText = std::move(state.statusText);
    return false;
  }
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(present_) + 1, states_.end());
  states_.push_back(std::move(state));
  if (states_.size() > kMaxSteps + 1) states_.pop_front();
  present_ = states_.size() - 1;
  return true;
}

const PlayState* UndoStack::Undo() {
  if (!CanUndo()) return nullptr;
  return &states_[--present_];
}

const PlayState* UndoStack::Redo() {
  if (!CanRedo()) return nullptr;
  return &states_[++present_];
}

}  // namespace vadivu
