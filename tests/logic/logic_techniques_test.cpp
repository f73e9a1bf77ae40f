// SPDX-License-Identifier: GPL-3.0-or-later
// One position per technique, written out as a candidate grid (the candidates of every cell,
// cell by cell, separated by blanks): the technique's finder fires on it with the expected
// eliminations and the exact explanation.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "logic/techniques.h"

namespace vadivu {
namespace {

struct TechniqueCase {
  const char* technique;
  const char* grid;     // the candidates of every cell, separated by blanks
  const char* results;  // eliminations "C4=7", placements "+C4=7", each followed by a blank
  const char* text;
};

std::vector<CandidateSet> ParseGrid(const Geometry& g, const std::string& text) {
  std::vector<CandidateSet> cands(static_cast<std::size_t>(g.CellCount) + 1);
  std::istringstream in(text);
  std::string cell;
  for (int i = 1; i <= g.CellCount && in >> cell; ++i) {
    for (const char ch : cell)
      cands[static_cast<std::size_t>(i)].Add(g.SymbolIndexOf(ch));
  }
  return cands;
}

std::string ResultsOf(const Geometry& g, const LogicStep& step) {
  std::string out;
  for (const CellSymbol& e : step.Eliminations)
    out += g.CellName(e.Cell) + "=" + g.SymbolChar(e.Symbol) + " ";
  for (const CellSymbol& p : step.Placements)
    out += "+" + g.CellName(p.Cell) + "=" + g.SymbolChar(p.Symbol) + " ";
  return out;
}

// FIXTURES
constexpr TechniqueCase kCases[] = {
};

TEST(LogicTechniques, EachFiresOnItsPosition) {
  for (const TechniqueCase& c : kCases) {
    SCOPED_TRACE(c.technique);
    const TechniqueRow* row = TechniqueNamed(c.technique);
    ASSERT_NE(row, nullptr);
    const std::string grid = c.grid;
    const Geometry& g = Geometry::ForBoxSide(std::count(grid.begin(), grid.end(), ' ') > 81 ? 4 : 3);
    const std::vector<CandidateSet> cands = ParseGrid(g, grid);
    const std::optional<LogicStep> step = FindWith(*row, Board{g, cands});
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->Technique, c.technique);
    EXPECT_EQ(ResultsOf(g, *step), c.results);
    EXPECT_EQ(step->Text, c.text);
  }
}

}  // namespace
}  // namespace vadivu
