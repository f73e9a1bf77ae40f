// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers shared by the solver tests: a program-less solver, loading puzzle strings the
// way the main window does, and reading the fixture files.
#include <string>
#include <string_view>
#include <vector>

#include "solver/solver_state.h"
#include "support/puzzle_corpus.h"

namespace vadivu::test {

struct SolverFixture {
  explicit SolverFixture(int gridSize = 3) { StartEmptyGrid(solver, gridSize); }
  // ClearSolverState, then SetGiven for every cell that is not "0" or ".".
  void Load(std::string_view puzzle);

  SolverState solver;
};

// True when `grid` is a complete valid grid that keeps every given of `puzzle`.
bool IsValidSolutionOf(std::string_view puzzle, std::string_view grid, int gridSize);

}  // namespace vadivu::test
