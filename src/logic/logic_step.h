// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of the logic tutor: the candidate grid a technique reads, and one step it finds
// (the pattern, what it places or removes, the units to shade and one plain-English sentence).
#include <span>
#include <string>
#include <vector>

#include "solver/candidate_set.h"
#include "solver/geometry.h"

namespace vadivu {

// A candidate grid: the geometry of its size and one candidate set per cell, indices
// 1..CellCount as in the solver (index 0 unused). A decided cell holds one candidate, and its
// symbol has been struck from its peers.
struct Board {
  const vadivu::Geometry& geo;
  std::span<const CandidateSet> cands;
  bool Has(int cell, int symbol) const {
    return cands[static_cast<std::size_t>(cell)].Contains(symbol);
  }
  CandidateSet At(int cell) const { return cands[static_cast<std::size_t>(cell)]; }
};

// One candidate: a cell (1..CellCount) and a symbol (index in Symbols).
struct CellSymbol {
  int cell = 0;
  int symbol = -1;
  friend bool operator==(const CellSymbol&, const CellSymbol&) = default;
};

// A row, column or block by its 0-based index.
struct UnitRef {
  vadivu::Unit kind = vadivu::Unit::Row;
  int index = 0;
  friend bool operator==(const UnitRef&, const UnitRef&) = default;
};

// One link of a chain: the candidate, and whether the chain makes it true (On) or false there.
// Why the chain gets to it (forcing chains): "only candidate left", "only place for 7 in
// column 3", ...
struct ChainNode {
  int cell = 0;
  int symbol = -1;
  bool on = true;
  std::string why;
};

struct LogicStep {
  std::string technique;               // the name in the table: "X-Wing"
  int weight = 0;                      // the technique's difficulty weight
  std::vector<int> cells;              // the pattern's cells
  std::vector<CellSymbol> pattern;     // the candidates that make the pattern
  std::vector<CellSymbol> placements;  // what the step places
  std::vector<CellSymbol> eliminations;
  std::vector<UnitRef> units;  // the units to shade (fish: base units, then cover units)
  int symbol = -1;             // the symbol of a single-symbol pattern, or -1
  // The chain of a chain technique; forcing chains have one branch per premise, and the
  // conclusion last in each.
  std::vector<std::vector<ChainNode>> chains;
  std::string text;  // one plain-English sentence (forcing chains: link by link)
};

}  // namespace vadivu
