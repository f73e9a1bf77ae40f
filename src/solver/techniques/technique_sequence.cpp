// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "solver/hidden_singles.h"
#include "solver/methods.h"
#include "solver/techniques/techniques.h"

namespace vadivu {
namespace {

// One row per method 1 to 8. Adding a technique is one new file and one row here.
constexpr auto kMethods = std::to_array<MethodRow>({
    {Method::Placing, '1', 1, nullptr},
    {Method::HiddenSingles, '2', 30, HiddenSingles},
    {Method::LineBlock, '3', 100, LineBlockReduction},
    {Method::BlockLine, '4', 100, BlockLineReduction},
    {Method::HiddenSubsets, '5', 80, HiddenSubsets},
    {Method::Square, '6', 100, SquareResolution},
    {Method::NakedPairs, '7', 100, NakedPairs},
    {Method::CellForcing, '8', 600, CellForcing},
});

// Checked at compile time because MethodRowOf finds a row by position alone: a row out of place
// would hand out another method's weight and digit. Method::Square, number 6, must sit at index 5
// with digit '6'.
constexpr bool RowsInMethodOrder() {
  for (std::size_t i = 0; i < kMethods.size(); ++i) {
    const MethodRow& row = kMethods[i];
    const auto number = static_cast<std::size_t>(MethodNumber(row.method));
    if (number != i + 1 || row.digit != static_cast<char>('0' + number)) return false;
  }
  return true;
}
// The order check looks only at rows that exist, so a table lacking its last row would pass it;
// the size check catches that.
static_assert(kMethods.size() == static_cast<std::size_t>(MethodNumber(Method::CellForcing)),
              "one row per method");
static_assert(RowsInMethodOrder(), "row i describes method i + 1");

// The techniques of the rows, in row order.
constexpr auto kSequence = [] {
  std::array<Technique, kMethods.size() - 1> sequence{};
  // Starts at 1 because the Placing row has no function to run; HiddenSingles, at index 1, lands
  // in slot 0.
  for (std::size_t i = 1; i < kMethods.size(); ++i)
    sequence[i - 1] = kMethods[i].run;
  return sequence;
}();

}  // namespace

std::span<const MethodRow> Methods() {
  return kMethods;
}

const MethodRow* MethodRowOf(Method method) {
  const int n = MethodNumber(method);
  // Tested before the cast, since a number of 0 would become a huge index.
  if (n < 1 || n > static_cast<int>(kMethods.size())) return nullptr;
  return &kMethods[static_cast<std::size_t>(n - 1)];
}

std::span<const Technique> TechniqueSequence() {
  return kSequence;
}

int MethodWeight(Method method) {
  const MethodRow* row = MethodRowOf(method);
  return row != nullptr ? row->weight : 0;
}

char MethodDigit(Method method) {
  const MethodRow* row = MethodRowOf(method);
  // A method without a row still gets a character: number 0 gives '0'.
  return row != nullptr ? row->digit : static_cast<char>('0' + MethodNumber(method));
}

}  // namespace vadivu
