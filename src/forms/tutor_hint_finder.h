// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint of a session, found by the tutor and told in the forms' own terms: the classic
// staged hint where the classic methods reach a decided cell, else the tutor's next advanced
// step in three stages. The tutor's records stay behind this seam (its candidate grid shares a
// name with the forms' board).
#include <optional>
#include <string_view>
#include <vector>

#include "solver/hint_stages.h"

namespace vadivu {

struct FoundHint {
  std::vector<HintStage> stages;
  std::vector<std::vector<CellSymbols>> struck;  // beside each stage: struck as it is shown
  bool advanced = false;                         // the tutor's step, not a classic one
  std::vector<int> unitCells;                    // an advanced step's units, all their cells
  int cell = 0;                                  // the cell a placement fills; 0 for none
  char symbol = 0;                               // and its symbol
  std::vector<CellSymbols> eliminations;         // what an advanced step removes
};

// The hint for `grid` (the puzzle string with the player's entries, "0" for an empty cell) of
// a grid of `boxSide`; nothing when neither the classic methods nor the tutor find a step. The
// uniqueness techniques apply only when the grid has one solution.
std::optional<FoundHint> FindSessionHint(std::string_view grid, int boxSide);

}  // namespace vadivu
