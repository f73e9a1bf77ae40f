// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every kind of step described once, in one row: the method that takes it, its name in
// `vadivu-cli solve --steps`, the points it adds to DifficultyScore, the renderer of its line in
// the step log, when it captures the hint, the renderer of its stage texts in a staged hint and
// its part in one. A new kind is one new row; the checks below the table fail the build when a
// kind has no row or the rows are out of order.
#include <array>
#include <cstddef>
#include <string_view>

#include "solver/step.h"

namespace vadivu {

struct Geometry;
struct StepStageText;
struct StepTextContext;

// The line renderers (solver/step_text.cpp): each appends its kind's message.
namespace step_text {
void SetCell(const StepTextContext& c);
void LeftOnly(const StepTextContext& c);  // "Removing X from [name] leaves only Y"
void HiddenSingle(const StepTextContext& c);
void LineBlock(const StepTextContext& c);
void BlockLine(const StepTextContext& c);
void Strike(const StepTextContext& c);  // "removing X from [name] leaves ..."
void HiddenSubset(const StepTextContext& c);
void Square(const StepTextContext& c);
void NakedPair(const StepTextContext& c);
void Forcing(const StepTextContext& c);
void Guess(const StepTextContext& c);
void Summary(const StepTextContext& c);
}  // namespace step_text

// The stage renderers (solver/stage_text.cpp) of the kinds that lead a staged hint.
namespace stage_text {
StepStageText NakedSingle(const Geometry& g, const Step& step, int decided);
StepStageText HiddenSingle(const Geometry& g, const Step& step, int decided);
StepStageText LineBlock(const Geometry& g, const Step& step, int decided);
StepStageText BlockLine(const Geometry& g, const Step& step, int decided);
StepStageText HiddenSubset(const Geometry& g, const Step& step, int decided);
StepStageText Square(const Geometry& g, const Step& step, int decided);
StepStageText NakedPair(const Geometry& g, const Step& step, int decided);
StepStageText Forcing(const Geometry& g, const Step& step, int decided);
}  // namespace stage_text

// When a step of the kind captures the hint in hint mode.
enum class HintWhen {
  Never,
  Always,
  NoGiven,            // its cell has no given
  NoGivenLeftSingle,  // its cell has no given and one candidate left
};

// What the hint says of a capturing step: "<Opening><row> column <column> could only be <symbol>".
struct HintCapture {
  HintWhen when = HintWhen::Never;
  const char* opening = "";
  bool symbolOfStep = false;  // the step's symbol; otherwise the cell's (first) candidate
};

// The part of a kind in a staged hint: the elimination steps on the way to a decided cell are
// told first, and a strike is told by the elimination step logged before it.
enum class StageRole { Other, Elimination, Strike };

struct StepKindRow {
  StepKind kind;
  vadivu::Method method;
  const char* name;   // in the steps of vadivu-cli solve --steps
  const char* title;  // as a player reads it in a list of steps: "Hidden single"
  int points;         // added to DifficultyScore
  void (*text)(const StepTextContext&);
  HintCapture hint;
  StepStageText (*stage)(const Geometry&, const Step&, int);  // nullptr: no stage texts
  StageRole role;
};

inline constexpr HintCapture kNoHint{};
inline constexpr HintCapture kRowHint{HintWhen::NoGiven, "Row ", false};

// One row per kind, in StepKind order.
inline constexpr auto kStepKinds = std::to_array<StepKindRow>({
    {StepKind::SetCell, Method::Placing, "SetCell", "Placement", 0, step_text::SetCell, kNoHint,
     stage_text::NakedSingle, StageRole::Other},
    {StepKind::PeerLeftSingle, Method::Placing, "PeerLeftSingle", "Naked single", 1,
     step_text::LeftOnly, kRowHint, stage_text::NakedSingle, StageRole::Other},
    {StepKind::HiddenSingle,
     Method::HiddenSingles,
     "HiddenSingle",
     "Hidden single",
     30,
     step_text::HiddenSingle,
     {HintWhen::NoGiven, "Row ", true},
     stage_text::HiddenSingle,
     StageRole::Other},
    {StepKind::LineBlock, Method::LineBlock, "LineBlock", "Line\u2013block reduction", 100,
     step_text::LineBlock, kNoHint, stage_text::LineBlock, StageRole::Elimination},
    {StepKind::LineBlockStrike, Method::LineBlock, "LineBlockStrike", "Line\u2013block reduction",
     0, step_text::LeftOnly, kRowHint, nullptr, StageRole::Strike},
    // 100 as a block-line step, 100 more as its report.
    {StepKind::BlockLine, Method::BlockLine, "BlockLine", "Block\u2013line reduction", 200,
     step_text::BlockLine, kNoHint, stage_text::BlockLine, StageRole::Elimination},
    {StepKind::BlockLineStrike,
     Method::BlockLine,
     "BlockLineStrike",
     "Block\u2013line reduction",
     100,
     step_text::Strike,
     {HintWhen::NoGivenLeftSingle, "Row ", false},
     nullptr,
     StageRole::Strike},
    {StepKind::HiddenSubset, Method::HiddenSubsets, "HiddenSubset", "Hidden subset", 80,
     step_text::HiddenSubset, kNoHint, stage_text::HiddenSubset, StageRole::Elimination},
    {StepKind::Square, Method::Square, "Square", "Square resolution", 50, step_text::Square,
     kNoHint, stage_text::Square, StageRole::Elimination},
    {StepKind::NakedPair, Method::NakedPairs, "NakedPair", "Naked pair", 50, step_text::NakedPair,
     kNoHint, stage_text::NakedPair, StageRole::Elimination},
    {StepKind::NakedPairStrike,
     Method::NakedPairs,
     "NakedPairStrike",
     "Naked pair",
     0,
     step_text::Strike,
     {HintWhen::NoGivenLeftSingle, "By ruling out possibilities, row ", false},
     nullptr,
     StageRole::Strike},
    {StepKind::Forcing,
     Method::CellForcing,
     "Forcing",
     "Forcing by trial placement",
     200,
     step_text::Forcing,
     {HintWhen::Always, "By making certain assumptions in a field it seems that row ", true},
     stage_text::Forcing,
     StageRole::Other},
    {StepKind::Guess, Method::Guess, "Guess", "Guess", 0, step_text::Guess, kNoHint, nullptr,
     StageRole::Other},
    {StepKind::Summary, Method::None, "Summary", "Summary", 0, step_text::Summary, kNoHint, nullptr,
     StageRole::Other},
});

namespace step_kinds_detail {
constexpr bool EveryKindHasItsRow() {
  for (std::size_t i = 0; i < kStepKinds.size(); ++i) {
    const StepKindRow& row = kStepKinds[i];
    if (static_cast<std::size_t>(row.kind) != i || row.name == nullptr || row.title == nullptr)
      return false;
  }
  return true;
}
}  // namespace step_kinds_detail
static_assert(kStepKinds.size() == kStepKindCount, "one row per step kind");
static_assert(step_kinds_detail::EveryKindHasItsRow(), "row i describes step kind i");

constexpr const StepKindRow& KindRow(StepKind kind) {
  return kStepKinds[static_cast<std::size_t>(kind)];
}

// Points the step log adds to DifficultyScore for one step of this kind.
constexpr int StepPoints(StepKind kind) {
  return KindRow(kind).points;
}
// The kind's name as written in the steps of vadivu-cli solve --steps: "SetCell", ...
constexpr const char* StepKindName(StepKind kind) {
  return KindRow(kind).name;
}
// The title of the kind named `name` ("HiddenSingle" gives "Hidden single"); any other name,
// such as an advanced technique's ("X-Wing"), is its own title.
constexpr std::string_view StepKindTitle(std::string_view name) {
  for (const StepKindRow& row : kStepKinds) {
    if (name == row.name) return row.title;
  }
  return name;
}

// ---------------------------------------------------------------- the constructors of Step

namespace step_kinds_detail {
inline Step Of(StepKind kind, int cell = 0, int symbol = -1) {
  Step step;
  step.method = KindRow(kind).method;
  step.kind = kind;
  if (cell != 0) step.AddCell(cell);
  step.symbol = symbol;
  return step;
}
inline Step InUnit(Step step, Unit unit, int unitIndex) {
  step.hasUnit = true;
  step.unit = unit;
  step.unitIndex = unitIndex;
  return step;
}
}  // namespace step_kinds_detail

inline Step Step::SetCell(int cell, int symbol) {
  return step_kinds_detail::Of(StepKind::SetCell, cell, symbol);
}
inline Step Step::PeerLeftSingle(vadivu::Unit unit, int unitIndex, int peer, CandidateSet placed) {
  Step step = step_kinds_detail::InUnit(
      step_kinds_detail::Of(StepKind::PeerLeftSingle, peer, placed.First()), unit, unitIndex);
  step.removed[0] = placed;
  return step;
}
inline Step Step::HiddenSingle(vadivu::Unit unit, int unitIndex, int cell, int symbol,
                               CandidateSet removed) {
  Step step = step_kinds_detail::InUnit(step_kinds_detail::Of(StepKind::HiddenSingle, cell, symbol),
                                        unit, unitIndex);
  step.removed[0] = removed;
  return step;
}
inline Step Step::LineBlock(vadivu::Unit line, int lineIndex, int blockTopLeft, int symbol) {
  return step_kinds_detail::InUnit(step_kinds_detail::Of(StepKind::LineBlock, blockTopLeft, symbol),
                                   line, lineIndex);
}
inline Step Step::BlockLine(vadivu::Unit line, int lineIndex, int blockTopLeft, int symbol) {
  return step_kinds_detail::InUnit(step_kinds_detail::Of(StepKind::BlockLine, blockTopLeft, symbol),
                                   line, lineIndex);
}
inline Step Step::HiddenSubset(vadivu::Unit unit, int unitIndex, CandidateSet subset) {
  Step step =
      step_kinds_detail::InUnit(step_kinds_detail::Of(StepKind::HiddenSubset), unit, unitIndex);
  step.symbols = subset;
  return step;
}
inline Step Step::Square(int topLeft, int bottomRight, CandidateSet pair) {
  Step step = step_kinds_detail::Of(StepKind::Square, topLeft, pair.First());
  step.removed[0] = CandidateSet::Single(pair.Nth(1));
  step.AddCell(bottomRight);
  step.symbols = pair;
  return step;
}
inline Step Step::NakedPair(vadivu::Unit unit, int unitIndex, int first, int second,
                            CandidateSet pair) {
  Step step =
      step_kinds_detail::InUnit(step_kinds_detail::Of(StepKind::NakedPair, first), unit, unitIndex);
  step.AddCell(second);
  step.symbols = pair;
  return step;
}
inline Step Step::Strike(StepKind kind, int cell, int symbol) {
  Step step = step_kinds_detail::Of(kind, cell, symbol);
  step.removed[0] = CandidateSet::Single(symbol);
  return step;
}
inline Step Step::Forcing(int cell, int trialCell, CandidateSet tried, CandidateSet value,
                          CandidateSet removed) {
  Step step = step_kinds_detail::Of(StepKind::Forcing, cell, value.First());
  step.symbols = tried;
  step.removed[0] = removed;
  step.trialCell = trialCell;
  return step;
}
inline Step Step::Guess(int cell, int symbol, CandidateSet removed) {
  Step step = step_kinds_detail::Of(StepKind::Guess, cell, symbol);
  step.removed[0] = removed;
  return step;
}
inline Step Step::Summary() {
  return step_kinds_detail::Of(StepKind::Summary);
}

}  // namespace vadivu
