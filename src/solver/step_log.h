// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step log: every step of a solve passes LogStep, which adds its points, keeps the count
// of undecided cells and of possible solutions, writes a header and a grid picture whenever
// the method changes, writes the step's line, in hint mode captures the first usable step as
// the hint, and keeps the step when asked to.
#include "solver/solver_state.h"
#include "solver/step.h"
#include "solver/step_kinds.h"

namespace vadivu {

void LogStep(SolverState& s, const Step& step);

// The points and counters of a step.
inline void CountStep(SolverState& s, StepKind kind) {
  s.difficultyScore += StepPoints(kind);
  if (kind == StepKind::SetCell) --s.cellsToGo;
  if (kind == StepKind::Square) s.solutionCount.Double();
}

// What LogStep keeps of a step that nobody reads (no text, no hint search, no kept steps, or a
// trial placement of cell forcing, which is undone): its points and counters, and the method
// as the last logged one.
inline void LogQuietStep(SolverState& s, StepKind kind) {
  CountStep(s, kind);
  s.lastLoggedMethod = s.currentMethod;
}
// Whether LogStep does more with a step than LogQuietStep: builds text, captures a hint or
// keeps the step.
inline bool LogIsRead(const SolverState& s) {
  return s.quietDepth == 0 && (s.options.text || s.options.hintMode || s.options.keepSteps);
}

// The position among the kept Steps of the step just logged, or kNotKept when steps are not
// kept; NoteRemoval adds to that step what was struck after it was logged.
inline constexpr std::size_t kNotKept = static_cast<std::size_t>(-1);
std::size_t LastKeptStep(const SolverState& s);
void NoteRemoval(SolverState& s, std::size_t keptStep, int cell, CandidateSet symbols);

// Appends the digit of CurrentMethod to MethodsUsed unless it already ends with it.
void RecordMethod(SolverState& s);
// Records the current method once per run of steps of the same technique.
void MarkMethod(SolverState& s);

// For its lifetime, logged steps still count (points, counters, method marks) but build no
// text, capture no hint and are not kept: the trial placements of cell forcing, which are
// undone.
class QuietSteps {
 public:
  explicit QuietSteps(SolverState& s) : s_(s) { ++s_.quietDepth; }
  ~QuietSteps() { --s_.quietDepth; }
  QuietSteps(const QuietSteps&) = delete;
  QuietSteps& operator=(const QuietSteps&) = delete;

 private:
  SolverState& s_;
};

}  // namespace vadivu
