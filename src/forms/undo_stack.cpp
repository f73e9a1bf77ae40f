// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/undo_stack.h"

#include <algorithm>
#include <utility>

namespace vadivu {

void UndoStack::Reset(const GameNow& now) {
  steps_.clear();
  applied_ = 0;
  present_.boxSide = now.boxSide;
  present_.cells.assign(now.cells.begin(), now.cells.end());
  present_.level = now.level;
  // From here on the solver's part is never null, which is how Record knows that there is a
  // present.
  present_.solver = std::make_shared<const SolverPart>(SolverPart{now.gridString, now.statusText});
}

std::shared_ptr<const SolverPart> UndoStack::SolverOf(const GameNow& now) const {
  // Equal texts give back the same pointer, so Record can compare pointers instead of strings.
  if (present_.solver != nullptr && present_.solver->gridString == now.gridString &&
      present_.solver->statusText == now.statusText) {
    return present_.solver;
  }
  return std::make_shared<const SolverPart>(SolverPart{now.gridString, now.statusText});
}

bool UndoStack::Record(const GameNow& now) {
  // The first call has nothing to compare with, so it only sets the present.
  if (present_.solver == nullptr) {
    Reset(now);
    return false;
  }
  std::shared_ptr<const SolverPart> solver = SolverOf(now);
  const bool sameGrid =
      present_.boxSide == now.boxSide && std::ranges::equal(present_.cells, now.cells);
  if (sameGrid && present_.level == now.level) {
    if (solver != present_.solver) {
      // The steps on either side of the present both hold its solver's part. Updating both keeps a
      // later Undo or Redo from bringing the old one back.
      if (applied_ > 0) steps_[applied_ - 1].after.solver = solver;
      if (applied_ < steps_.size()) steps_[applied_].before.solver = solver;
      present_.solver = std::move(solver);
    }
    return false;
  }
  // With 5 steps and 2 applied, the last 3 go. This comes after the return above, so a grading
  // keeps what can be redone.
  steps_.resize(applied_);
  Step step;
  step.before = {present_.boxSide, present_.level, present_.solver, {}};
  step.after = {now.boxSide, now.level, solver, {}};
  if (present_.boxSide != now.boxSide) {
    step.before.wholeGrid = std::move(present_.cells);
    step.after.wholeGrid.assign(now.cells.begin(), now.cells.end());
    // The old cells were moved out above, so the present must be filled again.
    present_.cells = step.after.wholeGrid;
  } else {
    // Relies on one box side always meaning the same number of cells.
    for (std::size_t i = 0; i < now.cells.size(); ++i) {
      if (present_.cells[i] == now.cells[i]) continue;
      step.cells.push_back({static_cast<int>(i), present_.cells[i], now.cells[i]});
      present_.cells[i] = now.cells[i];
    }
  }
  present_.boxSide = now.boxSide;
  present_.level = now.level;
  present_.solver = std::move(solver);
  steps_.push_back(std::move(step));
  if (steps_.size() > kMaxSteps) steps_.pop_front();
  // Set after the oldest step may have been dropped, so that it matches the new size.
  applied_ = steps_.size();
  return true;
}

void UndoStack::Show(const Step& step, bool after) {
  const Side& side = after ? step.after : step.before;
  present_.boxSide = side.boxSide;
  present_.level = side.level;
  present_.solver = side.solver;
  if (!side.wholeGrid.empty()) {
    present_.cells = side.wholeGrid;
    return;
  }
  for (const CellChange& change : step.cells)
    present_.cells[static_cast<std::size_t>(change.index)] = after ? change.after : change.before;
}

const UndoStack::Picture* UndoStack::Undo() {
  if (!CanUndo()) return nullptr;
  // With 3 applied, this shows the before side of steps_[2] and leaves 2; Redo then shows the
  // after side of that same step. The picture returned is the present itself, so the next change
  // alters it.
  Show(steps_[--applied_], false);
  return &present_;
}

const UndoStack::Picture* UndoStack::Redo() {
  if (!CanRedo()) return nullptr;
  Show(steps_[applied_++], true);
  return &present_;
}

}  // namespace vadivu
