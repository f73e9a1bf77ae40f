// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/solver_fixture.h"

namespace vadivu::test {

void SolverFixture::Load(std::string_view puzzle) {
  LoadGivens(solver, puzzle);
}

bool IsValidSolutionOf(std::string_view puzzle, std::string_view grid, int gridSize) {
  const int unit = gridSize * gridSize;
  if (static_cast<int>(grid.size()) != unit * unit || puzzle.size() != grid.size()) return false;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    // Turning away unknown symbols here keeps the shifts below from getting a negative count.
    if (SymbolIndex(grid[i], unit) < 0) return false;
    if (puzzle[i] != '0' && puzzle[i] != '.' && puzzle[i] != grid[i]) return false;
  }
  for (int u = 0; u < unit; ++u) {
    unsigned row = 0, column = 0, block = 0;
    for (int k = 0; k < unit; ++k) {
      // Cell k of block u, both counted row by row: with gridSize 3, u = 4 and k = 5 give br = 3 +
      // 1 = 4 and bc = 3 + 2 = 5.
      const int br = (u / gridSize) * gridSize + k / gridSize;
      const int bc = (u % gridSize) * gridSize + k % gridSize;
      row |= 1u << SymbolIndex(grid[static_cast<std::size_t>(u * unit + k)], unit);
      column |= 1u << SymbolIndex(grid[static_cast<std::size_t>(k * unit + u)], unit);
      block |= 1u << SymbolIndex(grid[static_cast<std::size_t>(br * unit + bc)], unit);
    }
    // With unit 9 this is 511. Nine cells can set nine bits only when no symbol repeats.
    const unsigned full = (1u << unit) - 1;
    if (row != full || column != full || block != full) return false;
  }
  return true;
}

}  // namespace vadivu::test
