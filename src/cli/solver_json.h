#pragma once
// The solver's state as the JSON keys of vadivu-cli.
#include <nlohmann/json.hpp>

#include "solver/solver_state.h"

namespace vadivu::cli {

// The decided cells as a puzzle string, "0" elsewhere.
std::string DecidedGrid(const SolverState& s);
nlohmann::json SolveResultJson(const SolverState& s, bool result);
// The kept steps of the last solve: method, kind, unit, cells, symbol, removed, text.
nlohmann::json StepsJson(const SolverState& s);

}  // namespace vadivu::cli
