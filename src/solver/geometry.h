// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grid geometry of one grid size: its sizes, the symbols, the cells of every row, column
// and block, and every cell's peers. It never changes, so one instance per grid size is shared
// by every solve of that size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "solver/candidate_set.h"

namespace vadivu {

inline constexpr int kMaxUnitSize = 16;
inline constexpr int kMaxCellCount = kMaxUnitSize * kMaxUnitSize;
// A cell's peers: the other cells of its block, then of its row and of its column outside
// the block (15 + 12 + 12 on a 16 x 16 grid).
inline constexpr int kMaxPeerCount = 3 * (kMaxUnitSize - 1) - 2 * (4 - 1);

// The three kinds of unit; each holds UnitSize cells.
enum class Unit { Row, Column, Block };
// "row", "column", "block"
const char* UnitName(Unit unit);

// The box side (3 or 4) of a grid of `gridSide` x `gridSide` cells: 4 for 16, 3 for 9.
constexpr int BoxSideOfGridSide(int gridSide) {
  return gridSide == 16 ? 4 : 3;
}
// The box side of a puzzle string of `cellCount` cells: 4 for 256, 3 for 81.
constexpr int BoxSideOfCellCount(std::size_t cellCount) {
  return cellCount == 256 ? 4 : 3;
}
// The box side of a puzzle string of any length: 4 for 256 cells, 3 for 81, 0 for no grid.
constexpr int BoxSideOfPuzzleLength(std::size_t length) {
  return length == 256 ? 4 : length == 81 ? 3 : 0;
}

// 0-based row and column of a cell.
struct RowColumn {
  int row = 0;
  int column = 0;
  friend bool operator==(const RowColumn&, const RowColumn&) = default;
};

struct Geometry {
  int boxSide = 0;        // the side of a block: 3 (9 x 9 grid) or 4 (16 x 16 grid)
  int unitSize = 0;       // cells of a row, column or block; number of symbols
  int unitLastIndex = 0;  // UnitSize - 1
  int cellCount = 0;      // 81 or 256
  std::string symbols;    // "123456789" or "123456789ABCDEFG"
  // The PeerCount peers of each cell, each once, in the order placing strikes them: block
  // positions first, then the row, then the column, skipping cells met before.
  int peerCount = 0;
  std::array<std::array<std::uint16_t, kMaxPeerCount>, kMaxCellCount + 1> peerTable{};

  // The cell (numbered from 1) at `position` of unit `index` of a kind: rows and columns
  // from left to right and top down, blocks and their positions row by row.
  int UnitCell(Unit unit, int index, int position) const {
    return units_[static_cast<std::size_t>(unit)][static_cast<std::size_t>(index)]
                 [static_cast<std::size_t>(position)];
  }
  // The top-left cell of a block, which names the block in the step log.
  int BlockTopLeft(int block) const { return UnitCell(Unit::Block, block, 0); }

  int RowOf(int cell) const { return (cell - 1) / unitSize; }
  int ColumnOf(int cell) const { return (cell - 1) % unitSize; }
  RowColumn PlaceOf(int cell) const { return {RowOf(cell), ColumnOf(cell)}; }
  int BlockOf(int cell) const {
    return (RowOf(cell) / boxSide) * boxSide + ColumnOf(cell) / boxSide;
  }
  int CellAt(int row, int column) const { return row * unitSize + column + 1; }
  char SymbolChar(int index) const { return kAllSymbols[static_cast<std::size_t>(index)]; }
  int SymbolIndexOf(char ch) const { return SymbolIndex(ch, unitSize); }

  // Row letter followed by the 1-based column number: "C5", "P16" (cell 1 to CellCount).
  std::string CellName(int cell) const;
  void AppendCellName(int cell, std::string& out) const;

  // The geometry of a box side (3 or 4; 0 is taken as 3), built once.
  static const Geometry& ForBoxSide(int boxSide);

 private:
  explicit Geometry(int boxSide);
  std::array<std::array<std::array<int, kMaxUnitSize>, kMaxUnitSize>, 3> units_{};
  // The name of every cell, spelled once: up to three characters, then its length.
  std::array<std::array<char, 4>, kMaxCellCount + 1> names_{};
};

}  // namespace vadivu
