#include <array>
#include <bit>
#include <string>

#include "solver/placing.h"
#include "solver/step_log.h"
#include "techniques/techniques.h"

namespace vadivu {
namespace {

enum class Line { Row, Column };

// Works through one row or column: a symbol whose undecided cells in the line all lie in one
// block is struck from that block's cells outside the line. Returns true when a hint was
// captured and the technique must stop at once.
bool ReduceLine(SolverState& s, Line line, int u, bool& result) {
  const bool isRow = line == Line::Row;
  // Bands (block columns for a row, block rows for a column) per symbol, as bits. Built once
  // for the line and not refreshed after removals or placements.
  std::array<std::uint16_t, kMaxUnitSize> bands{};
  for (int k = 0; k < s.UnitSize; ++k) {
    const int cell = isRow ? s.UnitTable[0][u][k] : s.UnitTable[0][k][u];
    const CandidateSet cands = s.Candidates[cell];
    if (cands.Count() <= 1) continue;
    const auto band = static_cast<std::uint16_t>(1u << (k / s.GridSize));
    for (std::uint16_t b = cands.Bits(); b != 0; b = static_cast<std::uint16_t>(b & (b - 1))) {
      bands[static_cast<std::size_t>(std::countr_zero(b))] |= band;
    }
  }

  const char marker = isRow ? 'R' : 'C';
  for (int index = 0; index < s.UnitSize; ++index) {
    const std::uint16_t symbolBands = bands[static_cast<std::size_t>(index)];
    if (!CandidateSet(symbolBands).IsSingle()) continue;  // exactly one band
    const int band = std::countr_zero(symbolBands);
    const int block =
        isRow ? (u / s.GridSize) * s.GridSize + band : band * s.GridSize + u / s.GridSize;
    const char symbol = s.SymbolChar(index);
    bool reported = false;
    for (int p = 0; p < s.UnitSize; ++p) {
      const int cell = s.UnitTable[1][block][p];
      const bool inLine =
          isRow ? (cell - 1) / s.UnitSize == u : (cell - 1) % s.GridSize == u % s.GridSize;
      if (inLine) continue;
      CandidateSet& cands = s.Candidates[cell];
      if (!cands.Contains(index)) continue;
      MarkMethod(s);
      if (!reported) {
        std::string lineName;
        if (isRow) {
          lineName = static_cast<char>('A' + u);
        } else {
          lineName = std::to_string(u + 1);
        }
        LogStep(s, 3, std::string_view(&marker, 1), s.UnitTable[1][block][0],
                std::string_view(&symbol, 1), lineName);
        reported = true;
        result = true;
      }
      cands.Remove(index);
      if (cands.Count() == 1) {
        LogStep(s, 3, "", cell, std::string_view(&symbol, 1));
        if (s.HintFound) return true;
        PlaceValue(s, cell);
      }
    }
  }
  return false;
}

}  // namespace

bool LineBlockReduction(SolverState& s) {
  s.CurrentMethod = 3;
  bool result = false;
  for (Line line : {Line::Row, Line::Column}) {
    for (int u = 0; u < s.UnitSize; ++u) {
      if (ReduceLine(s, line, u, result)) return result;
    }
  }
  return result;
}

}  // namespace vadivu
