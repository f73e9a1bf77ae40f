#include "solver/solver_state.h"

#include <algorithm>

namespace vadivu {
namespace {

// Lists every cell's peers in the order block, row, column, each peer at its first
// appearance: striking a symbol a second time from the same cell changes nothing.
void BuildPeerTable(SolverState& s) {
  s.PeerCount = 0;
  for (int cell = 1; cell <= s.CellCount; ++cell) {
    const int r = s.RowOf(cell);
    const int c = s.ColumnOf(cell);
    const int b = s.BlockOf(cell);
    auto& peers = s.PeerTable[static_cast<std::size_t>(cell)];
    int n = 0;
    auto add = [&](int peer) {
      if (peer == cell) return;
      for (int i = 0; i < n; ++i) {
        if (peers[static_cast<std::size_t>(i)] == peer) return;
      }
      peers[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(peer);
    };
    for (int p = 0; p < s.UnitSize; ++p)
      add(s.UnitTable[1][b][p]);
    for (int k = 0; k < s.UnitSize; ++k)
      add(s.UnitTable[0][r][k]);
    for (int k = 0; k < s.UnitSize; ++k)
      add(s.UnitTable[0][k][c]);
    s.PeerCount = n;  // the same for every cell
  }
}

}  // namespace

void InitGrid(SolverState& s) {
  if (s.GridSize == 0) s.GridSize = 3;
  s.UnitSize = s.GridSize * s.GridSize;
  s.UnitLastIndex = s.UnitSize - 1;
  s.CellCount = s.UnitSize * s.UnitSize;
  s.Symbols = std::string(kAllSymbols.substr(0, static_cast<std::size_t>(s.UnitSize)));

  s.UnitTable = {};
  const auto n = static_cast<std::size_t>(s.CellCount) + 1;
  s.Candidates.assign(n, CandidateSet{});
  s.Givens.assign(n, std::string{});
  s.SavedCandidates.assign(n, CandidateSet{});
  s.PendingSingles.clear();
  s.PendingSingles.reserve(n);

  for (int r = 0; r < s.UnitSize; ++r) {
    for (int c = 0; c < s.UnitSize; ++c)
      s.UnitTable[0][r][c] = r * s.UnitSize + c + 1;
  }
  int block = -1;
  for (int j = 0; j < s.GridSize; ++j) {
    for (int k = 0; k < s.GridSize; ++k) {
      ++block;
      int position = -1;
      for (int m = 0; m < s.GridSize; ++m) {
        for (int f = 0; f < s.GridSize; ++f) {
          ++position;
          s.UnitTable[1][block][position] =
              s.UnitSize * m + f + k * s.GridSize + j * s.UnitSize * s.GridSize + 1;
        }
      }
    }
  }
  BuildPeerTable(s);
  s.HintMode = false;
}

void ClearSolverState(SolverState& s) {
  const CandidateSet all = CandidateSet::Full(s.UnitSize);
  for (int i = 1; i <= s.CellCount; ++i) {
    s.Givens[i].clear();
    s.Candidates[i] = all;
  }
  s.LastMarkedMethod = 0;
  s.MethodsUsed.clear();
  s.DifficultyScore = 0;
  s.StatusText.clear();
  s.HintMode = false;
  s.CellsToGo = s.CellCount;
  s.GridString.assign(static_cast<std::size_t>(s.CellCount), '0');
}

void SetGiven(SolverState& s, int cell, std::string_view text) {
  if (cell < 1 || cell > s.CellCount) return;
  s.Givens[cell].assign(text);
  if (!text.empty() && static_cast<std::size_t>(cell) <= s.GridString.size()) {
    s.GridString[static_cast<std::size_t>(cell - 1)] = text.front();
  }
}

void LoadGivens(SolverState& s, std::string_view puzzle) {
  ClearSolverState(s);
  const int cells = std::min(s.CellCount, static_cast<int>(puzzle.size()));
  for (int cell = 1; cell <= cells; ++cell) {
    const char ch = puzzle[static_cast<std::size_t>(cell - 1)];
    if (ch != '0' && ch != '.') SetGiven(s, cell, std::string_view(&ch, 1));
  }
}

const std::string& GetGridString(const SolverState& s) {
  return s.GridString;
}

void AppendCellName(const SolverState& s, int cell, std::string& out) {
  const int row1 = (cell - 1) / s.UnitSize + 1;
  const int col1 = cell - (row1 - 1) * s.UnitSize;
  out += static_cast<char>(64 + row1);
  if (col1 >= 10) out += static_cast<char>('0' + col1 / 10);
  out += static_cast<char>('0' + col1 % 10);
}

std::string CellName(const SolverState& s, int cell) {
  std::string name;
  AppendCellName(s, cell, name);
  return name;
}

}  // namespace vadivu
