// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture puzzle files, a fresh empty grid, and loading a puzzle string into a solver the
// way the Solve button does. Header-only so that the benchmarks, which are built without the
// tests, share it.
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "solver/solver_state.h"

namespace vadivu::test {

// The puzzles of a fixture file, one per line (81 or 256 characters; other lines are skipped).
inline std::vector<std::string> ReadPuzzleFile(const std::string& name) {
  std::ifstream in(std::string(VADIVU_FIXTURES_DIR) + "/" + name);
  std::vector<std::string> puzzles;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
      line.pop_back();
    if (line.size() == 81 || line.size() == 256) puzzles.push_back(line);
  }
  return puzzles;
}

// An empty grid of that size (3: 9 x 9, 4: 16 x 16): every cell open for every symbol, empty log.
inline void StartEmptyGrid(SolverState& s, int gridSize) {
  InitGrid(s, gridSize);
  ClearSolverState(s);
}

// Sets the grid size from the puzzle's length, then LoadGivens.
inline void LoadPuzzle(SolverState& s, std::string_view puzzle) {
  const int boxSide = BoxSideOfCellCount(puzzle.size());
  if (s.Geo().boxSide != boxSide || s.candidates.empty()) InitGrid(s, boxSide);
  LoadGivens(s, puzzle);
}

}  // namespace vadivu::test
