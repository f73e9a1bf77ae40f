// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "solver/candidate_set.h"

namespace vadivu {
namespace {

TEST(CountBits, EverySixteenBitValue) {
  // The counter is wider than 16 bits: a std::uint16_t would wrap from 0xFFFF to 0 and the loop
  // would not end.
  for (unsigned v = 0; v <= 0xFFFFu; ++v) {
    int expected = 0;
    for (unsigned b = v; b != 0; b >>= 1)
      expected += static_cast<int>(b & 1u);
    ASSERT_EQ(CountBits(static_cast<std::uint16_t>(v)), expected) << "value " << v;
  }
  static_assert(CandidateSet::Full(16).Count() == 16);
}

}  // namespace
}  // namespace vadivu
