// SPDX-License-Identifier: GPL-3.0-or-later
// Fish: n base lines (rows or columns) whose places of a symbol lie in n cover lines across
// them. The symbol fills each base line once, all inside the cover lines, so it fills the
// cover lines there and nowhere else. A finned fish has extra places (the fins) in one block:
// either a fin holds the symbol, or the plain fish stands; cells of the cover lines inside the
// fins' block lose the symbol either way.
#include <algorithm>
#include <bit>

#include "logic/finders.h"
#include "logic/toolkit.h"

namespace vadivu::logic {
namespace {

struct Line {
  int index = 0;
  unsigned places = 0;  // positions across the line
};

// The lines of one orientation where the symbol is open, with 2 to `maxPlaces` places.
std::vector<Line> BaseLines(const Board& b, Unit kind, int symbol, int maxPlaces) {
  std::vector<Line> lines;
  for (int i = 0; i < b.geo.unitSize; ++i) {
    const UnitRef unit{kind, i};
    if (DecidedIn(b, unit, symbol)) continue;
    const unsigned places = PlaceBits(b, unit, symbol);
    const int count = std::popcount(places);
    if (count >= 2 && count <= maxPlaces) lines.push_back({i, places});
  }
  return lines;
}

Unit Across(Unit kind) {
  return kind == Unit::Row ? Unit::Column : Unit::Row;
}

int CellOn(const Geometry& g, Unit kind, int line, int across) {
  return kind == Unit::Row ? g.CellAt(line, across) : g.CellAt(across, line);
}

// Tries one choice of base lines and cover positions; fills the step when it removes anything.
std::optional<LogicStep> TryFish(const Board& b, Unit kind, int symbol,
                                 const std::vector<Line>& base, unsigned cover, bool finned) {
  const Geometry& g = b.geo;
  unsigned all = 0;
  for (const Line& line : base) {
    if ((line.places & cover) == 0) return std::nullopt;  // a base line outside the cover
    all |= line.places;
  }
  // The fins, all in one block, or none for a plain fish.
  std::vector<int> fins;
  for (const Line& line : base) {
    for (int p = 0; p < g.unitSize; ++p) {
      if ((line.places & ~cover) >> p & 1u) fins.push_back(CellOn(g, kind, line.index, p));
    }
  }
  if (finned != !fins.empty()) return std::nullopt;
  const int finBlock = fins.empty() ? -1 : g.BlockOf(fins.front());
  if (std::any_of(fins.begin(), fins.end(), [&](int c) { return g.BlockOf(c) != finBlock; }))
    return std::nullopt;

  LogicStep step;
  step.symbol = symbol;
  for (int i = 0; i < g.unitSize; ++i) {
    if (!(cover >> i & 1u)) continue;
    for (int line = 0; line < g.unitSize; ++line) {
      if (std::any_of(base.begin(), base.end(), [&](const Line& l) { return l.index == line; }))
        continue;
      const int cell = CellOn(g, kind, line, i);
      if (finned && g.BlockOf(cell) != finBlock) continue;
      EliminateFrom(b, step, {cell}, symbol);
    }
  }
  if (step.eliminations.empty()) return std::nullopt;
  for (const Line& line : base)
    step.units.push_back({kind, line.index});
  for (int i = 0; i < g.unitSize; ++i) {
    if (cover >> i & 1u) step.units.push_back({Across(kind), i});
  }
  for (const Line& line : base) {
    for (int p = 0; p < g.unitSize; ++p) {
      if (!(line.places >> p & 1u)) continue;
      const int cell = CellOn(g, kind, line.index, p);
      step.cells.push_back(cell);
      step.pattern.push_back({cell, symbol});
    }
  }
  (void)all;
  return step;
}

// Every way to pick `n` of the lines from `from` on; calls `visit` until it returns a step.
template <typename Visit>
std::optional<LogicStep> Choose(const std::vector<Line>& lines, std::size_t from, int n,
                                std::vector<Line>& chosen, const Visit& visit) {
  if (static_cast<int>(chosen.size()) == n) return visit(chosen);
  for (std::size_t i = from; i < lines.size(); ++i) {
    chosen.push_back(lines[i]);
    std::optional<LogicStep> step = Choose(lines, i + 1, n, chosen, visit);
    chosen.pop_back();
    if (step) return step;
  }
  return std::nullopt;
}

// Every subset of `bits` with `n` bits, smallest first.
std::vector<unsigned> SubsetsOfSize(unsigned bits, int n) {
  std::vector<unsigned> subsets;
  for (unsigned s = bits;; s = (s - 1) & bits) {
    if (std::popcount(s) == n) subsets.push_back(s);
    if (s == 0) break;
  }
  std::reverse(subsets.begin(), subsets.end());
  return subsets;
}

std::optional<LogicStep> FindFish(const Board& b, int n, bool finned) {
  const Geometry& g = b.geo;
  for (int symbol = 0; symbol < g.unitSize; ++symbol) {
    for (Unit kind : {Unit::Row, Unit::Column}) {
      const std::vector<Line> lines = BaseLines(b, kind, symbol, finned ? n + g.boxSide : n);
      std::vector<Line> chosen;
      auto visit = [&](const std::vector<Line>& base) -> std::optional<LogicStep> {
        unsigned all = 0;
        for (const Line& line : base)
          all |= line.places;
        const int count = std::popcount(all);
        if (!finned) {
          if (count != n) return std::nullopt;
          return TryFish(b, kind, symbol, base, all, false);
        }
        if (count <= n || count > n + g.boxSide) return std::nullopt;
        // The fins lie in one block, so across the base lines in one band of BoxSide lines:
        // the cover holds every place outside that band and some of those inside it.
        for (int band = 0; band < g.boxSide; ++band) {
          const unsigned bandBits = ((1u << g.boxSide) - 1u) << (band * g.boxSide);
          const unsigned outside = all & ~bandBits;
          const int need = n - std::popcount(outside);
          if (need < 0) continue;
          for (const unsigned inside : SubsetsOfSize(all & bandBits, need)) {
            if (std::optional<LogicStep> step =
                    TryFish(b, kind, symbol, base, outside | inside, true))
              return step;
          }
        }
        return std::nullopt;
      };
      if (std::optional<LogicStep> step = Choose(lines, 0, n, chosen, visit)) return step;
    }
  }
  return std::nullopt;
}

// "rows 3 and 6", "columns 2, 5 and 8"
std::string LinesWords(const std::vector<UnitRef>& units) {
  std::vector<std::string> names;
  for (const UnitRef& unit : units) {
    const std::string words = UnitWords(unit);
    names.push_back(words.substr(words.find(' ') + 1));
  }
  const std::string kind = units.front().kind == Unit::Row ? "rows " : "columns ";
  return kind + JoinWords(names);
}

}  // namespace

std::optional<LogicStep> FindXWing(const Board& b) {
  return FindFish(b, 2, false);
}
std::optional<LogicStep> FindSwordfish(const Board& b) {
  return FindFish(b, 3, false);
}
std::optional<LogicStep> FindJellyfish(const Board& b) {
  return FindFish(b, 4, false);
}
std::optional<LogicStep> FindFinnedXWing(const Board& b) {
  return FindFish(b, 2, true);
}
std::optional<LogicStep> FindFinnedSwordfish(const Board& b) {
  return FindFish(b, 3, true);
}
std::optional<LogicStep> FindFinnedJellyfish(const Board& b) {
  return FindFish(b, 4, true);
}

std::string ExplainFish(const Geometry& g, const LogicStep& step) {
  const std::size_t n = step.units.size() / 2;
  const std::vector<UnitRef> base(step.units.begin(), step.units.begin() + static_cast<long>(n));
  const std::vector<UnitRef> cover(step.units.begin() + static_cast<long>(n), step.units.end());
  std::vector<int> fins;
  for (const int cell : step.cells) {
    if (std::none_of(cover.begin(), cover.end(), [&](UnitRef u) { return InUnit(g, cell, u); }))
      fins.push_back(cell);
  }
  const std::string symbol = SymbolText(g, step.symbol);
  std::string text =
      "In " + LinesWords(base) + ", " + symbol + " can only go in " + LinesWords(cover);
  if (fins.empty()) {
    text += ", so those lines take the " + symbol + "s of " + LinesWords(cover);
  } else {
    text += " or on the fin" + std::string(fins.size() > 1 ? "s at " : " at ") + CellList(g, fins) +
            "; either way the cells of " + LinesWords(cover) + " in block " +
            std::to_string(g.BlockOf(fins.front()) + 1) + " outside " + LinesWords(base) +
            " cannot be " + symbol;
  }
  return text + ": " + ResultWords(g, step) + ".";
}

}  // namespace vadivu::logic
