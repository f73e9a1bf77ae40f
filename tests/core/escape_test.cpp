// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/escape.h"

#include <gtest/gtest.h>

namespace vadivu {
namespace {

TEST(EscapeControlBytes, SpellsOutWhatWouldActOnATerminal) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text 123 ~!", "plain text 123 ~!"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {"a\tb\r\nc", "a\\tb\\r\\nc"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7f", "del\\x7F"},
      {"back\\slash", "back\\\\slash"},
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // valid UTF-8 passes
      {"\xc2\x9b"
       "2J",
       "\\xC2\\x9B2J"},                     // a C1 control in UTF-8
      {"bad \xff\xc3", "bad \\xFF\\xC3"},   // invalid and cut short
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xc0\xaf", "\\xC0\\xAF"},           // an overlong form
  };
  for (const auto& c : cases)
    EXPECT_EQ(EscapeControlBytes(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace vadivu
