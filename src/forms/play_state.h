// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of the game at one moment: every cell's symbol, colour, given mark and notes, the
// level, and the two pieces of the solver's state that later commands read (the givens that
// "Reset grid" puts back and the step log that "Show status" shows). The game is saved as one at
// exit and restored from it at the next start.
#include <string>
#include <vector>

#include "forms/cell_look.h"
#include "forms/game_level.h"
#include "solver/candidate_set.h"

namespace vadivu {

// A cell without a symbol.
inline constexpr int kNoSymbol = -1;

struct PlayCell {
  int symbol = kNoSymbol;  // the index of the cell's symbol in the grid's symbols, or none
  CellColour colour = CellColour::Grey;
  // A given of the puzzle being played (handed out, loaded or pasted), kept from typing; after
  // Reset grid only where the cell holds that given again.
  bool given = false;
  CandidateSet notes;  // the person's own small candidates of an empty cell

  bool IsEmpty() const { return symbol == kNoSymbol; }
  friend bool operator==(const PlayCell&, const PlayCell&) = default;
};

struct PlayState {
  int boxSide = 0;
  std::vector<PlayCell> cells;  // cell k at index k - 1
  GameLevel level;
  std::string gridString;  // the solver's recorded givens
  std::string statusText;  // the solver's step log

  // Whether the person would see the same grid: everything but the solver's part.
  bool LooksLike(const PlayState& other) const {
    return boxSide == other.boxSide && cells == other.cells && level == other.level;
  }
};

}  // namespace vadivu
