// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of the step log: one line (or, for the summary, a few lines) per step, exactly as
// the step log writes it, and the picture of the grid.
#include <cstdint>
#include <string>

#include "solver/solver_state.h"
#include "solver/step.h"

namespace vadivu {

// Decimal text without leading blanks or zeros.
void AppendInt(std::string& out, std::int64_t v);

// The message of a step, without its line end, for the grid as it is now (a step's cell is
// spelled with its candidates after the step's removal).
void AppendStepText(const SolverState& s, const Step& step, std::string& out);

// The method header: CRLF + "Solving using method " + n (or "Solving using guessing") + CRLF.
void AppendHeader(const SolverState& s, const Step& step, std::string& out);

// A picture of every cell's candidates, the column numbers above and the row letters beside.
void DumpGrid(const SolverState& s, std::string& out);

}  // namespace vadivu
