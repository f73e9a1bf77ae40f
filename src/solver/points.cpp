// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/points.h"

#include "solver/methods.h"

namespace vadivu {

// Adds position times weight for each character, so a method weighs more the later it stands:
// weights 2 then 5 give 1*2 + 2*5 = 12.
std::int64_t WeightedMethods(std::string_view methodsUsed) {
  std::int64_t total = 0;
  for (std::size_t k = 1; k <= methodsUsed.size(); ++k) {
    const char digit = methodsUsed[k - 1];
    for (const MethodRow& row : Methods()) {
      if (row.digit == digit) total += static_cast<std::int64_t>(k) * row.weight;
    }
  }
  return total;
}

}  // namespace vadivu
