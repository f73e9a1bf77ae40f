// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/print_job.h"

namespace vadivu::cli {

std::vector<std::string> PrintHelperArguments(const PrintOptions& options) {
  std::vector<std::string> args = {"vadivu-cli", "print",      "--pdf",
                                   options.pdf,  "--per-page", std::to_string(options.perPage)};
  if (options.levels) args.emplace_back("--levels");
  if (options.seed) {
    args.emplace_back("--seed");
    args.push_back(std::to_string(*options.seed));
  }
  // After "--" every argument is a puzzle, whatever its first character.
  args.emplace_back("--");
  args.insert(args.end(), options.puzzles.begin(), options.puzzles.end());
  return args;
}

}  // namespace vadivu::cli
