// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the stages of a staged hint, one place per kind of step, beside the step log's
// own texts (step_text.cpp).
#include <string>
#include <vector>

#include "solver/geometry.h"
#include "solver/step.h"

namespace vadivu {

// What a step tells in a staged hint, without the symbol.
struct StepStageText {
  std::string where;        // where to look: "There is a hidden single in block 5."
  std::string whereUnit;    // the unit of that stage: "block 5", or empty
  std::string reason;       // why, naming the cells but no symbol, without a full stop
  std::string reasonUnit;   // the unit of the reason stage
  std::vector<int> marked;  // the cells the reason names, before any cell struck or decided
};

// The stage texts of a step that leads a hint: the step that decides a cell (PeerLeftSingle,
// HiddenSingle, Forcing) or the elimination step whose strike decides it or that comes before
// (LineBlock, BlockLine, HiddenSubset, Square, NakedPair). `decided` is the cell the hint
// decides. Any other kind gives empty texts.
StepStageText StageTextOf(const Geometry& g, const Step& step, int decided);

// "row 3", "column 4", "block 5": a unit by its kind and 0-based index, counted from 1 (blocks
// row by row from the top-left one).
std::string UnitLabel(Unit unit, int index);
// "row 3 column 5"
std::string CellPhrase(const Geometry& g, int cell);
// The text with its first letter in upper case.
std::string Capitalised(std::string text);

}  // namespace vadivu
