// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One step of a solve as a record: which method took it, what kind of step it is, the unit
// it speaks of, the cells and symbols, and the candidates it struck. The step log turns it
// into points, text and a captured hint.
#include <array>

#include "solver/candidate_set.h"
#include "solver/geometry.h"

namespace vadivu {

// The methods of the solver. None is the final summary (no method at work).
enum class Method {
  None = 0,
  Placing = 1,
  HiddenSingles,
  LineBlock,
  BlockLine,
  HiddenSubsets,
  Square,
  NakedPairs,
  CellForcing,
  Guess = 99
};

constexpr int MethodNumber(Method m) {
  return static_cast<int>(m);
}

// Every kind of line the step log writes.
enum class StepKind {
  SetCell,          // placing: the cell is set and its symbol struck from its peers
  PeerLeftSingle,   // placing: a peer is left with one candidate
  HiddenSingle,     // a symbol with one possible cell in a unit
  LineBlock,        // a symbol of a line confined to one block
  LineBlockStrike,  // a block cell outside the line left with one candidate
  BlockLine,        // a symbol of a block confined to one line
  BlockLineStrike,  // a line cell outside the block loses the symbol
  HiddenSubset,     // symbols confined to as many cells of a unit
  Square,           // four corners holding the same two candidates
  NakedPair,        // two cells of a unit holding the same two candidates
  NakedPairStrike,  // another cell of the unit loses one of them
  Forcing,          // every trial of a cell decides another cell alike
  Guess,            // a guessed symbol
  Summary,          // the end of the solve
};

inline constexpr int kStepKindCount = static_cast<int>(StepKind::Summary) + 1;

struct Step {
  vadivu::Method method = vadivu::Method::None;
  StepKind kind = StepKind::Summary;
  // The unit the step speaks of (HasUnit), with its index.
  bool hasUnit = false;
  vadivu::Unit unit = vadivu::Unit::Row;
  int unitIndex = 0;
  // The cells of the step, the one it names first at index 0: the cell set or struck; the
  // block's top-left cell for LineBlock and BlockLine; the pair, subset or square corners.
  std::array<int, 4> cells{};
  int cellCount = 0;
  // The symbol placed, struck or guessed (index in Symbols), or -1.
  int symbol = -1;
  // The symbols of a pair or subset, or the symbols tried by forcing.
  CandidateSet symbols;
  // What the step struck from each of Cells (same positions).
  std::array<CandidateSet, 4> removed{};
  // Forcing: the cell whose trials forced the symbol.
  int trialCell = 0;

  // One constructor per kind; each sets the method of its kind (defined with the table of the
  // kinds, solver/step_kinds.h).

  // Placing sets `cell` to `symbol`.
  static inline Step SetCell(int cell, int symbol);
  // Placing left `peer` (of the placed cell's `unit`) with one candidate by striking `placed`.
  static inline Step PeerLeftSingle(vadivu::Unit unit, int unitIndex, int peer,
                                    CandidateSet placed);
  // `symbol` can only go in `cell` of the unit; `removed` are the cell's other candidates.
  static inline Step HiddenSingle(vadivu::Unit unit, int unitIndex, int cell, int symbol,
                                  CandidateSet removed);
  // `symbol` of a row or column lies in the block of `blockTopLeft` only.
  static inline Step LineBlock(vadivu::Unit line, int lineIndex, int blockTopLeft, int symbol);
  // `symbol` of the block of `blockTopLeft` lies in one row or column only.
  static inline Step BlockLine(vadivu::Unit line, int lineIndex, int blockTopLeft, int symbol);
  // `subset` fills as many cells of the unit; the cells follow with AddCell.
  static inline Step HiddenSubset(vadivu::Unit unit, int unitIndex, CandidateSet subset);
  // The square from `topLeft` to `bottomRight`, whose corners hold `pair`; topLeft keeps the
  // first symbol of the pair.
  static inline Step Square(int topLeft, int bottomRight, CandidateSet pair);
  // `first` and `second` of the unit hold `pair` alone.
  static inline Step NakedPair(vadivu::Unit unit, int unitIndex, int first, int second,
                               CandidateSet pair);
  // A step of `kind` (LineBlockStrike, BlockLineStrike, NakedPairStrike) strikes `symbol` from
  // `cell`.
  static inline Step Strike(StepKind kind, int cell, int symbol);
  // Every trial of the `tried` candidates of `trialCell` leaves `cell` as `value`; `removed` are
  // the cell's other candidates.
  static inline Step Forcing(int cell, int trialCell, CandidateSet tried, CandidateSet value,
                             CandidateSet removed);
  // `symbol` is guessed for `cell`; `removed` are the cell's other candidates.
  static inline Step Guess(int cell, int symbol, CandidateSet removed);
  static inline Step Summary();

  // Adds a cell of the step and what the step struck from it.
  void AddCell(int cell, CandidateSet struck = {}) {
    cells[static_cast<std::size_t>(cellCount)] = cell;
    removed[static_cast<std::size_t>(cellCount)] = struck;
    ++cellCount;
  }
};

}  // namespace vadivu
