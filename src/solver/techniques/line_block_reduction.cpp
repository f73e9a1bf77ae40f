// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>

#include "solver/placing.h"
#include "solver/step_log.h"
#include "solver/techniques/techniques.h"

namespace vadivu {
namespace {

// Works through one row or column: a symbol whose undecided cells in the line all lie in one
// block is struck from that block's cells outside the line. Returns true when a hint was
// captured and the technique must stop at once.
bool ReduceLine(SolverState& s, Unit line, int u, bool& result) {
  const Geometry& g = s.Geo();
  const bool isRow = line == Unit::Row;
  // The symbols of the line's undecided cells in each band (block column for a row, block row
  // for a column), and those that lie in exactly one band. Built once for the line and not
  // refreshed after removals or placements.
  std::array<std::uint16_t, 4> inBand{};
  SeenOnce<std::uint16_t> seen;
  for (int band = 0; band < g.boxSide; ++band) {
    std::uint16_t symbols = 0;
    for (int k = band * g.boxSide; k < (band + 1) * g.boxSide; ++k)
      symbols |= OpenBits(s.candidates[g.UnitCell(line, u, k)]);
    inBand[static_cast<std::size_t>(band)] = symbols;
    seen.Add(symbols);
  }
  const std::uint16_t oneBand = seen.Once();
  if (oneBand == 0) return false;
  // The positions of a block that lie on the line, the same in every block the line crosses.
  std::uint32_t onLine = 0;
  for (int p = 0; p < g.unitSize; ++p) {
    const int offset = isRow ? p / g.boxSide : p % g.boxSide;
    if (offset == u % g.boxSide) onLine |= 1u << p;
  }

  for (int index : BitIndexes(oneBand)) {
    int band = 0;
    while (!CandidateSet(inBand[static_cast<std::size_t>(band)]).Contains(index))
      ++band;
    const int block = isRow ? (u / g.boxSide) * g.boxSide + band : band * g.boxSide + u / g.boxSide;
    bool reported = false;
    std::size_t kept = kNotKept;
    for (int p = 0; p < g.unitSize; ++p) {
      if ((onLine >> p) & 1u) continue;
      const int cell = g.UnitCell(Unit::Block, block, p);
      CandidateSet& cands = s.candidates[cell];
      if (!cands.Contains(index)) continue;
      MarkMethod(s);
      if (!reported) {
        LogStep(s, Step::LineBlock(line, u, g.BlockTopLeft(block), index));
        kept = LastKeptStep(s);
        reported = true;
        result = true;
      }
      cands.Remove(index);
      // A strike that leaves more than one candidate has no line of its own: the report
      // carries it.
      if (cands.Count() != 1) NoteRemoval(s, kept, cell, CandidateSet::Single(index));
      if (cands.Count() == 1) {
        LogStep(s, Step::Strike(StepKind::LineBlockStrike, cell, index));
        if (s.hintFound) return true;
        PlaceValue(s, cell);
      }
    }
  }
  return false;
}

}  // namespace

bool LineBlockReduction(SolverState& s) {
  s.currentMethod = Method::LineBlock;
  bool result = false;
  for (Unit line : {Unit::Row, Unit::Column}) {
    for (int u = 0; u < s.Geo().unitSize; ++u) {
      if (ReduceLine(s, line, u, result)) return result;
    }
  }
  return result;
}

}  // namespace vadivu
