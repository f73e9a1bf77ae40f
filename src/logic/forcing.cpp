// SPDX-License-Identifier: GPL-3.0-or-later
// Forcing chains, the last resort: a premise is followed by singles alone (a cell left with one
// candidate, a symbol left with one place in a unit), each link told. Cell forcing: every
// candidate of a cell leads to the same placement or elimination. Unit forcing: every place of
// a symbol in a unit does. Contradiction: one candidate leads to a cell without candidates or a
// symbol without a place, so it is false.
#include <algorithm>
#include <limits>

#include "logic/finders.h"
#include "logic/toolkit.h"

namespace vadivu::logic {
namespace {

// What follows from a premise by singles, with the reason for every cell it decides.
struct Propagation {
  const Board& b;
  std::vector<CandidateSet> Cands;
  std::vector<int> Cause;  // per cell: the decided cell that led to it (0: the premise)
  std::vector<int> Depth;  // per cell: links from the premise (0: not decided by it)
  std::vector<std::string> Why;
  std::vector<int> StruckBy;  // per candidate: the decided cell whose placement struck it
  std::vector<int> Order;     // the cells decided, in order
  std::vector<int> OrderOf;   // per cell: its place in Order, counted from 1 (0: undecided)
  bool Contradiction = false;
  std::vector<ChainNode> ContradictionLinks;  // the chain to it, its last node the clash

  explicit Propagation(const Board& board)
      : b(board),
        Cands(board.Cands.begin(), board.Cands.end()),
        Cause(Cands.size(), 0),
        Depth(Cands.size(), 0),
        Why(Cands.size()),
        StruckBy(Cands.size() * kMaxUnitSize, 0),
        OrderOf(Cands.size(), 0) {}

  bool Decided(int cell) const { return Depth[static_cast<std::size_t>(cell)] > 0; }

  void Decide(int cell, int symbol, int cause, std::string why, std::vector<int>& queue) {
    const auto c = static_cast<std::size_t>(cell);
    Cands[c] = CandidateSet::Single(symbol);
    Cause[c] = cause;
    Depth[c] = cause == 0 ? 1 : Depth[static_cast<std::size_t>(cause)] + 1;
    Why[c] = std::move(why);
    Order.push_back(cell);
    OrderOf[c] = static_cast<int>(Order.size());
    queue.push_back(cell);
  }

  // The links from the premise to a decided cell.
  std::vector<ChainNode> LinksTo(int cell) const {
    std::vector<ChainNode> links;
    for (int c = cell; c != 0; c = Cause[static_cast<std::size_t>(c)]) {
      links.push_back(
          {c, Cands[static_cast<std::size_t>(c)].First(), true, Why[static_cast<std::size_t>(c)]});
      if (Cause[static_cast<std::size_t>(c)] == 0) break;
    }
    std::reverse(links.begin(), links.end());
    return links;
  }

  void Clash(int lastCause, ChainNode clash) {
    Contradiction = true;
    ContradictionLinks = lastCause == 0 ? std::vector<ChainNode>{} : LinksTo(lastCause);
    ContradictionLinks.push_back(std::move(clash));
  }

  // The latest decided cell among those that struck `symbol` from the cells of a unit.
  int LatestStriker(UnitRef unit, int symbol) const {
    int latest = 0;
    std::size_t latestAt = 0;
    for (int p = 0; p < b.Geo.UnitSize; ++p) {
      const int cell = CellOfUnit(b.Geo, unit, p);
      const int by = StruckBy[static_cast<std::size_t>(cell * kMaxUnitSize + symbol)];
      if (by == 0) continue;
      const auto at =
          static_cast<std::size_t>(std::find(Order.begin(), Order.end(), by) - Order.begin());
      if (latest == 0 || at > latestAt) {
        latest = by;
        latestAt = at;
      }
    }
    return latest;
  }

  void Run(int cell, int symbol) {
    const Geometry& g = b.Geo;
    std::vector<int> queue;
    Decide(cell, symbol, 0, "", queue);
    for (;;) {
      for (std::size_t next = 0; next < queue.size(); ++next) {
        const int placed = queue[next];
        const int s = Cands[static_cast<std::size_t>(placed)].First();
        const auto& peers = g.PeerTable[static_cast<std::size_t>(placed)];
        for (int i = 0; i < g.PeerCount; ++i) {
          const int peer = peers[static_cast<std::size_t>(i)];
          CandidateSet& cands = Cands[static_cast<std::size_t>(peer)];
          if (!cands.Contains(s)) continue;
          cands.Remove(s);
          StruckBy[static_cast<std::size_t>(peer * kMaxUnitSize + s)] = placed;
          if (cands.IsEmpty()) {
            Clash(placed, {peer, s, false, "has no candidate left"});
            return;
          }
          if (cands.IsSingle() && !Decided(peer))
            Decide(peer, cands.First(), placed, "only candidate left", queue);
        }
      }
      queue.clear();
      // Hidden singles, once the cells left with one candidate are all placed: per unit, the
      // symbols seen once and those seen more often.
      const unsigned full = CandidateSet::Full(g.UnitSize).Bits();
      for (int n = 0; n < UnitCount(g); ++n) {
        const UnitRef unit = UnitOfNumber(g, n);
        unsigned once = 0, more = 0;
        for (int p = 0; p < g.UnitSize; ++p) {
          const unsigned bits = Cands[static_cast<std::size_t>(CellOfUnit(g, unit, p))].Bits();
          more |= once & bits;
          once |= bits;
        }
        if ((once & full) != full) {
          const int s = CandidateSet(static_cast<std::uint16_t>(full & ~once)).First();
          Clash(LatestStriker(unit, s), {0, s, false, "has no place left in " + UnitWords(unit)});
          return;
        }
        const CandidateSet singles(static_cast<std::uint16_t>(once & ~more));
        if (singles.IsEmpty()) continue;
        for (int p = 0; p < g.UnitSize; ++p) {
          const int place = CellOfUnit(g, unit, p);
          const CandidateSet here = Cands[static_cast<std::size_t>(place)];
          if (here.IsSingle()) continue;
          const CandidateSet hidden(static_cast<std::uint16_t>(here.Bits() & singles.Bits()));
          if (hidden.IsEmpty()) continue;
          const int s = hidden.First();
          Decide(place, s, LatestStriker(unit, s),
                 "only place for " + SymbolText(g, s) + " in " + UnitWords(unit), queue);
        }
      }
      if (queue.empty()) return;
    }
  }
};

// One conclusion of a set of premises, and how long its longest chain is.
struct Conclusion {
  CellSymbol Result;
  bool Placement = false;
  std::size_t Length = std::numeric_limits<std::size_t>::max();
};

// The shortest conclusion every branch shares, if any.
std::optional<Conclusion> Shared(const Board& b, const std::vector<Propagation>& branches,
                                 const std::vector<int>& premiseCells) {
  const Geometry& g = b.Geo;
  std::optional<Conclusion> best;
  for (int cell = 1; cell <= g.CellCount; ++cell) {
    if (b.At(cell).IsSingle()) continue;
    if (std::find(premiseCells.begin(), premiseCells.end(), cell) != premiseCells.end()) continue;
    for (const int s : b.At(cell).Indexes()) {
      bool placedAll = true, struckAll = true;
      std::size_t length = 0;
      for (const Propagation& p : branches) {
        const CandidateSet now = p.Cands[static_cast<std::size_t>(cell)];
        placedAll = placedAll && now == CandidateSet::Single(s);
        struckAll = struckAll && !now.Contains(s);
        const int by = now.Contains(s) || (now.IsSingle() && p.Decided(cell))
                           ? cell
                           : p.StruckBy[static_cast<std::size_t>(cell * kMaxUnitSize + s)];
        length = std::max(
            length, static_cast<std::size_t>(by == 0 ? 0 : p.Depth[static_cast<std::size_t>(by)]));
      }
      if (!placedAll && !struckAll) continue;
      if (!best || length < best->Length ||
          (length == best->Length && placedAll && !best->Placement))
        best = Conclusion{{cell, s}, placedAll, length};
    }
  }
  return best;
}

// The step of a forcing set: one branch per premise, each ending in the shared conclusion.
LogicStep ForcingStep(const std::vector<Propagation>& branches,
                      const std::vector<CellSymbol>& premises, const Conclusion& c) {
  LogicStep step;
  for (std::size_t i = 0; i < branches.size(); ++i) {
    const Propagation& p = branches[i];
    std::vector<ChainNode> links;
    if (c.Placement) {
      links = p.LinksTo(c.Result.Cell);
    } else {
      const CandidateSet now = p.Cands[static_cast<std::size_t>(c.Result.Cell)];
      const int by = now.IsSingle() && p.Decided(c.Result.Cell)
                         ? c.Result.Cell
                         : p.StruckBy[static_cast<std::size_t>(c.Result.Cell * kMaxUnitSize +
                                                               c.Result.Symbol)];
      links = p.LinksTo(by);
      links.push_back({c.Result.Cell, c.Result.Symbol, false, ""});
    }
    if (links.empty() || links.front().Cell != premises[i].Cell)
      links.insert(links.begin(), {premises[i].Cell, premises[i].Symbol, true, ""});
    for (const ChainNode& node : links) {
      if (node.Cell != 0 &&
          std::find(step.Cells.begin(), step.Cells.end(), node.Cell) == step.Cells.end())
        step.Cells.push_back(node.Cell);
    }
    step.Chains.push_back(std::move(links));
  }
  for (const CellSymbol& premise : premises)
    step.Pattern.push_back(premise);
  if (c.Placement) {
    step.Placements.push_back(c.Result);
  } else {
    step.Eliminations.push_back(c.Result);
  }
  return step;
}

std::optional<LogicStep> TryPremises(const Board& b, const std::vector<CellSymbol>& premises,
                                     std::size_t& bestLength) {
  std::vector<Propagation> branches;
  std::vector<int> cells;
  for (const CellSymbol& premise : premises) {
    branches.emplace_back(b);
    branches.back().Run(premise.Cell, premise.Symbol);
    if (branches.back().Contradiction) return std::nullopt;
    cells.push_back(premise.Cell);
  }
  const std::optional<Conclusion> c = Shared(b, branches, cells);
  if (!c || c->Length >= bestLength) return std::nullopt;
  bestLength = c->Length;
  return ForcingStep(branches, premises, *c);
}

}  // namespace

std::optional<LogicStep> FindCellForcingChain(const Board& b) {
  const Geometry& g = b.Geo;
  for (int size = 2; size <= g.UnitSize; ++size) {
    std::optional<LogicStep> best;
    std::size_t bestLength = std::numeric_limits<std::size_t>::max();
    for (int cell = 1; cell <= g.CellCount; ++cell) {
      if (b.At(cell).Count() != size) continue;
      std::vector<CellSymbol> premises;
      for (const int s : b.At(cell).Indexes())
        premises.push_back({cell, s});
      if (std::optional<LogicStep> step = TryPremises(b, premises, bestLength)) best = step;
    }
    if (best) return best;
  }
  return std::nullopt;
}

std::optional<LogicStep> FindUnitForcingChain(const Board& b) {
  const Geometry& g = b.Geo;
  for (int size = 2; size <= g.UnitSize; ++size) {
    std::optional<LogicStep> best;
    std::size_t bestLength = std::numeric_limits<std::size_t>::max();
    for (int n = 0; n < UnitCount(g); ++n) {
      const UnitRef unit = UnitOfNumber(g, n);
      for (int s = 0; s < g.UnitSize; ++s) {
        const std::vector<int> places = PlacesOf(b, unit, s);
        if (static_cast<int>(places.size()) != size || DecidedIn(b, unit, s)) continue;
        std::vector<CellSymbol> premises;
        for (const int cell : places)
          premises.push_back({cell, s});
        if (std::optional<LogicStep> step = TryPremises(b, premises, bestLength)) {
          step->Units = {unit};
          step->Symbol = s;
          best = step;
        }
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

std::optional<LogicStep> FindContradictionChain(const Board& b) {
  const Geometry& g = b.Geo;
  std::optional<LogicStep> best;
  for (int cell = 1; cell <= g.CellCount; ++cell) {
    if (b.At(cell).IsSingle()) continue;
    for (const int s : b.At(cell).Indexes()) {
      Propagation p(b);
      p.Run(cell, s);
      if (!p.Contradiction) continue;
      std::vector<ChainNode> links = p.ContradictionLinks;
      if (links.empty() || links.front().Cell != cell)
        links.insert(links.begin(), {cell, s, true, ""});
      if (best && best->Chains.front().size() <= links.size()) continue;
      LogicStep step;
      step.Pattern.push_back({cell, s});
      step.Eliminations.push_back({cell, s});
      for (const ChainNode& node : links) {
        if (node.Cell != 0 &&
            std::find(step.Cells.begin(), step.Cells.end(), node.Cell) == step.Cells.end())
          step.Cells.push_back(node.Cell);
      }
      step.Chains.push_back(std::move(links));
      best = std::move(step);
    }
  }
  return best;
}

namespace {

// "then row 4 column 5 is 3 (only candidate left)", link after link.
std::string BranchWords(const Geometry& g, const std::vector<ChainNode>& links) {
  std::string text =
      "if " + CellPhrase(g, links.front().Cell) + " is " + SymbolText(g, links.front().Symbol);
  for (std::size_t i = 1; i < links.size(); ++i) {
    const ChainNode& n = links[i];
    text += ", ";
    if (!n.On && n.Cell == 0) {
      text += "then " + SymbolText(g, n.Symbol) + " " + n.Why;
    } else if (!n.On && n.Why == "has no candidate left") {
      text += "then " + CellPhrase(g, n.Cell) + " " + n.Why;
    } else if (!n.On) {
      text += "then " + CellPhrase(g, n.Cell) + " is not " + SymbolText(g, n.Symbol);
    } else {
      text +=
          "then " + CellPhrase(g, n.Cell) + " is " + SymbolText(g, n.Symbol) + " (" + n.Why + ")";
    }
  }
  return text;
}

}  // namespace

std::string ExplainForcing(const Geometry& g, const LogicStep& step) {
  const std::string result = ResultWords(g, step);
  if (step.Chains.size() == 1) {
    std::string text = BranchWords(g, step.Chains.front());
    text[0] = 'I';
    const CellSymbol premise = step.Pattern.front();
    return text + "; so " + CellPhrase(g, premise.Cell) + " is not " +
           SymbolText(g, premise.Symbol) + ": " + result + ".";
  }
  std::string text;
  if (step.Units.empty()) {
    std::vector<std::string> symbols;
    for (const CellSymbol& p : step.Pattern)
      symbols.push_back(SymbolText(g, p.Symbol));
    const std::string last = symbols.back();
    symbols.pop_back();
    text = Capitalised(CellPhrase(g, step.Pattern.front().Cell)) + " is " + JoinWords(symbols) +
           " or " + last;
  } else {
    std::vector<std::string> places;
    for (const CellSymbol& p : step.Pattern)
      places.push_back(CellPhrase(g, p.Cell));
    const std::string last = places.back();
    places.pop_back();
    text = "The " + SymbolText(g, step.Symbol) + " of " + UnitWords(step.Units.front()) +
           " is at " + JoinWords(places) + " or " + last;
  }
  for (const std::vector<ChainNode>& branch : step.Chains)
    text += "; " + BranchWords(g, branch);
  return text + "; either way " + result + ".";
}

}  // namespace vadivu::logic
