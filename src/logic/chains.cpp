// SPDX-License-Identifier: GPL-3.0-or-later
// Alternating inference chains: from a candidate A assumed false, a strong link makes the next
// true, a weak link makes the one after false, and so on. Reaching a candidate D made true
// proves "A or D": every candidate weakly linked to both is false. X-Chains use one symbol and
// its strong links in units; XY-Chains use cells of two candidates; the general chain uses
// both kinds of strong link.
#include <algorithm>

#include "logic/finders.h"
#include "logic/toolkit.h"

namespace vadivu::logic {
namespace {

enum class Kind { X, XY, Any };

int NodeId(int cell, int symbol) {
  return cell * kMaxUnitSize + symbol;
}

struct Chains {
  const Board& b;
  Kind kind;
  int symbol;  // X-Chains: the symbol

  bool Allowed(int cell, int s) const {
    if (!b.Has(cell, s) || b.At(cell).IsSingle()) return false;
    if (kind == Kind::X) return s == symbol;
    if (kind == Kind::XY) return IsBivalue(b, cell);
    return true;
  }

  // The candidates one strong link away: the other candidate of a two-candidate cell, the
  // other place of a symbol with two places in a unit.
  std::vector<CellSymbol> Strong(CellSymbol n) const {
    std::vector<CellSymbol> out;
    if (kind != Kind::X && IsBivalue(b, n.cell)) {
      const CellSymbol other{n.cell, b.At(n.cell).Without(n.symbol).First()};
      if (Allowed(other.cell, other.symbol)) out.push_back(other);
    }
    if (kind != Kind::XY) {
      for (const UnitRef& unit : UnitsOfCell(b.geo, n.cell)) {
        const std::vector<int> places = PlacesOf(b, unit, n.symbol);
        if (places.size() != 2) continue;
        const int other = places[0] == n.cell ? places[1] : places[0];
        const CellSymbol o{other, n.symbol};
        if (Allowed(other, n.symbol) && std::find(out.begin(), out.end(), o) == out.end())
          out.push_back(o);
      }
    }
    return out;
  }

  // The candidates one weak link away: the same symbol in a peer (and, for the general chain,
  // the other candidates of the cell).
  std::vector<CellSymbol> Weak(CellSymbol n) const {
    std::vector<CellSymbol> out;
    const Geometry& g = b.geo;
    const auto& peers = g.peerTable[static_cast<std::size_t>(n.cell)];
    for (int i = 0; i < g.peerCount; ++i) {
      if (Allowed(peers[static_cast<std::size_t>(i)], n.symbol))
        out.push_back({peers[static_cast<std::size_t>(i)], n.symbol});
    }
    if (kind == Kind::Any) {
      for (const int s : b.At(n.cell).Without(n.symbol).Indexes())
        out.push_back({n.cell, s});
    }
    return out;
  }
};

bool WeakTo(const Geometry& g, CellSymbol x, CellSymbol n) {
  if (x == n) return false;
  return x.cell == n.cell || (x.symbol == n.symbol && Sees(g, x.cell, n.cell));
}

// The candidates that "A or D" makes false.
std::vector<CellSymbol> Targets(const Board& b, CellSymbol a, CellSymbol d) {
  const Geometry& g = b.geo;
  std::vector<CellSymbol> out;
  const auto consider = [&](CellSymbol x) {
    if (x == a || x == d || !b.Has(x.cell, x.symbol) || b.At(x.cell).IsSingle()) return;
    if (!WeakTo(g, x, a) || !WeakTo(g, x, d)) return;
    if (std::find(out.begin(), out.end(), x) == out.end()) out.push_back(x);
  };
  if (a.symbol == d.symbol) {
    const auto& peers = g.peerTable[static_cast<std::size_t>(a.cell)];
    for (int i = 0; i < g.peerCount; ++i)
      consider({peers[static_cast<std::size_t>(i)], a.symbol});
  }
  if (a.cell == d.cell) {
    for (const int s : b.At(a.cell).Indexes())
      consider({a.cell, s});
  } else {
    consider({a.cell, d.symbol});
    consider({d.cell, a.symbol});
  }
  return out;
}

// The shortest productive chain from `start` (assumed false), no longer than `limit` nodes.
std::optional<LogicStep> ChainFrom(const Chains& c, CellSymbol start, std::size_t limit) {
  struct Visit {
    CellSymbol node;
    bool on;
    int parent;
  };
  std::vector<Visit> visits = {{start, false, -1}};
  // Per node id and truth value, whether the search has reached it.
  std::vector<std::uint8_t> seen(
      static_cast<std::size_t>(2 * (c.b.geo.cellCount + 1) * kMaxUnitSize));
  const auto mark = [&](CellSymbol n, bool on) -> bool {
    auto& flag = seen[static_cast<std::size_t>(2 * NodeId(n.cell, n.symbol) + (on ? 1 : 0))];
    const bool was = flag != 0;
    flag = 1;
    return was;
  };
  mark(start, false);
  std::vector<std::size_t> depth = {1};
  for (std::size_t i = 0; i < visits.size(); ++i) {
    if (depth[i] >= limit) break;
    const Visit v = visits[i];
    for (const CellSymbol next : v.on ? c.Weak(v.node) : c.Strong(v.node)) {
      const bool on = !v.on;
      if (mark(next, on)) continue;
      visits.push_back({next, on, static_cast<int>(i)});
      depth.push_back(depth[i] + 1);
      if (!on || next == start) continue;
      const std::vector<CellSymbol> targets = Targets(c.b, start, next);
      if (targets.empty()) continue;
      LogicStep step;
      step.eliminations = targets;
      std::vector<ChainNode> chain;
      for (int k = static_cast<int>(visits.size()) - 1; k >= 0;
           k = visits[static_cast<std::size_t>(k)].parent) {
        const Visit& at = visits[static_cast<std::size_t>(k)];
        chain.push_back({at.node.cell, at.node.symbol, at.on, {}});
      }
      std::reverse(chain.begin(), chain.end());
      for (const ChainNode& node : chain) {
        if (std::find(step.cells.begin(), step.cells.end(), node.cell) == step.cells.end())
          step.cells.push_back(node.cell);
        step.pattern.push_back({node.cell, node.symbol});
      }
      // The units of the strong links between two cells.
      for (std::size_t k = 0; k + 1 < chain.size(); k += 2) {
        const int a = chain[k].cell, d = chain[k + 1].cell;
        if (a == d) continue;
        for (const UnitRef& unit : UnitsOfCell(c.b.geo, a)) {
          if (InUnit(c.b.geo, d, unit) &&
              std::find(step.units.begin(), step.units.end(), unit) == step.units.end()) {
            step.units.push_back(unit);
            break;
          }
        }
      }
      if (c.kind == Kind::X) step.symbol = c.symbol;
      step.chains.push_back(std::move(chain));
      return step;
    }
  }
  return std::nullopt;
}

// The shortest chain of a kind over every start (chains of at most `maxNodes` candidates).
std::optional<LogicStep> FindChain(const Board& b, Kind kind, std::size_t maxNodes) {
  const Geometry& g = b.geo;
  std::optional<LogicStep> best;
  std::size_t limit = maxNodes;
  for (int symbol = 0; symbol < (kind == Kind::X ? g.unitSize : 1); ++symbol) {
    const Chains c{b, kind, symbol};
    for (int cell = 1; cell <= g.cellCount; ++cell) {
      for (const int s : b.At(cell).Indexes()) {
        if (!c.Allowed(cell, s)) continue;
        std::optional<LogicStep> step = ChainFrom(c, {cell, s}, limit);
        if (step && (!best || step->chains[0].size() < best->chains[0].size())) {
          limit = step->chains[0].size() - 1;
          best = std::move(step);
        }
      }
    }
  }
  return best;
}

}  // namespace

std::optional<LogicStep> FindXChain(const Board& b) {
  return FindChain(b, Kind::X, 16);
}

std::optional<LogicStep> FindXYChain(const Board& b) {
  return FindChain(b, Kind::XY, 16);
}

std::optional<LogicStep> FindAlternatingChain(const Board& b) {
  return FindChain(b, Kind::Any, 16);
}

std::string ExplainChain(const Geometry& g, const LogicStep& step) {
  const std::vector<ChainNode>& chain = step.chains.front();
  const auto phrase = [&](const ChainNode& n) {
    return CellPhrase(g, n.cell) + (n.on ? " is " : " is not ") + SymbolText(g, n.symbol);
  };
  std::string text = "If " + phrase(chain.front());
  for (std::size_t i = 1; i < chain.size(); ++i)
    text += ", then " + phrase(chain[i]);
  const ChainNode& first = chain.front();
  const ChainNode& last = chain.back();
  text += "; so " + CellPhrase(g, first.cell) + " is " + SymbolText(g, first.symbol) + " or " +
          CellPhrase(g, last.cell) + " is " + SymbolText(g, last.symbol) + ": " +
          ResultWords(g, step) + ".";
  return text;
}

}  // namespace vadivu::logic
