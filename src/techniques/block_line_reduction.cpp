#include <array>
#include <bit>
#include <string>

#include "solver/placing.h"
#include "solver/step_log.h"
#include "techniques/techniques.h"

namespace vadivu {
namespace {

// Strikes the symbol from the undecided cells of one grid row (or column) outside `block`,
// after one report line for the block. Returns true when a hint was captured.
bool StrikeAlongLine(SolverState& s, int block, bool isRow, int line, int index, bool& result) {
  const char marker = isRow ? 'R' : 'C';
  const char symbol = s.SymbolChar(index);
  const int blockBand = isRow ? block % s.GridSize : block / s.GridSize;
  bool reported = false;
  for (int k = 0; k < s.UnitSize; ++k) {
    if (k / s.GridSize == blockBand) continue;
    const int cell = isRow ? s.CellAt(line, k) : s.CellAt(k, line);
    CandidateSet& cands = s.Candidates[cell];
    if (cands.Count() <= 1 || !cands.Contains(index)) continue;
    MarkMethod(s);
    if (!reported) {
      std::string lineName;
      if (isRow) {
        lineName = static_cast<char>('A' + line);
      } else {
        lineName = std::to_string(line + 1);
      }
      LogStep(s, 4, std::string_view(&marker, 1), s.UnitTable[1][block][0],
              std::string_view(&symbol, 1), lineName);
      reported = true;
      result = true;
    }
    cands.Remove(index);
    LogStep(s, 4, "", cell, std::string_view(&symbol, 1));
    if (cands.Count() == 1) {
      if (s.HintFound) return true;
      PlaceValue(s, cell);
    }
  }
  return false;
}

}  // namespace

bool BlockLineReduction(SolverState& s) {
  s.CurrentMethod = 4;
  bool result = false;
  for (int b = 0; b < s.UnitSize; ++b) {
    // Rows and columns (as bits) in which each symbol is a candidate among the block's
    // undecided cells; built once for the block and not refreshed while it is worked on.
    std::array<std::uint16_t, kMaxUnitSize> rows{};
    std::array<std::uint16_t, kMaxUnitSize> columns{};
    for (int p = 0; p < s.UnitSize; ++p) {
      const int cell = s.UnitTable[1][b][p];
      const CandidateSet cands = s.Candidates[cell];
      if (cands.Count() <= 1) continue;
      const auto rowBit = static_cast<std::uint16_t>(1u << s.RowOf(cell));
      const auto columnBit = static_cast<std::uint16_t>(1u << s.ColumnOf(cell));
      for (std::uint16_t m = cands.Bits(); m != 0; m = static_cast<std::uint16_t>(m & (m - 1))) {
        const auto index = static_cast<std::size_t>(std::countr_zero(m));
        rows[index] |= rowBit;
        columns[index] |= columnBit;
      }
    }
    for (int index = 0; index < s.UnitSize; ++index) {
      const std::uint16_t r = rows[static_cast<std::size_t>(index)];
      if (!CandidateSet(r).IsSingle()) continue;  // exactly one row
      if (StrikeAlongLine(s, b, true, std::countr_zero(r), index, result)) return result;
    }
    for (int index = 0; index < s.UnitSize; ++index) {
      const std::uint16_t c = columns[static_cast<std::size_t>(index)];
      if (!CandidateSet(c).IsSingle()) continue;  // exactly one column
      if (StrikeAlongLine(s, b, false, std::countr_zero(c), index, result)) return result;
    }
  }
  return result;
}

}  // namespace vadivu
