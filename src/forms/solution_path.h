// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model of the "Explain this puzzle" window, without Qt: the explained path of a puzzle
// (the classic methods first, the tutor's techniques where they stall, never a guess), its
// steps as the list shows them, and the candidate grid as it stood before each step. The
// tutor's records stay behind this seam (its candidate grid shares a name with the forms'
// board).
#include <string>
#include <string_view>
#include <vector>

#include "solver/candidate_set.h"
#include "solver/solver_state.h"

namespace vadivu {

struct PathStep {
  std::string technique;  // "X-Wing", or the title of a classic step's kind: "Hidden single"
  std::string text;       // its explanation
  std::vector<int> cells;
  std::vector<CellSymbols> placements;
  std::vector<CellSymbols> eliminations;
};

class SolutionPath {
 public:
  // Explains `puzzle` (81 or 256 cells, "0" or "." for an empty one) of a grid of `boxSide`.
  SolutionPath(std::string_view puzzle, int boxSide);

  int BoxSide() const { return boxSide_; }
  bool Solved() const { return solved_; }
  const std::vector<PathStep>& Steps() const { return steps_; }
  // The list's entries: "1. Hidden single", "10. X-Wing", one per step.
  std::vector<std::string> Entries() const;
  // The candidates of every cell (index 1..CellCount, index 0 unused) before step `k`; a
  // decided cell holds one. `k` == the number of steps: the grid reached.
  const std::vector<CandidateSet>& Before(std::size_t k) const { return before_[k]; }

 private:
  int boxSide_;
  bool solved_ = false;
  std::vector<PathStep> steps_;
  std::vector<std::vector<CandidateSet>> before_;
};

}  // namespace vadivu
