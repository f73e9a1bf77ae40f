#include <array>
#include <bit>

#include "solver/placing.h"
#include "solver/step_log.h"
#include "techniques/techniques.h"

namespace vadivu {
namespace {

// Strikes the symbol from the undecided cells of one grid row (or column) outside `block`,
// after one report line for the block. Returns true when a hint was captured.
bool StrikeAlongLine(SolverState& s, int block, Unit line, int lineIndex, int index, bool& result) {
  const Geometry& g = s.Geo();
  const bool isRow = line == Unit::Row;
  const int blockBand = isRow ? block % g.BoxSide : block / g.BoxSide;
  bool reported = false;
  for (int k = 0; k < g.UnitSize; ++k) {
    if (k / g.BoxSide == blockBand) continue;
    const int cell = g.UnitCell(line, lineIndex, k);
    CandidateSet& cands = s.Candidates[cell];
    if (cands.Count() <= 1 || !cands.Contains(index)) continue;
    MarkMethod(s);
    if (!reported) {
      Step report;
      report.Method = Method::BlockLine;
      report.Kind = StepKind::BlockLine;
      report.HasUnit = true;
      report.Unit = line;
      report.UnitIndex = lineIndex;
      report.Cells[0] = g.BlockTopLeft(block);
      report.CellCount = 1;
      report.Symbol = index;
      LogStep(s, report);
      reported = true;
      result = true;
    }
    cands.Remove(index);
    Step strike;
    strike.Method = Method::BlockLine;
    strike.Kind = StepKind::BlockLineStrike;
    strike.Cells[0] = cell;
    strike.CellCount = 1;
    strike.Symbol = index;
    strike.Removed[0] = CandidateSet::Single(index);
    LogStep(s, strike);
    if (cands.Count() == 1) {
      if (s.HintFound) return true;
      PlaceValue(s, cell);
    }
  }
  return false;
}

}  // namespace

bool BlockLineReduction(SolverState& s) {
  const Geometry& g = s.Geo();
  s.CurrentMethod = Method::BlockLine;
  bool result = false;
  for (int b = 0; b < g.UnitSize; ++b) {
    // Rows and columns (as bits) in which each symbol is a candidate among the block's
    // undecided cells; built once for the block and not refreshed while it is worked on.
    std::array<std::uint16_t, kMaxUnitSize> rows{};
    std::array<std::uint16_t, kMaxUnitSize> columns{};
    for (int p = 0; p < g.UnitSize; ++p) {
      const int cell = g.UnitCell(Unit::Block, b, p);
      const CandidateSet cands = s.Candidates[cell];
      if (cands.Count() <= 1) continue;
      const auto rowBit = static_cast<std::uint16_t>(1u << g.RowOf(cell));
      const auto columnBit = static_cast<std::uint16_t>(1u << g.ColumnOf(cell));
      for (std::uint16_t m = cands.Bits(); m != 0; m = static_cast<std::uint16_t>(m & (m - 1))) {
        const auto index = static_cast<std::size_t>(std::countr_zero(m));
        rows[index] |= rowBit;
        columns[index] |= columnBit;
      }
    }
    for (int index = 0; index < g.UnitSize; ++index) {
      const std::uint16_t r = rows[static_cast<std::size_t>(index)];
      if (!CandidateSet(r).IsSingle()) continue;  // exactly one row
      if (StrikeAlongLine(s, b, Unit::Row, std::countr_zero(r), index, result)) return result;
    }
    for (int index = 0; index < g.UnitSize; ++index) {
      const std::uint16_t c = columns[static_cast<std::size_t>(index)];
      if (!CandidateSet(c).IsSingle()) continue;  // exactly one column
      if (StrikeAlongLine(s, b, Unit::Column, std::countr_zero(c), index, result)) return result;
    }
  }
  return result;
}

}  // namespace vadivu
