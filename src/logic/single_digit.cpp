// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns of one symbol. Skyscraper and 2-String Kite: two strong links whose near ends see
// each other, so one of their far ends holds the symbol. Empty Rectangle: a block whose places
// of the symbol lie on one row and one column, joined to a strong link outside the block.
#include <algorithm>

#include "logic/finders.h"
#include "logic/toolkit.h"

namespace vadivu::logic {
namespace {

// Kite: one row link and one column link meeting in a block; skyscraper: two links of the same
// kind whose near ends share a line across them.
enum class Pair { Skyscraper, Kite };

bool JoinedAs(const Geometry& g, Pair pair, const StrongLink& l1, const StrongLink& l2, int x1,
              int x2) {
  if (x1 == x2) return false;
  if (pair == Pair::Kite) {
    return l1.unit.kind == Unit::Row && l2.unit.kind == Unit::Column &&
           g.BlockOf(x1) == g.BlockOf(x2);
  }
  if (l1.unit.kind != l2.unit.kind || l1.unit.kind == Unit::Block || l1.unit == l2.unit)
    return false;
  return l1.unit.kind == Unit::Row ? g.ColumnOf(x1) == g.ColumnOf(x2) : g.RowOf(x1) == g.RowOf(x2);
}

std::optional<LogicStep> FindTwoLinks(const Board& b, Pair pair) {
  const Geometry& g = b.geo;
  for (int symbol = 0; symbol < g.unitSize; ++symbol) {
    const std::vector<StrongLink> links = StrongLinks(b, symbol);
    for (const StrongLink& l1 : links) {
      for (const StrongLink& l2 : links) {
        for (int e1 = 0; e1 < 2; ++e1) {
          for (int e2 = 0; e2 < 2; ++e2) {
            const int x1 = e1 == 0 ? l1.a : l1.b, y1 = e1 == 0 ? l1.b : l1.a;
            const int x2 = e2 == 0 ? l2.a : l2.b, y2 = e2 == 0 ? l2.b : l2.a;
            if (!JoinedAs(g, pair, l1, l2, x1, x2)) continue;
            // Four different cells, far ends apart (same line would be an X-Wing).
            if (y1 == y2 || y1 == x2 || y2 == x1 || Sees(g, y1, y2)) continue;
            LogicStep step;
            step.symbol = symbol;
            EliminateFrom(b, step, SeenByAll(g, {y1, y2}), symbol, {x1, x2});
            if (step.eliminations.empty()) continue;
            step.cells = {y1, x1, x2, y2};
            for (const int cell : step.cells)
              step.pattern.push_back({cell, symbol});
            step.units = {l1.unit, l2.unit};
            return step;
          }
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<LogicStep> FindSkyscraper(const Board& b) {
  return FindTwoLinks(b, Pair::Skyscraper);
}

std::optional<LogicStep> FindTwoStringKite(const Board& b) {
  return FindTwoLinks(b, Pair::Kite);
}

std::string ExplainTwoLinks(const Geometry& g, const LogicStep& step) {
  const std::string s = SymbolText(g, step.symbol);
  const auto name = [&](std::size_t i) { return CellPhrase(g, step.cells[i]); };
  return "The " + s + " of " + UnitWords(step.units[0]) + " is at " + name(0) + " or " + name(1) +
         ", and the " + s + " of " + UnitWords(step.units[1]) + " at " + name(2) + " or " +
         name(3) + "; " + name(1) + " and " + name(2) + " cannot both be " + s + ", so " + name(0) +
         " or " + name(3) + " is " + s + ": " + ResultWords(g, step) + ", " + WhichSee(step) +
         " both.";
}

std::optional<LogicStep> FindEmptyRectangle(const Board& b) {
  const Geometry& g = b.geo;
  for (int symbol = 0; symbol < g.unitSize; ++symbol) {
    const std::vector<StrongLink> links = StrongLinks(b, symbol);
    for (int block = 0; block < g.unitSize; ++block) {
      const UnitRef blockUnit{Unit::Block, block};
      if (DecidedIn(b, blockUnit, symbol)) continue;
      const std::vector<int> places = PlacesOf(b, blockUnit, symbol);
      if (places.size() < 2) continue;
      const int top = g.RowOf(g.BlockTopLeft(block)), left = g.ColumnOf(g.BlockTopLeft(block));
      for (int r = top; r < top + g.boxSide; ++r) {
        for (int c = left; c < left + g.boxSide; ++c) {
          // Every place on row r or column c, some off each (else the block points).
          const bool cross = std::all_of(places.begin(), places.end(), [&](int cell) {
            return g.RowOf(cell) == r || g.ColumnOf(cell) == c;
          });
          const bool offRow = std::any_of(places.begin(), places.end(),
                                          [&](int cell) { return g.RowOf(cell) != r; });
          const bool offColumn = std::any_of(places.begin(), places.end(),
                                             [&](int cell) { return g.ColumnOf(cell) != c; });
          if (!cross || !offRow || !offColumn) continue;
          for (const StrongLink& link : links) {
            if (link.unit.kind == Unit::Block) continue;
            for (int e = 0; e < 2; ++e) {
              const int near = e == 0 ? link.a : link.b, far = e == 0 ? link.b : link.a;
              if (g.BlockOf(near) == block || g.BlockOf(far) == block) continue;
              int target = 0;
              if (link.unit.kind == Unit::Column && g.RowOf(near) == r) {
                // The link's column lies outside the block; its far end's row meets column c.
                target = g.CellAt(g.RowOf(far), c);
              } else if (link.unit.kind == Unit::Row && g.ColumnOf(near) == c) {
                target = g.CellAt(r, g.ColumnOf(far));
              } else {
                continue;
              }
              if (g.BlockOf(target) == block) continue;
              LogicStep step;
              step.symbol = symbol;
              EliminateFrom(b, step, {target}, symbol);
              if (step.eliminations.empty()) continue;
              step.cells = places;
              step.cells.push_back(near);
              step.cells.push_back(far);
              for (const int cell : step.cells)
                step.pattern.push_back({cell, symbol});
              step.units = {blockUnit, {Unit::Row, r}, {Unit::Column, c}, link.unit};
              return step;
            }
          }
        }
      }
    }
  }
  return std::nullopt;
}

std::string ExplainEmptyRectangle(const Geometry& g, const LogicStep& step) {
  const std::string s = SymbolText(g, step.symbol);
  const std::size_t n = step.cells.size();
  const std::string near = CellPhrase(g, step.cells[n - 2]), far = CellPhrase(g, step.cells[n - 1]);
  return "In " + UnitWords(step.units[0]) + ", " + s + " lies on " + UnitWords(step.units[1]) +
         " or " + UnitWords(step.units[2]) + "; the " + s + " of " + UnitWords(step.units[3]) +
         " is at " + near + " or " + far + ", and if " + near + " is " + s + " the block's " + s +
         " is on " + UnitWords(step.units[2 - (step.units[3].kind == Unit::Row ? 1 : 0)]) +
         ": either way " + ResultWords(g, step) + ".";
}

}  // namespace vadivu::logic
