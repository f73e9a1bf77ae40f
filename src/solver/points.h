// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The points table: what each kind of step adds to DifficultyScore while solving, and the
// weight the grading gives each method of MethodsUsed. Solving and grading both read it here.
#include <array>
#include <cstdint>
#include <string_view>

#include "solver/step.h"

namespace vadivu {

namespace points_detail {

struct KindPoints {
  StepKind Kind;
  int Points;
};

// One row per kind of step, in StepKind order.
inline constexpr std::array<KindPoints, kStepKindCount> kStepPoints = {{
    {StepKind::SetCell, 0},
    {StepKind::PeerLeftSingle, 1},
    {StepKind::HiddenSingle, 30},
    {StepKind::LineBlock, 100},
    {StepKind::LineBlockStrike, 0},
    {StepKind::BlockLine, 200},  // 100 as a block-line step, 100 more as its report
    {StepKind::BlockLineStrike, 100},
    {StepKind::HiddenSubset, 80},
    {StepKind::Square, 50},
    {StepKind::NakedPair, 50},
    {StepKind::NakedPairStrike, 0},
    {StepKind::Forcing, 200},
    {StepKind::Guess, 0},
    {StepKind::Summary, 0},
}};

constexpr bool RowsInKindOrder() {
  for (std::size_t i = 0; i < kStepPoints.size(); ++i) {
    if (static_cast<std::size_t>(kStepPoints[i].Kind) != i) return false;
  }
  return true;
}
static_assert(RowsInKindOrder());

}  // namespace points_detail

// Points the step log adds to DifficultyScore for one step of this kind.
inline int StepPoints(StepKind kind) {
  return points_detail::kStepPoints[static_cast<std::size_t>(kind)].Points;
}

// Weight of a method in the grading; placing weighs 1, guessing (never recorded) nothing.
int MethodWeight(Method method);

// The character MethodsUsed records for a method: its number as a digit ("1" to "8").
char MethodDigit(Method method);

// Sum over the characters of MethodsUsed of (1-based position x the method's weight); a
// character that is no method digit weighs nothing.
std::int64_t WeightedMethods(std::string_view methodsUsed);

}  // namespace vadivu
