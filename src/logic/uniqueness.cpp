// SPDX-License-Identifier: GPL-3.0-or-later
// Unique rectangles, for puzzles known to have one solution: four cells in two rows, two
// columns and two blocks that held only the same two candidates could swap them, giving two
// solutions. Type 1: three corners hold only the pair, so the fourth holds something else.
// Type 2: two corners hold only the pair and the other two the pair and the same third symbol,
// so one of those two holds it, and cells seeing both lose it.
#include <algorithm>

#include "logic/finders.h"
#include "logic/toolkit.h"

namespace vadivu::logic {
namespace {

// Calls `visit` with the corners (top-left, top-right, bottom-left, bottom-right) of every
// rectangle in two blocks, until it returns a step.
template <typename Visit>
std::optional<LogicStep> EachRectangle(const Board& b, const Visit& visit) {
  const Geometry& g = b.geo;
  for (int r1 = 0; r1 < g.unitSize; ++r1) {
    for (int r2 = r1 + 1; r2 < g.unitSize; ++r2) {
      for (int c1 = 0; c1 < g.unitSize; ++c1) {
        for (int c2 = c1 + 1; c2 < g.unitSize; ++c2) {
          const bool sameBand = r1 / g.boxSide == r2 / g.boxSide;
          const bool sameStack = c1 / g.boxSide == c2 / g.boxSide;
          if (sameBand == sameStack) continue;
          const std::array<int, 4> corners = {g.CellAt(r1, c1), g.CellAt(r1, c2), g.CellAt(r2, c1),
                                              g.CellAt(r2, c2)};
          if (std::optional<LogicStep> step = visit(corners)) return step;
        }
      }
    }
  }
  return std::nullopt;
}

LogicStep RectangleStep(const Board& b, const std::array<int, 4>& corners, CandidateSet pair) {
  LogicStep step;
  for (const int cell : corners) {
    step.cells.push_back(cell);
    for (const int s : pair.Indexes())
      step.pattern.push_back({cell, s});
  }
  const Geometry& g = b.geo;
  step.units = {{Unit::Row, g.RowOf(corners[0])},
                {Unit::Row, g.RowOf(corners[3])},
                {Unit::Column, g.ColumnOf(corners[0])},
                {Unit::Column, g.ColumnOf(corners[3])}};
  return step;
}

}  // namespace

std::optional<LogicStep> FindUniqueRectangle1(const Board& b) {
  return EachRectangle(b, [&](const std::array<int, 4>& corners) -> std::optional<LogicStep> {
    for (int odd = 0; odd < 4; ++odd) {
      const CandidateSet pair = b.At(corners[static_cast<std::size_t>((odd + 1) % 4)]);
      if (pair.Count() != 2) continue;
      bool rest = true;
      for (int k = 0; k < 4; ++k) {
        if (k != odd) rest = rest && b.At(corners[static_cast<std::size_t>(k)]) == pair;
      }
      const int cell = corners[static_cast<std::size_t>(odd)];
      const CandidateSet other = b.At(cell);
      if (!rest || other.Count() < 3 || (other.Bits() & pair.Bits()) != pair.Bits()) continue;
      LogicStep step = RectangleStep(b, corners, pair);
      for (const int s : pair.Indexes())
        EliminateFrom(b, step, {cell}, s);
      step.symbol = -1;
      return step;
    }
    return std::nullopt;
  });
}

std::optional<LogicStep> FindUniqueRectangle2(const Board& b) {
  return EachRectangle(b, [&](const std::array<int, 4>& corners) -> std::optional<LogicStep> {
    // The floor: two corners on one side (a row or a column) holding only the pair.
    constexpr int kSides[4][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {0, 2, 1, 3}, {1, 3, 0, 2}};
    for (const auto& side : kSides) {
      const int f1 = corners[static_cast<std::size_t>(side[0])];
      const int f2 = corners[static_cast<std::size_t>(side[1])];
      const int r1 = corners[static_cast<std::size_t>(side[2])];
      const int r2 = corners[static_cast<std::size_t>(side[3])];
      const CandidateSet pair = b.At(f1);
      if (pair.Count() != 2 || b.At(f2) != pair || b.At(r1) != b.At(r2)) continue;
      const CandidateSet roof = b.At(r1);
      if (roof.Count() != 3 || (roof.Bits() & pair.Bits()) != pair.Bits()) continue;
      const int extra = roof.Without(pair).First();
      LogicStep step = RectangleStep(b, corners, pair);
      EliminateFrom(b, step, SeenByAll(b.geo, {r1, r2}), extra);
      if (step.eliminations.empty()) continue;
      step.symbol = extra;
      step.pattern.push_back({r1, extra});
      step.pattern.push_back({r2, extra});
      step.chains.push_back({{r1, extra, true, {}}, {r2, extra, true, {}}});
      return step;
    }
    return std::nullopt;
  });
}

std::string ExplainUniqueRectangle(const Geometry& g, const LogicStep& step) {
  const std::string a = SymbolText(g, step.pattern[0].symbol);
  const std::string c = SymbolText(g, step.pattern[1].symbol);
  std::string text = Capitalised(CellList(g, step.cells)) +
                     " lie in two rows, two columns and two blocks and all hold " + a + " and " +
                     c + "; ";
  if (step.chains.empty()) {
    const std::string odd = CellPhrase(g, step.eliminations.front().cell);
    return text + "were " + odd + " also only " + a + " or " + c +
           ", the two could be swapped and the puzzle would have two solutions, so " +
           ResultWords(g, step) + ".";
  }
  const std::vector<ChainNode>& roof = step.chains.front();
  return text + "unless " + CellPhrase(g, roof[0].cell) + " or " + CellPhrase(g, roof[1].cell) +
         " is " + SymbolText(g, step.symbol) +
         ", the two could be swapped and the puzzle would have two solutions, so " +
         ResultWords(g, step) + ", " + WhichSee(step) + " both.";
}

}  // namespace vadivu::logic
