// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks on puzzle strings used by the creation tests.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace vadivu::test {

// True when no row, column or block holds a symbol twice ("0" cells are ignored) and every
// character is "0" or a symbol of the grid size.
inline bool HasNoConflicts(std::string_view grid, int gridSize) {
  const int unit = gridSize * gridSize;
  if (grid.size() != static_cast<std::size_t>(unit * unit)) return false;
  const std::string_view symbols = std::string_view("123456789ABCDEFG").substr(0, unit);
  for (int u = 0; u < unit; ++u) {
    std::set<char> row, column, block;
    for (int k = 0; k < unit; ++k) {
      const int blockRow = (u / gridSize) * gridSize + k / gridSize;
      const int blockColumn = (u % gridSize) * gridSize + k % gridSize;
      const char cells[3] = {grid[static_cast<std::size_t>(u * unit + k)],
                             grid[static_cast<std::size_t>(k * unit + u)],
                             grid[static_cast<std::size_t>(blockRow * unit + blockColumn)]};
      std::set<char>* seen[3] = {&row, &column, &block};
      for (int i = 0; i < 3; ++i) {
        if (cells[i] == '0') continue;
        if (symbols.find(cells[i]) == std::string_view::npos) return false;
        if (!seen[i]->insert(cells[i]).second) return false;
      }
    }
  }
  return true;
}

inline bool IsSolvedGrid(std::string_view grid, int gridSize) {
  return HasNoConflicts(grid, gridSize) && grid.find('0') == std::string_view::npos;
}

inline std::size_t CountEmpty(std::string_view grid) {
  return static_cast<std::size_t>(std::count(grid.begin(), grid.end(), '0'));
}

}  // namespace vadivu::test
