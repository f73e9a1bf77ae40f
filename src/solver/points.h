// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grading's sum over MethodsUsed, from the weights of the method table (solver/methods.h).
// The points of each kind of step are in the table of the kinds (solver/step_kinds.h).
#include <cstdint>
#include <string_view>

namespace vadivu {

// Sum over the characters of MethodsUsed of (1-based position x the method's weight); a
// character that is no method digit weighs nothing.
std::int64_t WeightedMethods(std::string_view methodsUsed);

}  // namespace vadivu
