// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "solver/placing.h"
#include "solver/step_log.h"
#include "solver/techniques/techniques.h"

namespace vadivu {
namespace {

// Strikes the symbol from the undecided cells of one grid row (or column) outside `block`,
// after one report line for the block. Returns true when a hint was captured.
bool StrikeAlongLine(SolverState& s, int block, Unit line, int lineIndex, int index, bool& result) {
  const Geometry& g = s.Geo();
  const bool isRow = line == Unit::Row;
  const int blockBand = isRow ? block % g.boxSide : block / g.boxSide;
  bool reported = false;
  for (int k = 0; k < g.unitSize; ++k) {
    if (k / g.boxSide == blockBand) continue;
    const int cell = g.UnitCell(line, lineIndex, k);
    CandidateSet& cands = s.candidates[cell];
    if (cands.Count() <= 1 || !cands.Contains(index)) continue;
    MarkMethod(s);
    if (!reported) {
      LogStep(s, Step::BlockLine(line, lineIndex, g.BlockTopLeft(block), index));
      reported = true;
      result = true;
    }
    cands.Remove(index);
    LogStep(s, Step::Strike(StepKind::BlockLineStrike, cell, index));
    if (cands.Count() == 1) {
      if (s.hintFound) return true;
      PlaceValue(s, cell);
    }
  }
  return false;
}

// For each symbol, in symbol order, that lies in exactly one of the block's lines (of `line`'s
// kind; `inLine` holds the symbols of each, the first line being `firstLine` of the grid),
// strikes it along that line outside the block. Returns true when a hint was captured.
bool StrikeAlongLines(SolverState& s, int block, Unit line,
                      const std::array<std::uint16_t, 4>& inLine, int firstLine, bool& result) {
  const int lines = s.Geo().boxSide;
  SeenOnce<std::uint16_t> seen;
  for (int l = 0; l < lines; ++l)
    seen.Add(inLine[static_cast<std::size_t>(l)]);
  for (int index : BitIndexes(seen.Once())) {
    int l = 0;
    while (!CandidateSet(inLine[static_cast<std::size_t>(l)]).Contains(index))
      ++l;
    if (StrikeAlongLine(s, block, line, firstLine + l, index, result)) return true;
  }
  return false;
}

}  // namespace

bool BlockLineReduction(SolverState& s) {
  const Geometry& g = s.Geo();
  s.currentMethod = Method::BlockLine;
  bool result = false;
  for (int b = 0; b < g.unitSize; ++b) {
    // The symbols of the block's undecided cells in each of its rows and columns, and those
    // that lie in exactly one row (column); built once for the block and not refreshed while
    // it is worked on.
    std::array<std::uint16_t, 4> inRow{};
    std::array<std::uint16_t, 4> inColumn{};
    for (int r = 0, p = 0; r < g.boxSide; ++r) {
      for (int c = 0; c < g.boxSide; ++c, ++p) {
        const std::uint16_t open = OpenBits(s.candidates[g.UnitCell(Unit::Block, b, p)]);
        inRow[static_cast<std::size_t>(r)] |= open;
        inColumn[static_cast<std::size_t>(c)] |= open;
      }
    }
    const int topRow = (b / g.boxSide) * g.boxSide;
    const int leftColumn = (b % g.boxSide) * g.boxSide;
    if (StrikeAlongLines(s, b, Unit::Row, inRow, topRow, result)) return result;
    if (StrikeAlongLines(s, b, Unit::Column, inColumn, leftColumn, result)) return result;
  }
  return result;
}

}  // namespace vadivu
