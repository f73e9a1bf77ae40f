// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background shades that help the eye: the focused cell's row, column and block and every
// cell holding its symbol; the marks of a hint: after the classic hint, the hinted cell and the
// row and column its sentence names ("Row 3 column 5 could only be 7"); in a hint told step by
// step, the unit and the cells of the stage shown; over all of them, the mistake look of the
// entries found wrong.
#include <vector>

#include "forms/cell_look.h"

namespace vadivu {

class Board;
struct Geometry;

// The cells a hint points at.
struct HintMarks {
  std::vector<int> unit;   // shaded as the hint's unit (HintUnit)
  std::vector<int> cells;  // marked (HintCell), over the unit
  std::vector<int> wrong;  // entries the hint names as wrong: the mistake look
  // The classic hint's mark goes when the focus moves; the marks of a hint told step by step
  // stay until the hint is done.
  bool untilFocusMoves = true;
  bool IsEmpty() const { return unit.empty() && cells.empty() && wrong.empty(); }
};

// The classic hint's mark: the cell, over its row and column.
HintMarks ClassicHintMarks(const Geometry& geo, int cell);

// Symbols that clash with their peers, kept in place (the "Mark clashes in place" option): the
// entries (no givens) whose symbol another cell of their row, column or block holds too, and
// those other cells. Both in cell order.
struct Clashes {
  std::vector<int> entries;  // shown in the mistake look
  std::vector<int> peers;    // outlined
};
Clashes FindClashes(const Board& board);

// One shade per cell, index 1..CellCount (index 0 unused). The mistake look of `mistakes` (the
// entries the game marks as wrong, a clash shown in place) and of the hint's wrong entries goes
// over everything; the hint's marks (cells outside the grid ignored) take precedence over the
// focused cell (0 for none); the focused cell's shades are drawn only when `focus` is set (the
// highlight option), the hint's always.
std::vector<CellShade> CellShades(const Board& board, int focusedCell, const HintMarks& hint,
                                  bool focus = true, const std::vector<int>& mistakes = {});

}  // namespace vadivu
