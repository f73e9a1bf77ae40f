// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solver's state as the JSON keys of vadivu-cli.
#include <nlohmann/json.hpp>
#include <string>

#include "solver/solver_state.h"

namespace vadivu::cli {

// The decided cells as a puzzle string, "0" elsewhere.
std::string DecidedGrid(const SolverState& s);
// Appends the JSON object of a solve, on one line without its end, to `out`: result,
// StatusText, MethodsUsed, DifficultyScore, SolutionCount, GuessUsed, CellsToGo, grid,
// Candidates and the counter's `solutions`, then with `steps` the kept steps. The object is
// written as nlohmann::json would dump it (keys sorted, the same escapes), without building
// one: a batch writes hundreds of megabytes of step logs.
void AppendSolveResultJson(std::string& out, const SolverState& s, bool result, int solutions,
                           bool steps);
// The kept steps of the last solve: method, kind, unit, cells, symbol, removed, text.
nlohmann::json StepsJson(const SolverState& s);

}  // namespace vadivu::cli
