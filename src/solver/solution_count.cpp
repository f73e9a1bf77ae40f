// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solution_count.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <vector>

namespace vadivu {

// Writes the power of two held as an exponent in decimal, with 64-bit arithmetic while it fits and
// digit by digit beyond that.
void SolutionCount::AppendText(std::string& out) const {
  if (doublings_ < 0) {
    out += '0';
    return;
  }
  if (doublings_ < 63) {
    // Twenty characters hold any 64-bit unsigned value, so to_chars cannot run out of room.
    char digits[20];
    const std::to_chars_result end =
        std::to_chars(std::begin(digits), std::end(digits), std::uint64_t{1} << doublings_);
    out.append(std::begin(digits), end.ptr);
    return;
  }
  // Decimal digits, least significant first, doubled doublings_ times.
  std::vector<int> digits{1};
  for (int d = 0; d < doublings_; ++d) {
    int carry = 0;
    for (int& digit : digits) {
      int v = digit * 2 + carry;
      digit = v % 10;
      carry = v / 10;
    }
    // The carry is at most 1 (9 * 2 + 1 = 19). Doubling 64, held as {4, 6}, leaves {8, 2} and
    // appends 1: 128.
    if (carry != 0) digits.push_back(carry);
  }
  for (auto it = digits.rbegin(); it != digits.rend(); ++it)
    out += static_cast<char>('0' + *it);
}

std::string SolutionCount::Text() const {
  std::string s;
  AppendText(s);
  return s;
}

}  // namespace vadivu
