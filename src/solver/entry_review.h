// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before a hint: the player's entries and notes checked against the solution, so that a hint is
// never built on a wrong entry. Needs only the exact solution counter.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "solver/candidate_set.h"
#include "solver/hint_stages.h"

namespace vadivu {

struct EntryReview {
  // The cells (1 to CellCount, in cell order) whose entries differ from the only solution of
  // the original puzzle; empty without an original of one solution.
  std::vector<int> mistakes;
  // The stage to show before any hint: the first wrong entry, a grid without solution, or a
  // note set that leaves out its cell's solution symbol; none when all is well.
  std::optional<HintStage> stage;
};

// Checks `grid` (the puzzle string with the player's entries, "0" for an empty cell) against
// the solution. `original` is the puzzle as handed out (empty when not known); `notes` holds
// the player's notes per cell, index 1 to CellCount (index 0 unused; an empty set or an empty
// span: no notes). The solution is the original's when it has exactly one, else the grid's
// when the grid has exactly one.
EntryReview ReviewEntries(std::string_view original, std::string_view grid,
                          std::span<const CandidateSet> notes = {});

// The cells (1 to CellCount, in cell order) of `grid` whose entries differ from `solution`, a
// full grid of the same size; none for grids of other sizes.
std::vector<int> WrongEntries(std::string_view grid, std::string_view solution);

}  // namespace vadivu
