// SPDX-License-Identifier: GPL-3.0-or-later
// Wings: a few cells of two or three candidates that see one another, so that whatever the
// pivot holds one of the pincers holds the shared symbol z; cells seeing every cell that may
// hold z lose it.
#include <algorithm>

#include "logic/finders.h"
#include "logic/toolkit.h"

namespace vadivu::logic {
namespace {

// The order of calls matters: the explaining functions read step.cells by index, so the pivot, or
// the first cell of a W-Wing, goes in first.
void AddPattern(const Board& b, LogicStep& step, int cell) {
  step.cells.push_back(cell);
  for (const int symbol : b.At(cell).Indexes())
    step.pattern.push_back({cell, symbol});
}

// XY-Wing (pivot of two candidates) or XYZ-Wing (pivot of three, which sees the eliminations).
std::optional<LogicStep> FindWing(const Board& b, int pivotSize) {
  const Geometry& g = b.geo;
  for (int pivot = 1; pivot <= g.cellCount; ++pivot) {
    const CandidateSet xy = b.At(pivot);
    if (xy.Count() != pivotSize) continue;
    for (int a = 1; a <= g.cellCount; ++a) {
      if (!IsBivalue(b, a) || !Sees(g, pivot, a)) continue;
      const CandidateSet xz = b.At(a);
      // The pincers are interchangeable, so c starts after a and each pair is tried once.
      for (int c = a + 1; c <= g.cellCount; ++c) {
        if (!IsBivalue(b, c) || !Sees(g, pivot, c)) continue;
        const CandidateSet yz = b.At(c);
        // z: the one symbol the pincers share; together pincers and pivot hold x, y and z.
        const CandidateSet z(static_cast<std::uint16_t>(xz.Bits() & yz.Bits()));
        // Pincers {1,3} and {2,3} share just 3, so z is 3; {1,3} twice shares two symbols and
        // {1,2} with {3,4} none, and both are passed over.
        if (!z.IsSingle() || xz == yz) continue;
        const std::uint16_t all = xz.Bits() | yz.Bits();
        // Pivot {1,2} with pincers {1,3} and {2,3}: all is {1,2,3}, and without z = 3 it equals
        // the pivot. If the pivot is 1 the first pincer is 3, if it is 2 the second is.
        if (pivotSize == 2 && (xy.Contains(z.First()) || (all & ~z.Bits()) != xy.Bits())) continue;
        // Here the pivot holds z too, so it must equal {1,2,3}, the union of {1,3} and {2,3}. As
        // the pivot itself may turn out to be z, a cell must see it as well to lose z.
        if (pivotSize == 3 && all != xy.Bits()) continue;
        std::vector<int> seeing = {a, c};
        if (pivotSize == 3) seeing.push_back(pivot);
        LogicStep step;
        step.symbol = z.First();
        EliminateFrom(b, step, SeenByAll(g, seeing), z.First());
        // A wing that removes nothing is no progress, so the search goes on to the next pair.
        if (step.eliminations.empty()) continue;
        AddPattern(b, step, pivot);
        AddPattern(b, step, a);
        AddPattern(b, step, c);
        return step;
      }
    }
  }
  return std::nullopt;
}

// The candidates of a pattern cell, as the step recorded them.
std::string HoldsOf(const Geometry& g, const LogicStep& step, int cell) {
  std::vector<std::string> symbols;
  for (const CellSymbol& c : step.pattern) {
    if (c.cell == cell) symbols.push_back(SymbolText(g, c.symbol));
  }
  std::string text = CellPhrase(g, cell) + " holds ";
  for (std::size_t i = 0; i < symbols.size(); ++i)
    text += (i == 0 ? "" : i + 1 == symbols.size() ? " or " : ", ") + symbols[i];
  return text;
}

}  // namespace

std::optional<LogicStep> FindXYWing(const Board& b) {
  return FindWing(b, 2);
}

std::optional<LogicStep> FindXYZWing(const Board& b) {
  return FindWing(b, 3);
}

std::string ExplainXYWing(const Geometry& g, const LogicStep& step) {
  const std::string z = SymbolText(g, step.symbol);
  return Capitalised(HoldsOf(g, step, step.cells[0])) + ", " + HoldsOf(g, step, step.cells[1]) +
         " and " + HoldsOf(g, step, step.cells[2]) + ": whichever " + CellPhrase(g, step.cells[0]) +
         " is, " + CellPhrase(g, step.cells[1]) + " or " + CellPhrase(g, step.cells[2]) + " is " +
         z + ", so " + ResultWords(g, step) + ", " + WhichSee(step) + " both.";
}

std::string ExplainXYZWing(const Geometry& g, const LogicStep& step) {
  const std::string z = SymbolText(g, step.symbol);
  return Capitalised(HoldsOf(g, step, step.cells[0])) + ", " + HoldsOf(g, step, step.cells[1]) +
         " and " + HoldsOf(g, step, step.cells[2]) + ": one of the three is " + z + ", so " +
         ResultWords(g, step) + ", " + WhichSee(step) + " all three.";
}

// Two cells with the same pair {x,y} that do not see each other are tied by a strong link on x, a
// unit whose x has just two places. If e1 is x, c1 cannot be and is y; if e2 is x, c2 is y. Either
// way a cell seeing both c1 and c2 loses y.
std::optional<LogicStep> FindWWing(const Board& b) {
  const Geometry& g = b.geo;
  for (int c1 = 1; c1 <= g.cellCount; ++c1) {
    if (!IsBivalue(b, c1)) continue;
    for (int c2 = c1 + 1; c2 <= g.cellCount; ++c2) {
      if (b.At(c2) != b.At(c1) || Sees(g, c1, c2)) continue;
      // Both roles are tried: with {1,2}, x = 1 with y = 2, and the reverse.
      for (const int x : b.At(c1).Indexes()) {
        const int y = b.At(c1).Without(x).First();
        for (const StrongLink& link : StrongLinks(b, x)) {
          // A link has no direction, so each end is tried as the one that sees c1.
          for (int e = 0; e < 2; ++e) {
            const int e1 = e == 0 ? link.a : link.b, e2 = e == 0 ? link.b : link.a;
            if (e1 == c1 || e1 == c2 || e2 == c1 || e2 == c2) continue;
            if (!Sees(g, e1, c1) || !Sees(g, e2, c2)) continue;
            LogicStep step;
            step.symbol = y;
            EliminateFrom(b, step, SeenByAll(g, {c1, c2}), y);
            if (step.eliminations.empty()) continue;
            AddPattern(b, step, c1);
            AddPattern(b, step, c2);
            step.cells.push_back(e1);
            step.cells.push_back(e2);
            // x goes in last because ExplainWWing takes it from pattern.back(); the two pair cells
            // have recorded both x and y.
            step.pattern.push_back({e1, x});
            step.pattern.push_back({e2, x});
            step.units = {link.unit};
            return step;
          }
        }
      }
    }
  }
  return std::nullopt;
}

std::string ExplainWWing(const Geometry& g, const LogicStep& step) {
  const std::string y = SymbolText(g, step.symbol);
  const std::string x = SymbolText(g, step.pattern.back().symbol);
  const auto name = [&](std::size_t i) { return CellPhrase(g, step.cells[i]); };
  return Capitalised(name(0)) + " and " + name(1) + " both hold only " + x + " and " + y +
         "; the " + x + " of " + UnitWords(step.units[0]) + " is at " + name(2) + " or " + name(3) +
         ", which see them, so " + name(0) + " or " + name(1) + " is " + y + ": " +
         ResultWords(g, step) + ", " + WhichSee(step) + " both.";
}

}  // namespace vadivu::logic
