// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the book writes puzzles down: the section of a level for the grid size, and the stored
// letters H.. of the symbols with "x" for an empty cell.
#include <string>
#include <string_view>

#include "core/levels.h"
#include "solver/solver_state.h"

namespace vadivu {

// The book's section of a level for the current grid size: "3Easy" ... "4Hardest".
std::string BookSection(const SolverState& s, Level level);

// Replaces every symbol by its stored letter (H..W) and every "0" by "x"; returns the result.
std::string& EncodePuzzle(const SolverState& s, std::string& puzzle);

// True when the value is CellCount characters, each "x" or the stored letter of a symbol of
// the current grid size. Only such values are handed out from the book.
bool IsEncodedPuzzle(const SolverState& s, std::string_view value);

}  // namespace vadivu
