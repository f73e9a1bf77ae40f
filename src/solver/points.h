#pragma once
// The points table: what each kind of step adds to DifficultyScore while solving, and the
// weight the grading gives each method of MethodsUsed. Solving and grading both read it here.
#include <cstdint>
#include <string_view>

#include "solver/step.h"

namespace vadivu {

// Points the step log adds to DifficultyScore for one step of this kind.
int StepPoints(StepKind kind);

// Weight of a method in the grading; placing weighs 1, guessing (never recorded) nothing.
int MethodWeight(Method method);

// The character MethodsUsed records for a method: its number as a digit ("1" to "8").
char MethodDigit(Method method);

// Sum over the characters of MethodsUsed of (1-based position x the method's weight); a
// character that is no method digit weighs nothing.
std::int64_t WeightedMethods(std::string_view methodsUsed);

}  // namespace vadivu
