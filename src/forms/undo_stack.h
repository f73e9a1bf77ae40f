// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the game for Undo and Redo. It holds the game as it stands (the present) and,
// per step the person took, only what the step changed: the cells before and after it, and the
// grid size, the level and the solver's part on both sides. The solver's part (the recorded
// givens and the step log) is shared, never copied, between the steps that did not change it.
#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "forms/game_level.h"
#include "forms/play_state.h"

namespace vadivu {

// The solver's part of the game: the givens that "Reset grid" puts back and the step log that
// "Show status" shows. Shared between steps; never changed once made.
struct SolverPart {
  std::string gridString;
  std::string statusText;
};

// The game as it stands, read where it lies.
struct GameNow {
  int boxSide = 0;
  std::span<const PlayCell> cells;  // cell k at index k - 1
  const GameLevel& level;
  const std::string& gridString;
  const std::string& statusText;
};

class UndoStack {
 public:
  // At most this many steps can be undone; older ones are forgotten.
  static constexpr std::size_t kMaxSteps = 200;

  // The game as the history holds it.
  struct Picture {
    int boxSide = 0;
    std::vector<PlayCell> cells;  // cell k at index k - 1
    GameLevel level;
    std::shared_ptr<const SolverPart> solver;
  };

  // Forgets the history; now is the present.
  void Reset(const GameNow& now);
  // The game after a step. When the person sees a change, it becomes a new step (and what could
  // be redone is dropped); otherwise it only replaces the solver's part of the present, so a
  // declined hint or a grading is no step of its own. Returns whether a step was added.
  bool Record(const GameNow& now);
  // Moves one step back or forward; the game to show, or nullptr when there is none.
  const Picture* Undo();
  const Picture* Redo();
  bool CanUndo() const { return applied_ > 0; }
  bool CanRedo() const { return applied_ < steps_.size(); }
  const Picture& Present() const { return present_; }

 private:
  struct CellChange {
    int index;  // cell - 1
    PlayCell before;
    PlayCell after;
  };
  // One side of a step: what did not fit into cell changes.
  struct Side {
    int boxSide = 0;
    GameLevel level;
    std::shared_ptr<const SolverPart> solver;
    std::vector<PlayCell> wholeGrid;  // only when the step changed the grid size
  };
  struct Step {
    std::vector<CellChange> cells;
    Side before;
    Side after;
  };

  // The solver's part of now: the present's own when it is the same.
  std::shared_ptr<const SolverPart> SolverOf(const GameNow& now) const;
  // Makes one side of a step the present.
  void Show(const Step& step, bool after);

  std::deque<Step> steps_;
  std::size_t applied_ = 0;  // the steps that lead to the present
  Picture present_;
};

}  // namespace vadivu
