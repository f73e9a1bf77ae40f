// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_checks.h"

#include <algorithm>

namespace vadivu::cli {
namespace {

// The value stays raw here: every option error is escaped once where it is printed.
std::string Refusal(const std::string& text, const std::string& what) {
  return (text.empty() ? std::string("\"\"") : text) + " is not " + what;
}

}  // namespace

CLI::Validator WholeNumberCheck(std::string what, std::uint64_t min, std::uint64_t max) {
  // CLI11 takes an empty string from the check as acceptance and any other text as the error. The
  // limits and the wording are captured by copy, because the validator is used after this function
  // has returned.
  return CLI::Validator(
      [what, min, max](const std::string& text) -> std::string {
        std::uint64_t value = 0;
        // Without this, an empty value would skip the loop and pass as 0.
        bool fits = !text.empty();
        for (char ch : text) {
          fits = fits && ch >= '0' && ch <= '9';
          if (!fits) break;
          const auto digit = static_cast<std::uint64_t>(ch - '0');
          // Tested before the multiplication: 18446744073709551615 still fits, since
          // 1844674407370955161 is just the limit for digit 5, while a final 6 is refused.
          fits = value <= (UINT64_MAX - digit) / 10;
          value = value * 10 + digit;
        }
        return fits && value >= min && value <= max ? "" : Refusal(text, what);
      },
      "", "whole number");
}

CLI::Validator OneOfCheck(std::string what, std::vector<std::string> words) {
  return CLI::Validator(
      [what, words](const std::string& text) -> std::string {
        return std::find(words.begin(), words.end(), text) != words.end() ? ""
                                                                          : Refusal(text, what);
      },
      "", "one of");
}

}  // namespace vadivu::cli
