/*
 * Finds two cells of a row, column or block that hold the same two candidates and strikes both
 * symbols from the unit's other cells. NakedPairs copies the cell numbers of each unit into one
 * buffer, rows first, then columns, then blocks, and ReduceUnit searches it. Strikes and
 * placements change the shared solver state at once, so later units work on the reduced
 * candidates. A captured hint ends the search.
 */
#include <array>
#include <string>

#include "solver/placing.h"
#include "solver/step_log.h"
#include "techniques/techniques.h"

namespace vadivu {
namespace {

// Works through one unit. Returns true when a hint was captured and the technique must stop.
bool ReduceUnit(SolverState& s, const std::array<int, kMaxUnitSize>& unit, char marker,
                int blockTopLeft, bool& result) {
  const int last = s.UnitLastIndex;
  auto at = [&](int position) { return unit[static_cast<std::size_t>(position)]; };
  // `j` stops one short of the last position because its partner `k` comes after it, so no couple
  // is visited twice.
  for (int j = 0; j < last; ++j) {
    // Taken once for j and not refreshed while its partners are worked through.
    const CandidateSet pair = s.Candidates[at(j)];
    if (pair.Count() != 2) continue;
    const int symbols[2] = {pair.First(), pair.Nth(1)};
    for (int k = j + 1; k <= last; ++k) {
      if (s.Candidates[at(k)] != pair) continue;
      bool reported = false;
      for (int l = 0; l <= last; ++l) {
        if (l == j || l == k) continue;
        const int cell = at(l);
        for (int index : symbols) {
          CandidateSet& cands = s.Candidates[cell];
          if (!cands.Contains(index)) continue;
          MarkMethod(s);
          // One report line per pair, written just before its first strike, so a pair that removes
          // nothing leaves no line.
          if (!reported) {
            std::string pairText, first, second, block;
            if (s.LogText) {
              pairText = pair.Text();
              AppendCellName(s, at(j), first);
              AppendCellName(s, at(k), second);
              if (marker == 'B') AppendCellName(s, blockTopLeft, block);
            }
            LogStep(s, 7, std::string_view(&marker, 1), 0, pairText, first, second, block);
            reported = true;
          }
          cands.Remove(index);
          result = true;
          const char symbol = s.SymbolChar(index);
          LogStep(s, 7, "", cell, std::string_view(&symbol, 1));
          // With pair {2, 5}, a cell {2, 5, 7} goes to {5, 7} and then to {7}, and only then is it
          // placed.
          if (cands.Count() == 1) {
            if (s.HintFound) return true;
            PlaceValue(s, cell);
          }
        }
      }
    }
  }
  return false;
}

}  // namespace

bool NakedPairs(SolverState& s) {
  s.CurrentMethod = 7;
  bool result = false;
  std::array<int, kMaxUnitSize> unit{};
  for (int r = 0; r < s.UnitSize; ++r) {
    for (int k = 0; k < s.UnitSize; ++k)
      unit[static_cast<std::size_t>(k)] = s.UnitTable[0][r][k];
    if (ReduceUnit(s, unit, 'R', 0, result)) return true;
  }
  for (int c = 0; c < s.UnitSize; ++c) {
    for (int k = 0; k < s.UnitSize; ++k)
      unit[static_cast<std::size_t>(k)] = s.UnitTable[0][k][c];
    if (ReduceUnit(s, unit, 'C', 0, result)) return true;
  }
  for (int b = 0; b < s.UnitSize; ++b) {
    for (int k = 0; k < s.UnitSize; ++k)
      unit[static_cast<std::size_t>(k)] = s.UnitTable[1][b][k];
    if (ReduceUnit(s, unit, 'B', s.UnitTable[1][b][0], result)) return true;
  }
  return result;
}

}  // namespace vadivu
