// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small toolkit every technique family uses: units by number, which cells see each other,
// the places of a symbol in a unit, strong links, and the words of the explanations.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "logic/logic_step.h"
#include "solver/stage_text.h"

namespace vadivu::logic {

// The 3 x UnitSize units numbered rows first, then columns, then blocks.
int UnitCount(const Geometry& g);
UnitRef UnitOfNumber(const Geometry& g, int number);
int CellOfUnit(const Geometry& g, UnitRef unit, int position);
// The row, column and block of a cell.
std::array<UnitRef, 3> UnitsOfCell(const Geometry& g, int cell);
bool InUnit(const Geometry& g, int cell, UnitRef unit);

// Two different cells that share a row, column or block.
bool Sees(const Geometry& g, int a, int b);

// The cells of a unit that still hold the symbol, in unit order.
std::vector<int> PlacesOf(const Board& b, UnitRef unit, int symbol);
// The places as a bit set of positions in the unit.
unsigned PlaceBits(const Board& b, UnitRef unit, int symbol);
// Whether the symbol is decided somewhere in the unit.
bool DecidedIn(const Board& b, UnitRef unit, int symbol);

// A strong link: the symbol's only two places in a unit.
struct StrongLink {
  int a = 0;
  int b = 0;
  UnitRef unit;
};
// Every strong link of a symbol, rows, then columns, then blocks (a pair is listed once per
// unit it is the only pair of).
std::vector<StrongLink> StrongLinks(const Board& b, int symbol);

// Undecided cells holding exactly two candidates.
bool IsBivalue(const Board& b, int cell);

// Adds the elimination of the symbol from every cell of `cells` that holds it and is not in
// `except`; returns the count added.
int EliminateFrom(const Board& b, LogicStep& step, const std::vector<int>& cells, int symbol,
                  const std::vector<int>& except = {});
// Every cell seeing all of `cells` (and none of them itself).
std::vector<int> SeenByAll(const Geometry& g, const std::vector<int>& cells);

// The words name cells and units as every other text a player reads does: a cell "row 3
// column 4" (CellPhrase), a unit "row 3", "column 4", "block 5" (rows by number).
std::string UnitWords(UnitRef unit);
std::string SymbolText(const Geometry& g, int symbol);
// "A, B and C"
std::string JoinWords(const std::vector<std::string>& words);
// "row 3 column 4, row 3 column 5 and row 6 column 1"
std::string CellList(const Geometry& g, const std::vector<int>& cells);
// The eliminations as "remove 7 from row 3 column 4 and row 3 column 5" (grouped by symbol)
// or the placement "row 3 column 4 is 7".
std::string ResultWords(const Geometry& g, const LogicStep& step);
// "which sees" for eliminations from one cell, "which see" for more.
std::string WhichSee(const LogicStep& step);

}  // namespace vadivu::logic
