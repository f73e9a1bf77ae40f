// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every method of the solver described once, in one row: the character MethodsUsed records for
// it, the weight the grading gives it, and for methods 2 to 8 the technique the solve driver
// runs, in the order it tries them. The table lives beside the techniques
// (technique_sequence.cpp), where a check fails the build when the rows are out of order.
#include <span>

#include "solver/solver_state.h"
#include "solver/step.h"

namespace vadivu {

// A technique returns true when it changed the grid (or captured a hint).
using Technique = bool (*)(SolverState&);

struct MethodRow {
  vadivu::Method method;
  char digit;     // recorded in MethodsUsed: "1" to "8"
  int weight;     // in the grading's sum over MethodsUsed
  Technique run;  // nullptr for placing
};

// Methods 1 to 8, in method order.
std::span<const MethodRow> Methods();
// The row of a method, or nullptr for None and Guess, which are no methods of MethodsUsed.
const MethodRow* MethodRowOf(Method method);

// The techniques of methods 2 to 8 in the order the driver tries them.
std::span<const Technique> TechniqueSequence();

// Weight of a method in the grading; placing weighs 1, guessing (never recorded) nothing.
int MethodWeight(Method method);
// The character MethodsUsed records for a method: its number as a digit ("1" to "8").
char MethodDigit(Method method);

}  // namespace vadivu
