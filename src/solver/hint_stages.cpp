// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint_stages.h"

#include <algorithm>
#include <span>

#include "solver/stage_text.h"
#include "solver/step_kinds.h"

namespace vadivu {
namespace {

// The elimination steps that lead to a decided cell, walked before the deciding step.
bool IsElimination(StepKind kind) {
  return KindRow(kind).role == StageRole::Elimination;
}

// The strikes that decide a cell on behalf of the elimination step logged before them.
bool IsStrike(StepKind kind) {
  return KindRow(kind).role == StageRole::Strike;
}

void AddCell(std::vector<int>& cells, int cell) {
  if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

// Every candidate that the steps strike, in the order they strike them.
std::vector<CellSymbols> AllStruck(std::span<const LoggedStep> steps) {
  std::vector<CellSymbols> struck;
  for (const LoggedStep& logged : steps)
    struck.insert(struck.end(), logged.removed.begin(), logged.removed.end());
  return struck;
}

// Two stages of an elimination step on the way: where, then the cells it strikes from, its
// own strikes and those of the strike steps logged after it.
void WalkElimination(const Geometry& g, std::span<const LoggedStep> stepAndStrikes,
                     StagedHint& out) {
  const StepStageText text = StageTextOf(g, stepAndStrikes.front().step, 0);
  std::vector<int> cells = text.marked;
  std::vector<int> struck;
  for (const LoggedStep& logged : stepAndStrikes) {
    for (const CellSymbols& removed : logged.removed) {
      AddCell(cells, removed.cell);
      AddCell(struck, removed.cell);
    }
  }
  std::string reason = Capitalised(text.reason);
  // A subset or square strikes from the cells its reason names already.
  const bool namesOthers = std::any_of(struck.begin(), struck.end(), [&](int cell) {
    return std::find(text.marked.begin(), text.marked.end(), cell) == text.marked.end();
  });
  if (namesOthers) {
    reason += ": it removes candidates from ";
    for (std::size_t i = 0; i < struck.size(); ++i) {
      if (i > 0) reason += i + 1 == struck.size() ? " and " : ", ";
      reason += CellPhrase(g, struck[i]);
    }
  }
  out.stages.push_back({text.where, text.whereUnit, {}});
  out.stages.push_back({reason + ".", text.reasonUnit, cells});
  out.struck.emplace_back();
  out.struck.push_back(AllStruck(stepAndStrikes));
}

}  // namespace

std::optional<StagedHint> FindHintStages(SolverState& s) {
  std::vector<LoggedStep> steps;
  const std::optional<Hint> hint = FindHint(s, &steps);
  if (!hint || steps.empty()) return std::nullopt;
  const Geometry& g = s.Geo();

  // The step that captured the hint is the last one kept; a strike is told by the elimination
  // step it belongs to, the last one before it.
  const std::size_t deciding = steps.size() - 1;
  std::size_t lead = deciding;
  if (IsStrike(steps[deciding].step.kind)) {
    while (lead > 0 && !IsElimination(steps[lead].step.kind))
      --lead;
  }

  StagedHint staged;
  staged.hint = *hint;
  for (std::size_t i = 0; i < lead; ++i) {
    const Method method = steps[i].step.method;
    if (!IsElimination(steps[i].step.kind) || method < Method::LineBlock ||
        method > Method::CellForcing) {
      continue;
    }
    std::size_t end = i + 1;
    while (end < lead && IsStrike(steps[end].step.kind))
      ++end;
    WalkElimination(g, std::span<const LoggedStep>(steps).subspan(i, end - i), staged);
  }

  const StepStageText text = StageTextOf(g, steps[lead].step, hint->cell);
  std::string reason = Capitalised(text.reason);
  std::vector<int> cells = text.marked;
  if (lead != deciding)
    reason += ": " + CellPhrase(g, hint->cell) + " is left with one possibility";
  AddCell(cells, hint->cell);
  staged.stages.push_back({text.where, text.whereUnit, {}});
  staged.stages.push_back({reason + ".", text.reasonUnit, cells});
  staged.stages.push_back({hint->sentence, text.whereUnit, {hint->cell}});
  staged.struck.emplace_back();
  staged.struck.push_back(lead == deciding
                              ? std::vector<CellSymbols>{}
                              : AllStruck(std::span<const LoggedStep>(steps).subspan(lead)));
  staged.struck.emplace_back();
  return staged;
}

}  // namespace vadivu
