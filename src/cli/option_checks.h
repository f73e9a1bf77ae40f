// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of option values whose refusals a person understands: "<value> is not <what>", the
// value shown as given (control bytes escaped, "" when empty). CLI11 puts the option's name in
// front: "--count: 0 is not a number of puzzles (a whole number from 1 up)".
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace vadivu::cli {

// A whole number (digits only) from min to max.
CLI::Validator WholeNumberCheck(std::string what, std::uint64_t min, std::uint64_t max);
// One of the given words, exactly.
CLI::Validator OneOfCheck(std::string what, std::vector<std::string> words);

}  // namespace vadivu::cli
