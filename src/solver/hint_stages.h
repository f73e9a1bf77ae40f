// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Staged hints: the next hint told a little at a time. The first stage names the kind of step
// and the unit to look at (no cell, no symbol), the next marks the cell or cells, the last
// gives the symbol with the whole explanation, the hint sentence of FindHint. Before the
// deciding step, the elimination steps of the hint search that lead to it (line-block,
// block-line, hidden subsets, squares, naked pairs) are walked, two stages each.
#include <optional>
#include <string>
#include <vector>

#include "solver/hints.h"
#include "solver/solver_state.h"

namespace vadivu {

struct HintStage {
  std::string text;        // one sentence (or two), ending with a full stop
  std::string unit;        // the unit to shade: "row 3", "column 4", "block 5"; empty for none
  std::vector<int> cells;  // the cells to mark (1 to CellCount), in the order the text names them
  friend bool operator==(const HintStage&, const HintStage&) = default;
};

struct StagedHint {
  std::vector<HintStage> stages;  // at least three
  // Beside each stage, the candidates that the step it tells strikes, by cell (empty for most
  // stages): the stage that names the cells of an elimination carries its strikes, so a player
  // who keeps notes can have them struck too.
  std::vector<std::vector<CellSymbols>> struck;
  vadivu::Hint hint;  // the deciding step, as FindHint gives it
};

// Runs the hint search of FindHint on the loaded puzzle and tells its hint in stages.
std::optional<StagedHint> FindHintStages(SolverState& s);

}  // namespace vadivu
