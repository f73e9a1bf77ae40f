// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/points.h"

#include <array>

namespace vadivu {
namespace {

// The grading's weight of methods 1 to 8.
constexpr std::array<int, 8> kMethodWeights = {1, 30, 100, 100, 80, 100, 100, 600};

}  // namespace

int MethodWeight(Method method) {
  const int n = MethodNumber(method);
  if (n < 1 || n > static_cast<int>(kMethodWeights.size())) return 0;
  return kMethodWeights[static_cast<std::size_t>(n - 1)];
}

char MethodDigit(Method method) {
  return static_cast<char>('0' + MethodNumber(method));
}

std::int64_t WeightedMethods(std::string_view methodsUsed) {
  std::int64_t total = 0;
  for (std::size_t k = 1; k <= methodsUsed.size(); ++k) {
    const char digit = methodsUsed[k - 1];
    if (digit < '1' || digit > '8') continue;
    total += static_cast<std::int64_t>(k) * MethodWeight(static_cast<Method>(digit - '0'));
  }
  return total;
}

const char* StepKindName(StepKind kind) {
  static constexpr std::array<const char*, kStepKindCount> kNames = {
      "SetCell",         "PeerLeftSingle",  "HiddenSingle", "LineBlock", "LineBlockStrike",
      "BlockLine",       "BlockLineStrike", "HiddenSubset", "Square",    "NakedPair",
      "NakedPairStrike", "Forcing",         "Guess",        "Summary",
  };
  return kNames[static_cast<std::size_t>(kind)];
}

const char* UnitName(Unit unit) {
  switch (unit) {
    case Unit::Row:
      return "row";
    case Unit::Column:
      return "column";
    case Unit::Block:
      return "block";
  }
  return "";
}

}  // namespace vadivu
