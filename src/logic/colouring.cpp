// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring. Simple Colouring: the places of one symbol joined by strong links take two
// colours, one of which is all true; a cell seeing both colours loses the symbol, and a colour
// with two cells that see each other is false. Remote Pairs: cells holding the same two
// candidates, chained by seeing each other, alternate; a cell seeing two of opposite colour
// holds neither candidate.
#include <algorithm>
#include <map>

#include "logic/finders.h"
#include "logic/toolkit.h"

namespace vadivu::logic {
namespace {

// The cells of a graph component with their colours (0 or 1), in the order they were reached.
struct Colouring {
  // Parallel vectors: colours[i] belongs to cells[i], so both must grow together. The first entry
  // is the start cell, with colour 0.
  std::vector<int> cells;
  std::vector<int> colours;
  // Turns false when an edge joins two cells of one colour, which happens when the links close a
  // loop of odd length. Then no alternating assignment exists, and both finders skip the
  // component.
  bool consistent = true;
  // Gives -1 for a cell outside the component, so callers test membership with ">= 0" as well as
  // reading the colour.
  int ColourOf(int cell) const {
    const auto it = std::find(cells.begin(), cells.end(), cell);
    return it == cells.end() ? -1 : colours[static_cast<std::size_t>(it - cells.begin())];
  }
};

// Colours the components of a graph given by its edges, each from its smallest cell.
std::vector<Colouring> ColourComponents(const std::vector<std::pair<int, int>>& edges) {
  // An ordered map, which is what makes each component start from its smallest cell and keeps the
  // result the same from run to run.
  std::map<int, std::vector<int>> next;
  // Each edge is entered in both directions. A pair listed twice does no harm: on the second visit
  // the neighbour already has the opposite colour and neither branch below applies.
  for (const auto& [a, c] : edges) {
    next[a].push_back(c);
    next[c].push_back(a);
  }
  std::map<int, int> colour;
  std::vector<Colouring> components;
  for (const auto& [start, ignored] : next) {
    // A cell coloured by an earlier component has been fully explored there, so each component is
    // produced once.
    if (colour.count(start) != 0) continue;
    Colouring component;
    colour[start] = 0;
    std::vector<int> queue = {start};
    // Breadth-first walk by index, because the queue grows inside the loop and iterators into it
    // could be invalidated.
    for (std::size_t i = 0; i < queue.size(); ++i) {
      const int cell = queue[i];
      component.cells.push_back(cell);
      component.colours.push_back(colour[cell]);
      // The lookup cannot insert a key while the outer loop walks the map: a queued cell came from
      // an edge, and both ends of an edge are keys already.
      for (const int other : next[cell]) {
        const auto it = colour.find(other);
        if (it == colour.end()) {
          colour[other] = 1 - colour[cell];
          queue.push_back(other);
        } else if (it->second == colour[cell]) {
          // The walk goes on after a conflict so that the whole component is coloured and not
          // started again from another cell. Example: edges 1-2, 1-3 and 2-3 give 1 colour 0 and
          // both 2 and 3 colour 1, so edge 2-3 conflicts.
          component.consistent = false;
        }
      }
    }
    components.push_back(std::move(component));
  }
  return components;
}

// The on flag only labels the colour here (on for 0, off for 1) and does not say which one is
// true. ExplainColouring splits the cells again by that flag.
std::vector<ChainNode> ColourNodes(const Colouring& c, int symbol) {
  std::vector<ChainNode> nodes;
  for (std::size_t i = 0; i < c.cells.size(); ++i)
    nodes.push_back({c.cells[i], symbol, c.colours[i] == 0, {}});
  return nodes;
}

}  // namespace

std::optional<LogicStep> FindSimpleColouring(const Board& b) {
  const Geometry& g = b.geo;
  for (int symbol = 0; symbol < g.unitSize; ++symbol) {
    std::vector<std::pair<int, int>> edges;
    for (const StrongLink& link : StrongLinks(b, symbol))
      edges.emplace_back(link.a, link.b);
    for (const Colouring& c : ColourComponents(edges)) {
      // Two cells are a single strong link with one cell of each colour, so no colour could clash
      // with itself; the search asks for at least three.
      if (!c.consistent || c.cells.size() < 3) continue;
      LogicStep step;
      step.symbol = symbol;
      // A colour with two cells that see each other is false.
      for (int colour = 0; colour < 2 && step.eliminations.empty(); ++colour) {
        std::vector<int> cells;
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
          if (c.colours[i] == colour) cells.push_back(c.cells[i]);
        }
        bool clash = false;
        for (const int a : cells) {
          // The pairs include a cell with itself, so the test needs Sees to be false for that
          // case.
          for (const int other : cells)
            clash = clash || Sees(g, a, other);
        }
        if (clash) EliminateFrom(b, step, cells, symbol);
      }
      // Any other cell that sees both colours.
      if (step.eliminations.empty()) {
        for (int cell = 1; cell <= g.cellCount; ++cell) {
          // Cells of the component are left out, so eliminations from this part lie outside it.
          // ExplainColouring relies on that to tell the two cases apart.
          if (!b.Has(cell, symbol) || c.ColourOf(cell) >= 0) continue;
          // Indexed by colour: sees[0] and sees[1] must both be set, since whichever colour is
          // true then puts the symbol in sight of the cell.
          bool sees[2] = {false, false};
          for (std::size_t i = 0; i < c.cells.size(); ++i) {
            if (Sees(g, cell, c.cells[i])) sees[c.colours[i]] = true;
          }
          if (sees[0] && sees[1]) EliminateFrom(b, step, {cell}, symbol);
        }
      }
      if (step.eliminations.empty()) continue;
      step.cells = c.cells;
      for (const int cell : c.cells)
        step.pattern.push_back({cell, symbol});
      step.chains.push_back(ColourNodes(c, symbol));
      return step;
    }
  }
  return std::nullopt;
}

std::string ExplainColouring(const Geometry& g, const LogicStep& step) {
  std::vector<int> colours[2];
  for (const ChainNode& node : step.chains.front())
    colours[node.on ? 0 : 1].push_back(node.cell);
  const std::string s = SymbolText(g, step.symbol);
  // An elimination inside the coloured cells can only come from the clash case, so no separate
  // flag has to travel in the step.
  const bool wrap =
      std::any_of(step.eliminations.begin(), step.eliminations.end(), [&](const CellSymbol& e) {
        return std::find(step.cells.begin(), step.cells.end(), e.cell) != step.cells.end();
      });
  std::string text = "Colouring the " + s + "s along strong links gives " +
                     CellList(g, colours[0]) + " one colour and " + CellList(g, colours[1]) +
                     " the other, and one colour is all " + s;
  text += wrap ? "; two cells of one colour see each other, so that colour is false: " : ": ";
  return text + ResultWords(g, step) + (wrap ? "." : ", " + WhichSee(step) + " both colours.");
}

std::optional<LogicStep> FindRemotePairs(const Board& b) {
  const Geometry& g = b.geo;
  // Edges are grouped by the candidate bits, so cells with different pairs never join one chain.
  std::map<std::uint16_t, std::vector<std::pair<int, int>>> edgesByPair;
  for (int a = 1; a <= g.cellCount; ++a) {
    if (!IsBivalue(b, a)) continue;
    // Starting at a + 1 records each pair of cells once; equality with the two-candidate cell a
    // makes c two-candidate too.
    for (int c = a + 1; c <= g.cellCount; ++c) {
      if (b.At(c) == b.At(a) && Sees(g, a, c)) edgesByPair[b.At(a).Bits()].emplace_back(a, c);
    }
  }
  for (const auto& [bits, edges] : edgesByPair) {
    const CandidateSet pair(bits);
    for (const Colouring& c : ColourComponents(edges)) {
      // In a consistent component of three cells, any two of opposite colour are directly linked.
      // Four is the first size where they can be apart, as the ends of A-B-C-D with colours 0, 1,
      // 0, 1.
      if (!c.consistent || c.cells.size() < 4) continue;
      for (int cell = 1; cell <= g.cellCount; ++cell) {
        // Skips cells with neither candidate to lose, decided cells and the chain's own members.
        if ((b.At(cell).Bits() & bits) == 0 || b.At(cell).IsSingle() || c.ColourOf(cell) >= 0)
          continue;
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
          for (std::size_t j = 0; j < c.cells.size(); ++j) {
            if (c.colours[i] != 0 || c.colours[j] != 1) continue;
            if (!Sees(g, cell, c.cells[i]) || !Sees(g, cell, c.cells[j])) continue;
            LogicStep step;
            for (const int symbol : pair.Indexes())
              EliminateFrom(b, step, {cell}, symbol);
            step.cells = c.cells;
            for (const int chained : c.cells) {
              // Both symbols of a cell are pushed in turn, so pattern[0] and pattern[1] are the
              // two symbols of the pair. ExplainRemotePairs reads them from there.
              for (const int symbol : pair.Indexes())
                step.pattern.push_back({chained, symbol});
            }
            // Only the two cells that the target sees are kept, colour 0 first, as the ends named
            // in the explanation.
            step.chains.push_back(
                {{c.cells[i], pair.First(), true, {}}, {c.cells[j], pair.First(), false, {}}});
            return step;
          }
        }
      }
    }
  }
  return std::nullopt;
}

std::string ExplainRemotePairs(const Geometry& g, const LogicStep& step) {
  const CellSymbol first = step.pattern[0], second = step.pattern[1];
  const std::vector<ChainNode>& ends = step.chains.front();
  return "The cells at " + CellList(g, step.cells) + " hold only " + SymbolText(g, first.symbol) +
         " and " + SymbolText(g, second.symbol) +
         " and are chained by seeing one another, so they alternate: one of " +
         CellPhrase(g, ends[0].cell) + " and " + CellPhrase(g, ends[1].cell) + " is " +
         SymbolText(g, first.symbol) + " and the other " + SymbolText(g, second.symbol) + ", so " +
         ResultWords(g, step) + ", " + WhichSee(step) + " both.";
}

}  // namespace vadivu::logic
