// SPDX-License-Identifier: GPL-3.0-or-later
#include "logic/toolkit.h"

#include <algorithm>

namespace vadivu::logic {

int UnitCount(const Geometry& g) {
  return 3 * g.unitSize;
}

// For unitSize 9, number 13 gives kind 13 / 9 = 1 and index 13 % 9 = 4, the fifth column. The cast
// relies on Unit's values running row, column, block from 0, and number must lie in 0..UnitCount -
// 1.
UnitRef UnitOfNumber(const Geometry& g, int number) {
  return {static_cast<Unit>(number / g.unitSize), number % g.unitSize};
}

int CellOfUnit(const Geometry& g, UnitRef unit, int position) {
  return g.UnitCell(unit.kind, unit.index, position);
}

std::array<UnitRef, 3> UnitsOfCell(const Geometry& g, int cell) {
  return {UnitRef{Unit::Row, g.RowOf(cell)}, UnitRef{Unit::Column, g.ColumnOf(cell)},
          UnitRef{Unit::Block, g.BlockOf(cell)}};
}

bool InUnit(const Geometry& g, int cell, UnitRef unit) {
  switch (unit.kind) {
    case Unit::Row:
      return g.RowOf(cell) == unit.index;
    case Unit::Column:
      return g.ColumnOf(cell) == unit.index;
    case Unit::Block:
      return g.BlockOf(cell) == unit.index;
  }
  return false;
}

bool Sees(const Geometry& g, int a, int b) {
  // A cell shares its own row, so without a != b it would see itself, and SeenByAll could return
  // the very cells it was given.
  return a != b && (g.RowOf(a) == g.RowOf(b) || g.ColumnOf(a) == g.ColumnOf(b) ||
                    g.BlockOf(a) == g.BlockOf(b));
}

// A decided cell counts as a place too, so callers that need open places also test DecidedIn or
// IsSingle.
std::vector<int> PlacesOf(const Board& b, UnitRef unit, int symbol) {
  std::vector<int> cells;
  for (int p = 0; p < b.geo.unitSize; ++p) {
    const int cell = CellOfUnit(b.geo, unit, p);
    if (b.Has(cell, symbol)) cells.push_back(cell);
  }
  return cells;
}

unsigned PlaceBits(const Board& b, UnitRef unit, int symbol) {
  unsigned bits = 0;
  for (int p = 0; p < b.geo.unitSize; ++p) {
    // Bit p stands for position p in CellOfUnit's order: places at positions 1 and 4 give 2 + 16 =
    // 18. unitSize must not exceed the number of bits in unsigned.
    if (b.Has(CellOfUnit(b.geo, unit, p), symbol)) bits |= 1u << p;
  }
  return bits;
}

bool DecidedIn(const Board& b, UnitRef unit, int symbol) {
  for (int p = 0; p < b.geo.unitSize; ++p) {
    // Holding the symbol is not enough; the cell's set must be exactly that one candidate.
    if (b.At(CellOfUnit(b.geo, unit, p)) == CandidateSet::Single(symbol)) return true;
  }
  return false;
}

std::vector<StrongLink> StrongLinks(const Board& b, int symbol) {
  std::vector<StrongLink> links;
  for (int n = 0; n < UnitCount(b.geo); ++n) {
    const UnitRef unit = UnitOfNumber(b.geo, n);
    const std::vector<int> places = PlacesOf(b, unit, symbol);
    if (places.size() != 2 || b.At(places[0]).IsSingle() || b.At(places[1]).IsSingle()) continue;
    // Two cells that share both a row and a block can yield two links, one per unit, so a finder
    // can pick links by unit kind.
    links.push_back({places[0], places[1], unit});
  }
  return links;
}

bool IsBivalue(const Board& b, int cell) {
  return b.At(cell).Count() == 2;
}

// Only records removals in the step; the board is const and keeps its candidates. If the step's
// list is still empty afterwards, the pattern achieves nothing and finders move on.
int EliminateFrom(const Board& b, LogicStep& step, const std::vector<int>& cells, int symbol,
                  const std::vector<int>& except) {
  int added = 0;
  for (const int cell : cells) {
    // A decided cell is skipped even when it holds the symbol, since losing its one candidate
    // would leave it empty.
    if (!b.Has(cell, symbol) || b.At(cell).IsSingle()) continue;
    if (std::find(except.begin(), except.end(), cell) != except.end()) continue;
    const CellSymbol e{cell, symbol};
    // Keeps each cell and symbol once in the step, even over several calls; a repeat is not
    // counted in the result either.
    if (std::find(step.eliminations.begin(), step.eliminations.end(), e) != step.eliminations.end())
      continue;
    step.eliminations.push_back(e);
    ++added;
  }
  return added;
}

std::vector<int> SeenByAll(const Geometry& g, const std::vector<int>& cells) {
  std::vector<int> seen;
  for (int cell = 1; cell <= g.cellCount; ++cell) {
    // all_of is true for an empty list, so passing no cells returns the whole grid.
    if (std::all_of(cells.begin(), cells.end(), [&](int c) { return Sees(g, cell, c); }))
      seen.push_back(cell);
  }
  return seen;
}

std::string UnitWords(UnitRef unit) {
  return UnitLabel(unit.kind, unit.index);
}

std::string SymbolText(const Geometry& g, int symbol) {
  return std::string(1, g.SymbolChar(symbol));
}

std::string JoinWords(const std::vector<std::string>& words) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // The last word gets " and " without a comma before it, so two words give "A and B"; one word
    // stands alone and none give an empty string.
    if (i > 0) out += i + 1 == words.size() ? " and " : ", ";
    out += words[i];
  }
  return out;
}

std::string CellList(const Geometry& g, const std::vector<int>& cells) {
  std::vector<std::string> names;
  for (const int cell : cells)
    names.push_back(CellPhrase(g, cell));
  return JoinWords(names);
}

std::string ResultWords(const Geometry& g, const LogicStep& step) {
  std::vector<std::string> parts;
  for (const CellSymbol& p : step.placements)
    parts.push_back(CellPhrase(g, p.cell) + " is " + SymbolText(g, p.symbol));
  std::vector<int> symbols;
  // Symbols are kept in the order they first appear, which fixes the order of the groups in the
  // sentence.
  for (const CellSymbol& e : step.eliminations) {
    if (std::find(symbols.begin(), symbols.end(), e.symbol) == symbols.end())
      symbols.push_back(e.symbol);
  }
  std::vector<std::string> removals;
  // All from one cell: "remove 2 and 8 from row 9 column 8".
  const bool oneCell =
      !step.eliminations.empty() &&
      std::all_of(step.eliminations.begin(), step.eliminations.end(),
                  [&](const CellSymbol& e) { return e.cell == step.eliminations.front().cell; });
  // Several symbols leaving one cell are grouped by cell, naming it once. A single symbol falls
  // through to the loop below, which words it the same way.
  if (oneCell && symbols.size() > 1) {
    std::vector<std::string> names;
    for (const int symbol : symbols)
      names.push_back(SymbolText(g, symbol));
    removals.push_back(JoinWords(names) + " from " + CellPhrase(g, step.eliminations.front().cell));
    // Emptied so that the loop below does not state the same removals again.
    symbols.clear();
  }
  for (const int symbol : symbols) {
    std::vector<int> cells;
    for (const CellSymbol& e : step.eliminations) {
      if (e.symbol == symbol) cells.push_back(e.cell);
    }
    removals.push_back(SymbolText(g, symbol) + " from " + CellList(g, cells));
  }
  if (!removals.empty()) parts.push_back("remove " + JoinWords(removals));
  return JoinWords(parts);
}

}  // namespace vadivu::logic

namespace vadivu::logic {

std::string WhichSee(const LogicStep& step) {
  // Counts cells, not eliminations: 2 and 8 removed from one cell still give the singular, as does
  // an empty list.
  for (const CellSymbol& e : step.eliminations) {
    if (e.cell != step.eliminations.front().cell) return "which see";
  }
  return "which sees";
}

}  // namespace vadivu::logic
