// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The staged hint that carries on where the classic methods stall. The classic staged hint
// (FindHintStages) comes first; when it has nothing, the classic methods are run to where they
// stall and the easiest advanced step is told in three stages: where to look (the pattern's
// units shaded, no cell named), the pattern's cells and the candidates that make it, and what
// it places or removes and why, in one sentence.
//
// For a hint panel: call FindTutorHint on a SolverState with the grid loaded (LoadGivens of the
// player's grid, its size set by InitGrid). Show stages one by one (unit to shade, cells to
// mark); struck, beside each stage, holds the candidates a stage's step strikes. Applying the
// hint: a classic one places hint; an advanced one (advanced set) places advanced->placements
// ("Put it in place") or strikes advanced->eliminations from the notes as one undo step
// ("Remove them"). advanced->cells and ->pattern are the cells and candidates to mark.
#include <optional>
#include <vector>

#include "logic/logic_step.h"
#include "logic/techniques.h"
#include "solver/hint_stages.h"

namespace vadivu {

struct TutorHint {
  std::vector<HintStage> stages;
  std::vector<std::vector<CellSymbols>> struck;  // beside each stage, as in StagedHint
  std::optional<vadivu::Hint> hint;              // the classic hint, when it is one
  std::optional<LogicStep> advanced;             // the advanced step, when it is one
};

// The classic staged hint, else the next advanced step in stages; nothing when neither applies.
std::optional<TutorHint> FindTutorHint(SolverState& s, const FindOptions& options);

// The three stages of an advanced step.
std::vector<HintStage> AdvancedStages(const Geometry& g, const LogicStep& step);

}  // namespace vadivu
