// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint search: the solver runs silently in hint mode and stops at the first step that
// decides a cell without a given.
#include <optional>
#include <string>
#include <vector>

#include "solver/solver_state.h"

namespace vadivu {

struct Hint {
  int cell = 0;          // 1 to CellCount
  char symbol = 0;       // the symbol that goes there
  std::string sentence;  // why: "Row 3 column 5 could only be 7"
};

// Runs the solver silently in hint mode on the loaded puzzle (never guessing) and returns the
// hint it captured, if any. Afterwards the step log is empty, so "Show status" has nothing to
// show until the next solve.
std::optional<Hint> FindHint(SolverState& s);
// The same search, handing over the steps it took, the capturing step last when there is a
// hint (their texts are empty).
std::optional<Hint> FindHint(SolverState& s, std::vector<LoggedStep>* steps);

// The cell number written with three digits, followed by the symbol: "0237".
std::string HintCode(const Hint& hint);

}  // namespace vadivu
