// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solution_count.h"

#include <cstdint>
#include <vector>

namespace vadivu {

void SolutionCount::AppendText(std::string& out) const {
  if (doublings_ < 0) {
    out += '0';
    return;
  }
  if (doublings_ < 63) {
    out += std::to_string(std::uint64_t{1} << doublings_);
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
