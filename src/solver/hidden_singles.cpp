#include "solver/hidden_singles.h"

#include <array>

#include "solver/placing.h"
#include "solver/step_log.h"

namespace vadivu {
namespace {

enum class UnitKind { Block, Row, Column };

int UnitCell(const SolverState& s, UnitKind kind, int u, int k) {
  switch (kind) {
    case UnitKind::Block:
      return s.UnitTable[1][u][k];
    case UnitKind::Row:
      return s.UnitTable[0][u][k];
    case UnitKind::Column:
      return s.UnitTable[0][k][u];
  }
  return 0;
}

struct Tally {
  std::array<int, kMaxUnitSize> count{};
  std::array<int, kMaxUnitSize> lastCell{};
};

void TakeTally(const SolverState& s, UnitKind kind, int u, Tally& t) {
  for (int k = 0; k < s.UnitSize; ++k) {
    const int cell = UnitCell(s, kind, u, k);
    const CandidateSet cands = s.Candidates[cell];
    if (cands.Count() == 1) continue;
    for (std::uint16_t b = cands.Bits(); b != 0; b = static_cast<std::uint16_t>(b & (b - 1))) {
      const int index = std::countr_zero(b);
      ++t.count[index];
      t.lastCell[index] = cell;
    }
  }
}

}  // namespace

bool HiddenSingles(SolverState& s) {
  s.CurrentMethod = 2;
  bool result = false;
  Tally tally;  // counts are set back to 0 symbol by symbol as they are looked at

  for (UnitKind kind : {UnitKind::Block, UnitKind::Row, UnitKind::Column}) {
    const char marker = kind == UnitKind::Block ? 'B' : kind == UnitKind::Row ? 'R' : 'C';
    for (int u = 0; u < s.UnitSize; ++u) {
      bool placed = true;
      while (placed) {
        placed = false;
        TakeTally(s, kind, u, tally);
        for (int index = 0; index < s.UnitSize; ++index) {
          if (tally.count[index] == 1) {
            MarkMethod(s);
            const char symbol = s.SymbolChar(index);
            const int cell = tally.lastCell[index];
            std::string blockName;
            if (kind == UnitKind::Block) AppendCellName(s, s.UnitTable[1][u][0], blockName);
            LogStep(s, 2, std::string_view(&marker, 1), cell, std::string_view(&symbol, 1),
                    blockName);
            result = true;
            if (s.HintFound) return result;
            s.Candidates[cell] = CandidateSet::Single(index);
            PlaceValue(s, cell);
            placed = true;
          }
          tally.count[index] = 0;
        }
      }
    }
  }
  return result;
}

}  // namespace vadivu
