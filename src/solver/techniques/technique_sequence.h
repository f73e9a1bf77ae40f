// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The techniques of methods 2 to 8 in the order the driver tries them. Adding a technique is
// one new file and one entry in this sequence.
#include <span>

#include "solver/solver_state.h"

namespace vadivu {

// A technique returns true when it changed the grid (or captured a hint).
using Technique = bool (*)(SolverState&);

std::span<const Technique> TechniqueSequence();

}  // namespace vadivu
