#pragma once
// The solver's state: the grid geometry, one candidate set per cell, the givens, and the
// bookkeeping that the step log, the solve driver, the hint search and the grading read.
// One instance per program object; every solver routine is a free function taking it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solver/candidate_set.h"
#include "solver/solution_count.h"
#include "ui/window_system.h"

namespace vadivu {

inline constexpr int kMaxUnitSize = 16;
inline constexpr int kMaxCellCount = kMaxUnitSize * kMaxUnitSize;
// A cell's peers: the other cells of its block, then of its row and of its column outside
// the block (15 + 12 + 12 on a 16 x 16 grid).
inline constexpr int kMaxPeerCount = 3 * (kMaxUnitSize - 1) - 2 * (4 - 1);

struct SolverState {
  explicit SolverState(WindowSystem& windows) : Windows(&windows) {}

  WindowSystem* Windows;

  // Geometry, written by InitGrid.
  int GridSize = 0;       // 3 (9 x 9) or 4 (16 x 16)
  int UnitSize = 0;       // cells of a row, column or block; number of symbols
  int UnitLastIndex = 0;  // UnitSize - 1
  int CellCount = 0;      // 81 or 256
  std::string Symbols;    // "123456789" or "123456789ABCDEFG"
  // UnitTable[0][r][c]: cell of row r, column c (a column c is read as [0][*][c]);
  // UnitTable[1][b][p]: cell at position p of block b. Cells are numbered from 1.
  std::array<std::array<std::array<int, kMaxUnitSize>, kMaxUnitSize>, 2> UnitTable{};
  // PeerTable[cell]: the PeerCount peers of the cell, each once, in the order placing strikes
  // them: block positions first, then the row, then the column, skipping cells met before.
  int PeerCount = 0;
  std::array<std::array<std::uint16_t, kMaxPeerCount>, kMaxCellCount + 1> PeerTable{};

  // Per-cell arrays, indices 0..CellCount (index 0 unused).
  std::vector<CandidateSet> Candidates;
  std::vector<std::string> Givens;
  std::vector<CandidateSet> SavedCandidates;
  // Cells just reduced to one candidate that still have to be placed; the top is the back.
  std::vector<int> PendingSingles;

  std::string GridString;  // the givens as a puzzle string

  // Bookkeeping of a solve.
  int CurrentMethod = 0;
  int LastMarkedMethod = 0;
  std::string MethodsUsed;
  std::int64_t DifficultyScore = 0;
  int LastLoggedMethod = 0;
  int CellsToGo = 0;
  vadivu::SolutionCount SolutionCount;
  bool GuessUsed = false;
  std::string StatusText;
  std::string SavedStatusText;
  std::int64_t SavedScore = 0;
  int SavedCellsToGo = 0;
  vadivu::SolutionCount SavedSolutionCount;
  bool HintMode = false;
  bool HintFound = false;
  std::string HintText;
  std::array<int, 2> HintCell{0, 0};  // 1-based row, column
  std::string HintSymbol;

  // Option read by the solver: may the driver guess when no technique applies.
  bool UseGuessing = false;

  // Whether the step log's text is built. Bookkeeping (points, counters, method marks, hint
  // capture) happens either way; only the text of StatusText is skipped when nobody reads it.
  bool LogText = true;
  // While set, the step log captures no hint (trial placements of cell forcing).
  bool HintCaptureSuspended = false;

  // Helpers on the geometry.
  int RowOf(int cell) const { return (cell - 1) / UnitSize; }
  int ColumnOf(int cell) const { return (cell - 1) % UnitSize; }
  int BlockOf(int cell) const {
    return (RowOf(cell) / GridSize) * GridSize + ColumnOf(cell) / GridSize;
  }
  int CellAt(int row, int column) const { return row * UnitSize + column + 1; }
  char SymbolChar(int index) const { return kAllSymbols[static_cast<std::size_t>(index)]; }
  int SymbolIndexOf(char ch) const { return SymbolIndex(ch, UnitSize); }
};

void InitGrid(SolverState& s);
void ClearSolverState(SolverState& s);
void SetGiven(SolverState& s, int cell, std::string_view text);
// ClearSolverState, then SetGiven for every cell of a puzzle string (one character per cell in
// cell order) that is not empty ("0" or ".").
void LoadGivens(SolverState& s, std::string_view puzzle);
const std::string& GetGridString(const SolverState& s);

// Row letter followed by the 1-based column number: "C5", "P16".
std::string CellName(const SolverState& s, int cell);
void AppendCellName(const SolverState& s, int cell, std::string& out);

}  // namespace vadivu
