#pragma once
// The step log: one routine writes every line of StatusText, keeps the points of the solve,
// the count of undecided cells and of possible solutions, writes a header and a grid picture
// whenever the method changes, writes the final summary and, in hint mode, captures the first
// usable step as the hint.
#include <string_view>

#include "solver/solver_state.h"

namespace vadivu {

// Message kinds are the method numbers: 0 summary, 1 placing, 2..8 the techniques, 99 guessing.
inline constexpr int kGuessing = 99;

void LogStep(SolverState& s, int kind, std::string_view marker, int cell, std::string_view value,
             std::string_view info1 = {}, std::string_view info2 = {}, std::string_view info3 = {});

// Appends the digit of CurrentMethod to MethodsUsed unless it already ends with it.
void RecordMethod(SolverState& s);
// Records the current method once per run of steps of the same technique.
void MarkMethod(SolverState& s);
// Appends a picture of every cell's candidates to StatusText.
void DumpGrid(SolverState& s);

}  // namespace vadivu
