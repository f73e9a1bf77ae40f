#include "solver/hidden_singles.h"

#include <array>
#include <bit>
#include <cstdint>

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

// The symbols that exactly one undecided cell of a unit can hold, with that cell for each,
// taken before any of them is placed.
struct Tally {
  std::uint16_t lone = 0;
  std::array<int, kMaxUnitSize> cell{};
};

void TakeTally(const SolverState& s, UnitKind kind, int u, Tally& t) {
  std::uint16_t once = 0;
  std::uint16_t more = 0;
  for (int k = 0; k < s.UnitSize; ++k) {
    const CandidateSet cands = s.Candidates[UnitCell(s, kind, u, k)];
    if (cands.IsSingle()) continue;
    more = static_cast<std::uint16_t>(more | (once & cands.Bits()));
    once = static_cast<std::uint16_t>(once | cands.Bits());
  }
  t.lone = static_cast<std::uint16_t>(once & ~more);
  if (t.lone == 0) return;
  for (int k = 0; k < s.UnitSize; ++k) {
    const int cell = UnitCell(s, kind, u, k);
    const CandidateSet cands = s.Candidates[cell];
    if (cands.IsSingle()) continue;
    for (std::uint16_t b = cands.Bits() & t.lone; b != 0;
         b = static_cast<std::uint16_t>(b & (b - 1)))
      t.cell[static_cast<std::size_t>(std::countr_zero(b))] = cell;
  }
}

}  // namespace

bool HiddenSingles(SolverState& s) {
  s.CurrentMethod = 2;
  bool result = false;
  Tally tally;

  for (UnitKind kind : {UnitKind::Block, UnitKind::Row, UnitKind::Column}) {
    const char marker = kind == UnitKind::Block ? 'B' : kind == UnitKind::Row ? 'R' : 'C';
    for (int u = 0; u < s.UnitSize; ++u) {
      bool placed = true;
      while (placed) {
        placed = false;
        TakeTally(s, kind, u, tally);
        // In symbol order, each from the tally taken before the first of them was placed.
        for (std::uint16_t b = tally.lone; b != 0; b = static_cast<std::uint16_t>(b & (b - 1))) {
          const int index = std::countr_zero(b);
          MarkMethod(s);
          const char symbol = s.SymbolChar(index);
          const int cell = tally.cell[static_cast<std::size_t>(index)];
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
      }
    }
  }
  return result;
}

}  // namespace vadivu
