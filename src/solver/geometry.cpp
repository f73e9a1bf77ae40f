// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/geometry.h"

namespace vadivu {

Geometry::Geometry(int boxSide)
    : boxSide(boxSide),
      unitSize(boxSide * boxSide),
      unitLastIndex(boxSide * boxSide - 1),
      cellCount(boxSide * boxSide * boxSide * boxSide),
      symbols(kAllSymbols.substr(0, static_cast<std::size_t>(boxSide * boxSide))) {
  auto& rows = units_[static_cast<std::size_t>(Unit::Row)];
  auto& columns = units_[static_cast<std::size_t>(Unit::Column)];
  auto& blocks = units_[static_cast<std::size_t>(Unit::Block)];
  for (int r = 0; r < unitSize; ++r) {
    for (int c = 0; c < unitSize; ++c) {
      rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = CellAt(r, c);
      columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = CellAt(r, c);
    }
  }
  // Block b = j x BoxSide + k (block row j, block column k); its position p lies at block
  // row p / BoxSide and block column p % BoxSide.
  for (int b = 0; b < unitSize; ++b) {
    const int j = b / boxSide;
    const int k = b % boxSide;
    for (int p = 0; p < unitSize; ++p) {
      blocks[static_cast<std::size_t>(b)][static_cast<std::size_t>(p)] =
          CellAt(j * boxSide + p / boxSide, k * boxSide + p % boxSide);
    }
  }

  // Peers in the order block, row, column, each at its first appearance: striking a symbol a
  // second time from the same cell changes nothing.
  for (int cell = 1; cell <= cellCount; ++cell) {
    auto& peers = peerTable[static_cast<std::size_t>(cell)];
    int n = 0;
    auto add = [&](int peer) {
      if (peer == cell) return;
      for (int i = 0; i < n; ++i) {
        if (peers[static_cast<std::size_t>(i)] == peer) return;
      }
      peers[static_cast<std::size_t>(n++)] = static_cast<std::uint16_t>(peer);
    };
    for (int p = 0; p < unitSize; ++p)
      add(UnitCell(Unit::Block, BlockOf(cell), p));
    for (int k = 0; k < unitSize; ++k)
      add(UnitCell(Unit::Row, RowOf(cell), k));
    for (int k = 0; k < unitSize; ++k)
      add(UnitCell(Unit::Column, ColumnOf(cell), k));
    peerCount = n;  // the same for every cell

    // Row letter, then the 1-based column number.
    auto& name = names_[static_cast<std::size_t>(cell)];
    const int column = ColumnOf(cell) + 1;
    int length = 0;
    name[static_cast<std::size_t>(length++)] = static_cast<char>('A' + RowOf(cell));
    if (column >= 10)
      name[static_cast<std::size_t>(length++)] = static_cast<char>('0' + column / 10);
    name[static_cast<std::size_t>(length++)] = static_cast<char>('0' + column % 10);
    name[3] = static_cast<char>(length);
  }
}

const Geometry& Geometry::ForBoxSide(int boxSide) {
  static const Geometry nine(3);
  static const Geometry sixteen(4);
  return boxSide == 4 ? sixteen : nine;
}

void Geometry::AppendCellName(int cell, std::string& out) const {
  const auto& name = names_[static_cast<std::size_t>(cell)];
  out.append(name.data(), static_cast<std::size_t>(name[3]));
}

std::string Geometry::CellName(int cell) const {
  std::string name;
  AppendCellName(cell, name);
  return name;
}

const char* UnitName(Unit unit) {
  switch (unit) {
    case Unit::Row:
      return "row";
    case Unit::Column:
      return "column";
    case Unit::Block:
      return "block";
  }
  return "";
}

}  // namespace vadivu
