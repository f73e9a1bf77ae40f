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
  // A reference, so the board must outlive the propagation. The candidates below are a copy, which
  // lets each premise be followed without touching the board or another branch.
  const Board& b;
  // Indexed by cell number, which starts at 1, so entry 0 is not a cell and 0 can mean "none" in
  // cause and struckBy. It must stay declared before the vectors sized from it, as members are
  // initialised in declaration order.
  std::vector<CandidateSet> cands;
  std::vector<int> cause;  // per cell: the decided cell that led to it (0: the premise)
  std::vector<int> depth;  // per cell: links from the premise (0: not decided by it)
  std::vector<std::string> why;
  // The entry for a symbol is at cell * kMaxUnitSize + symbol. Only strikes made by Run are
  // recorded: 0 means that the symbol is still there, was absent from the start, or was dropped
  // when Decide fixed the cell.
  std::vector<int> struckBy;  // per candidate: the decided cell whose placement struck it
  std::vector<int> order;     // the cells decided, in order
  std::vector<int> orderOf;   // per cell: its place in Order, counted from 1 (0: undecided)
  bool contradiction = false;
  std::vector<ChainNode> contradictionLinks;  // the chain to it, its last node the clash

  explicit Propagation(const Board& board)
      : b(board),
        cands(board.cands.begin(), board.cands.end()),
        cause(cands.size(), 0),
        depth(cands.size(), 0),
        why(cands.size()),
        struckBy(cands.size() * kMaxUnitSize, 0),
        orderOf(cands.size(), 0) {}

  bool Decided(int cell) const { return depth[static_cast<std::size_t>(cell)] > 0; }

  // Fixes the cell and queues it; its peers are struck later, when Run takes it from the queue.
  // Depth is one more than that of the cause: a premise has 1, a cell decided from it 2, and a
  // cell decided from that 3.
  void Decide(int cell, int symbol, int from, std::string reason, std::vector<int>& queue) {
    const auto c = static_cast<std::size_t>(cell);
    cands[c] = CandidateSet::Single(symbol);
    cause[c] = from;
    depth[c] = from == 0 ? 1 : depth[static_cast<std::size_t>(from)] + 1;
    why[c] = std::move(reason);
    order.push_back(cell);
    orderOf[c] = static_cast<int>(order.size());
    queue.push_back(cell);
  }

  // The links from the premise to a decided cell.
  std::vector<ChainNode> LinksTo(int cell) const {
    std::vector<ChainNode> links;
    // Follows cause back until it reaches 0, then reverses the links. A cause is always decided
    // before the cell it leads to, so the walk ends. The first link need not be the premise, since
    // a hidden single with no recorded striker also has cause 0; callers put the premise in front
    // then.
    for (int c = cell; c != 0; c = cause[static_cast<std::size_t>(c)]) {
      links.push_back(
          {c, cands[static_cast<std::size_t>(c)].First(), true, why[static_cast<std::size_t>(c)]});
      if (cause[static_cast<std::size_t>(c)] == 0) break;
    }
    std::reverse(links.begin(), links.end());
    return links;
  }

  void Clash(int lastCause, ChainNode clash) {
    contradiction = true;
    // With no cause the chain holds the clash alone, and FindContradictionChain adds the premise.
    contradictionLinks = lastCause == 0 ? std::vector<ChainNode>{} : LinksTo(lastCause);
    contradictionLinks.push_back(std::move(clash));
  }

  // The latest decided cell among those that struck `symbol` from the cells of a unit.
  int LatestStriker(UnitRef unit, int symbol) const {
    int latest = 0;
    std::size_t latestAt = 0;
    for (int p = 0; p < b.geo.unitSize; ++p) {
      const int cell = CellOfUnit(b.geo, unit, p);
      const int by = struckBy[static_cast<std::size_t>(cell * kMaxUnitSize + symbol)];
      if (by == 0) continue;
      // The position in order serves as time: strikers decided third and seventh give the seventh.
      const auto at =
          static_cast<std::size_t>(std::find(order.begin(), order.end(), by) - order.begin());
      if (latest == 0 || at > latestAt) {
        latest = by;
        latestAt = at;
      }
    }
    return latest;
  }

  // Alternates two phases until nothing new follows or a clash appears: strike the placed symbols
  // from the peers, then look for hidden singles. After a clash the candidates are left half
  // worked out, so callers must check contradiction before using them.
  void Run(int cell, int symbol) {
    const Geometry& g = b.geo;
    std::vector<int> queue;
    Decide(cell, symbol, 0, "", queue);
    for (;;) {
      // By index, because Decide appends to this queue while it is being read.
      for (std::size_t next = 0; next < queue.size(); ++next) {
        const int placed = queue[next];
        const int s = cands[static_cast<std::size_t>(placed)].First();
        const auto& peers = g.peerTable[static_cast<std::size_t>(placed)];
        for (int i = 0; i < g.peerCount; ++i) {
          const int peer = peers[static_cast<std::size_t>(i)];
          CandidateSet& left = cands[static_cast<std::size_t>(peer)];
          if (!left.Contains(s)) continue;
          left.Remove(s);
          // Recorded before the tests below, so that the explanation of a clash or of an
          // elimination can be traced to the placed cell.
          struckBy[static_cast<std::size_t>(peer * kMaxUnitSize + s)] = placed;
          // This also catches two peers decided as the same symbol: the first one processed
          // strikes the only candidate of the other.
          if (left.IsEmpty()) {
            Clash(placed, {peer, s, false, "has no candidate left"});
            return;
          }
          if (left.IsSingle() && !Decided(peer))
            Decide(peer, left.First(), placed, "only candidate left", queue);
        }
      }
      // Every cell in it has struck its peers. Cells added from here on are hidden singles, and an
      // empty queue after the scan means that nothing more follows.
      queue.clear();
      // Hidden singles, once the cells left with one candidate are all placed: per unit, the
      // symbols seen once and those seen more often.
      const unsigned full = CandidateSet::Full(g.unitSize).Bits();
      for (int n = 0; n < UnitCount(g); ++n) {
        const UnitRef unit = UnitOfNumber(g, n);
        unsigned once = 0, more = 0;
        for (int p = 0; p < g.unitSize; ++p) {
          const unsigned bits = cands[static_cast<std::size_t>(CellOfUnit(g, unit, p))].Bits();
          // Must come before once is updated, or every symbol would count as repeated. With cells
          // 011 and 110, once goes 011 then 111 and more goes 000 then 010, so once & ~more leaves
          // 101.
          more |= once & bits;
          once |= bits;
        }
        // A symbol in no cell of the unit, not even as a decided value, has no place left. If
        // several are missing, one is enough for the clash.
        if ((once & full) != full) {
          const int s = CandidateSet(static_cast<std::uint16_t>(full & ~once)).First();
          // Cell 0 marks a clash of a unit rather than of a cell; BranchWords and the lists of
          // step cells test for it.
          Clash(LatestStriker(unit, s), {0, s, false, "has no place left in " + UnitWords(unit)});
          return;
        }
        const CandidateSet singles(static_cast<std::uint16_t>(once & ~more));
        if (singles.IsEmpty()) continue;
        for (int p = 0; p < g.unitSize; ++p) {
          const int place = CellOfUnit(g, unit, p);
          const CandidateSet here = cands[static_cast<std::size_t>(place)];
          // The mask also contains symbols whose only place is an already decided cell, which need
          // no new decision.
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
  CellSymbol result;
  bool placement = false;
  // Measured by the depth of the deciding or striking cell, taking the longest branch: depths 3
  // and 5 give 5.
  std::size_t length = std::numeric_limits<std::size_t>::max();
};

// The shortest conclusion every branch shares, if any.
std::optional<Conclusion> Shared(const Board& b, const std::vector<Propagation>& branches,
                                 const std::vector<int>& premiseCells) {
  const Geometry& g = b.geo;
  std::optional<Conclusion> best;
  for (int cell = 1; cell <= g.cellCount; ++cell) {
    if (b.At(cell).IsSingle()) continue;
    // The premises decide these cells by assumption, so they are not offered as conclusions.
    if (std::find(premiseCells.begin(), premiseCells.end(), cell) != premiseCells.end()) continue;
    for (const int s : b.At(cell).Indexes()) {
      bool placedAll = true, struckAll = true;
      std::size_t length = 0;
      for (const Propagation& p : branches) {
        const CandidateSet now = p.cands[static_cast<std::size_t>(cell)];
        // A placement needs every branch to end with exactly this symbol; an elimination needs it
        // gone from every branch. One branch of each kind shares nothing.
        placedAll = placedAll && now == CandidateSet::Single(s);
        struckAll = struckAll && !now.Contains(s);
        // Where the branch decided the cell, the chain runs through the cell itself; otherwise it
        // ends at the cell that struck the symbol. ForcingStep makes the same choice, so the
        // length matches the chain told.
        const int by = now.Contains(s) || (now.IsSingle() && p.Decided(cell))
                           ? cell
                           : p.struckBy[static_cast<std::size_t>(cell * kMaxUnitSize + s)];
        length = std::max(
            length, static_cast<std::size_t>(by == 0 ? 0 : p.depth[static_cast<std::size_t>(by)]));
      }
      if (!placedAll && !struckAll) continue;
      // At equal length a placement replaces an elimination, as it tells more; otherwise the first
      // one found stays.
      if (!best || length < best->length ||
          (length == best->length && placedAll && !best->placement))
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
    if (c.placement) {
      links = p.LinksTo(c.result.cell);
    } else {
      const CandidateSet now = p.cands[static_cast<std::size_t>(c.result.cell)];
      // If the branch gave the cell another symbol, that decision is the reason the symbol is
      // gone, so the chain leads to the cell and then adds "is not".
      const int by = now.IsSingle() && p.Decided(c.result.cell)
                         ? c.result.cell
                         : p.struckBy[static_cast<std::size_t>(c.result.cell * kMaxUnitSize +
                                                               c.result.symbol)];
      links = p.LinksTo(by);
      links.push_back({c.result.cell, c.result.symbol, false, ""});
    }
    // Every branch has to open with its own premise, because BranchWords reads the first link as
    // the "if" part.
    if (links.empty() || links.front().cell != premises[i].cell)
      links.insert(links.begin(), {premises[i].cell, premises[i].symbol, true, ""});
    for (const ChainNode& node : links) {
      if (node.cell != 0 &&
          std::find(step.cells.begin(), step.cells.end(), node.cell) == step.cells.end())
        step.cells.push_back(node.cell);
    }
    step.chains.push_back(std::move(links));
  }
  // In the order of the chains, so pattern[i] is the premise of chains[i]; ExplainForcing lists
  // the alternatives from here.
  for (const CellSymbol& premise : premises)
    step.pattern.push_back(premise);
  if (c.placement) {
    step.placements.push_back(c.result);
  } else {
    step.eliminations.push_back(c.result);
  }
  return step;
}

// bestLength is both a limit and a result: it is lowered only when a step is returned. A returned
// step is thus strictly shorter than the caller's best and can replace it unchecked.
std::optional<LogicStep> TryPremises(const Board& b, const std::vector<CellSymbol>& premises,
                                     std::size_t& bestLength) {
  std::vector<Propagation> branches;
  std::vector<int> cells;
  for (const CellSymbol& premise : premises) {
    branches.emplace_back(b);
    branches.back().Run(premise.cell, premise.symbol);
    // A branch that clashes stops partway, so its candidates cannot be compared with the others.
    // Such premises are the matter of FindContradictionChain.
    if (branches.back().contradiction) return std::nullopt;
    cells.push_back(premise.cell);
  }
  const std::optional<Conclusion> c = Shared(b, branches, cells);
  if (!c || c->length >= bestLength) return std::nullopt;
  bestLength = c->length;
  return ForcingStep(branches, premises, *c);
}

}  // namespace

std::optional<LogicStep> FindCellForcingChain(const Board& b) {
  const Geometry& g = b.geo;
  // Smaller sets come first, so a longer chain from a two-candidate cell wins over a shorter one
  // from a three-candidate cell. Length only decides within one size.
  for (int size = 2; size <= g.unitSize; ++size) {
    std::optional<LogicStep> best;
    std::size_t bestLength = std::numeric_limits<std::size_t>::max();
    for (int cell = 1; cell <= g.cellCount; ++cell) {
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
  const Geometry& g = b.geo;
  for (int size = 2; size <= g.unitSize; ++size) {
    std::optional<LogicStep> best;
    std::size_t bestLength = std::numeric_limits<std::size_t>::max();
    for (int n = 0; n < UnitCount(g); ++n) {
      const UnitRef unit = UnitOfNumber(g, n);
      for (int s = 0; s < g.unitSize; ++s) {
        const std::vector<int> places = PlacesOf(b, unit, s);
        // Sets of exactly this size, and only while the symbol is still open in the unit.
        if (static_cast<int>(places.size()) != size || DecidedIn(b, unit, s)) continue;
        std::vector<CellSymbol> premises;
        for (const int cell : places)
          premises.push_back({cell, s});
        if (std::optional<LogicStep> step = TryPremises(b, premises, bestLength)) {
          // The unit being set is what tells ExplainForcing to word the step by places instead of
          // by the candidates of a cell.
          step->units = {unit};
          step->symbol = s;
          best = step;
        }
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

// Tries every open candidate on its own and keeps the shortest chain to a clash; on a tie the
// earlier candidate stays. It returns only after the whole grid has been searched.
std::optional<LogicStep> FindContradictionChain(const Board& b) {
  const Geometry& g = b.geo;
  std::optional<LogicStep> best;
  for (int cell = 1; cell <= g.cellCount; ++cell) {
    if (b.At(cell).IsSingle()) continue;
    for (const int s : b.At(cell).Indexes()) {
      Propagation p(b);
      p.Run(cell, s);
      if (!p.contradiction) continue;
      std::vector<ChainNode> links = p.contradictionLinks;
      if (links.empty() || links.front().cell != cell)
        links.insert(links.begin(), {cell, s, true, ""});
      if (best && best->chains.front().size() <= links.size()) continue;
      LogicStep step;
      step.pattern.push_back({cell, s});
      step.eliminations.push_back({cell, s});
      // The clash node of a unit has cell 0 and is left out; a cell that occurs twice in the chain
      // is listed once.
      for (const ChainNode& node : links) {
        if (node.cell != 0 &&
            std::find(step.cells.begin(), step.cells.end(), node.cell) == step.cells.end())
          step.cells.push_back(node.cell);
      }
      step.chains.push_back(std::move(links));
      best = std::move(step);
    }
  }
  return best;
}

namespace {

// "then row 4 column 5 is 3 (only candidate left)", link after link.
std::string BranchWords(const Geometry& g, const std::vector<ChainNode>& links) {
  std::string text =
      "if " + CellPhrase(g, links.front().cell) + " is " + SymbolText(g, links.front().symbol);
  for (std::size_t i = 1; i < links.size(); ++i) {
    const ChainNode& n = links[i];
    text += ", ";
    // The unit clash is tested first, since its cell 0 must not be worded as a cell. The next test
    // compares with the exact text Run gives to an emptied cell, so the two strings must change
    // together.
    if (!n.on && n.cell == 0) {
      text += "then " + SymbolText(g, n.symbol) + " " + n.why;
    } else if (!n.on && n.why == "has no candidate left") {
      text += "then " + CellPhrase(g, n.cell) + " " + n.why;
    } else if (!n.on) {
      text += "then " + CellPhrase(g, n.cell) + " is not " + SymbolText(g, n.symbol);
    } else {
      text +=
          "then " + CellPhrase(g, n.cell) + " is " + SymbolText(g, n.symbol) + " (" + n.why + ")";
    }
  }
  return text;
}

}  // namespace

std::string ExplainForcing(const Geometry& g, const LogicStep& step) {
  const std::string result = ResultWords(g, step);
  // A single chain means a contradiction, as the forcing finders start from at least two premises
  // and give one chain for each.
  if (step.chains.size() == 1) {
    std::string text = BranchWords(g, step.chains.front());
    // BranchWords begins with "if", so replacing the first letter is enough to open the sentence.
    text[0] = 'I';
    const CellSymbol premise = step.pattern.front();
    return text + "; so " + CellPhrase(g, premise.cell) + " is not " +
           SymbolText(g, premise.symbol) + ": " + result + ".";
  }
  std::string text;
  if (step.units.empty()) {
    std::vector<std::string> symbols;
    for (const CellSymbol& p : step.pattern)
      symbols.push_back(SymbolText(g, p.symbol));
    // The last alternative is held back to follow "or": premises 2 and 5 read "is 2 or 5".
    const std::string last = symbols.back();
    symbols.pop_back();
    text = Capitalised(CellPhrase(g, step.pattern.front().cell)) + " is " + JoinWords(symbols) +
           " or " + last;
  } else {
    std::vector<std::string> places;
    for (const CellSymbol& p : step.pattern)
      places.push_back(CellPhrase(g, p.cell));
    const std::string last = places.back();
    places.pop_back();
    text = "The " + SymbolText(g, step.symbol) + " of " + UnitWords(step.units.front()) +
           " is at " + JoinWords(places) + " or " + last;
  }
  for (const std::vector<ChainNode>& branch : step.chains)
    text += "; " + BranchWords(g, branch);
  return text + "; either way " + result + ".";
}

}  // namespace vadivu::logic
