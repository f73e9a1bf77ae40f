// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/highlights.h"

#include "forms/board.h"

namespace vadivu {

// Works out which cells to mark and how to shade them, reading the board without changing it.
// ClassicHintMarks and FindClashes produce lists of cell numbers; CellShades layers hint marks or
// focus shades, then mistakes, into one shade per cell, a later write replacing an earlier one.
// Clashes reach CellShades only when the caller passes them in as mistakes.
HintMarks ClassicHintMarks(const Geometry& geo, int cell) {
  HintMarks marks;
  if (cell < 1 || cell > geo.cellCount) return marks;
  for (int k = 1; k <= geo.cellCount; ++k) {
    if (k != cell && (geo.RowOf(k) == geo.RowOf(cell) || geo.ColumnOf(k) == geo.ColumnOf(cell)))
      marks.unit.push_back(k);
  }
  marks.cells.push_back(cell);
  return marks;
}

Clashes FindClashes(const Board& board) {
  Clashes clashes;
  const Geometry& geo = board.Geo();
  // Flags instead of a list, so a cell that clashes with several entries is reported once and in
  // cell order.
  std::vector<bool> peer(static_cast<std::size_t>(board.CellCount()) + 1, false);
  for (int k = 1; k <= board.CellCount(); ++k) {
    const int symbol = board.SymbolAt(k);
    // A given is never an entry but can be a peer: a typed 5 clashing with a given 5 puts the
    // typed cell in entries and the given in peers, while two typed 5s land in both lists.
    if (symbol == kNoSymbol || board.IsGiven(k)) continue;
    bool clashing = false;
    const auto& peers = geo.peerTable[static_cast<std::size_t>(k)];
    for (int i = 0; i < geo.peerCount; ++i) {
      const int other = peers[static_cast<std::size_t>(i)];
      if (board.SymbolAt(other) != symbol) continue;
      clashing = true;
      peer[static_cast<std::size_t>(other)] = true;
    }
    if (clashing) clashes.entries.push_back(k);
  }
  for (int k = 1; k <= board.CellCount(); ++k) {
    if (peer[static_cast<std::size_t>(k)]) clashes.peers.push_back(k);
  }
  return clashes;
}

std::vector<CellShade> CellShades(const Board& board, int focusedCell, const HintMarks& hint,
                                  bool focus, const std::vector<int>& mistakes) {
  const int cellCount = board.CellCount();
  const Geometry& geo = board.Geo();
  std::vector<CellShade> shades(static_cast<std::size_t>(cellCount) + 1, CellShade::Plain);
  // Runs last on every return path, so the mistake look covers hint and focus shades alike.
  auto markWrong = [&] {
    for (const std::vector<int>* cells : {&hint.wrong, &mistakes}) {
      for (const int k : *cells) {
        if (board.ValidCell(k)) shades[static_cast<std::size_t>(k)] = CellShade::Mistake;
      }
    }
    return shades;
  };

  if (!hint.IsEmpty()) {
    for (const int k : hint.unit) {
      if (board.ValidCell(k)) shades[static_cast<std::size_t>(k)] = CellShade::HintUnit;
    }
    for (const int k : hint.cells) {
      if (board.ValidCell(k)) shades[static_cast<std::size_t>(k)] = CellShade::HintCell;
    }
    return markWrong();
  }
  if (!focus || !board.ValidCell(focusedCell)) return markWrong();
  const int symbol = board.SymbolAt(focusedCell);
  for (int k = 1; k <= cellCount; ++k) {
    CellShade& shade = shades[static_cast<std::size_t>(k)];
    // Without the kNoSymbol test, focusing an empty cell would shade every empty cell as
    // SameSymbol.
    if (symbol != kNoSymbol && board.SymbolAt(k) == symbol) {
      shade = CellShade::SameSymbol;
    } else if (geo.RowOf(k) == geo.RowOf(focusedCell) ||
               geo.ColumnOf(k) == geo.ColumnOf(focusedCell) ||
               geo.BlockOf(k) == geo.BlockOf(focusedCell)) {
      shade = CellShade::Unit;
    }
  }
  return markWrong();
}

}  // namespace vadivu
