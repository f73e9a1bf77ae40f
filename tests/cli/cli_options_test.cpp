// SPDX-License-Identifier: GPL-3.0-or-later
// The messages of vadivu-cli for options and commands it cannot take: one line a person
// understands, exit code 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_cli.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using test::RunCli;

// Each case is one run with one thing wrong, and a message is pinned to the letter, so rewording
// it or adding a command to the list means changing the text here too.
TEST(CliOptions, RefusalsSayWhatIsWrong) {
  // A puzzle hint accepts elsewhere in these tests, so the refusal has to come from the option or
  // command beside it.
  const std::string easy = test::kEasyPuzzle;
  const struct {
    std::vector<std::string> args;
    // Without the program's name in front and the line end, which the comparison below adds.
    // Values are quoted as typed, except that an empty one appears as "" and an escape byte as the
    // four visible characters \x1B.
    std::string message;
  } cases[] = {
      {{"generate", "--level", "1", "--count", "0"},
       "--count: 0 is not a number of puzzles (a whole number from 1 up); see vadivu-cli "
       "generate --help"},
      {{"generate", "--level", "1", "--count", "-3"},
       "--count: -3 is not a number of puzzles (a whole number from 1 up); see vadivu-cli "
       "generate --help"},
      {{"grade", "--seed", "", easy},
       "--seed: \"\" is not a seed (a whole number from 0 to 4294967295); see vadivu-cli grade "
       "--help"},
      {{"scramble", "--seed", "4294967296", easy},
       "--seed: 4294967296 is not a seed (a whole number from 0 to 4294967295); see vadivu-cli "
       "scramble --help"},
      {{"grade", "--mode", "3", easy},
       "--mode: 3 is not a grading mode (0, 1 or 2); see vadivu-cli grade --help"},
      {{"generate", "--level", "1", "--size", "10"},
       "--size: 10 is not a grid size (9 or 16); see vadivu-cli generate --help"},
      {{"solve", "--jobs", "x\x1b", easy},
       "--jobs: x\\x1B is not a number of jobs (1 to 1024, or 0 for one per core); see "
       "vadivu-cli solve --help"},
      {{"frobnicate", easy},
       "\"frobnicate\" is not a command; the commands are solve, hint, explain, grade, "
       "scramble, generate, book, print, check; see vadivu-cli --help"},
      {{},
       "a command is needed: solve, hint, explain, grade, scramble, generate, book, print, check; "
       "see vadivu-cli --help"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure; the streamed message
  // tells which case it was.
  for (const auto& c : cases) {
    const auto r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    // Even with a good puzzle on the command line, nothing may be printed as a result.
    EXPECT_EQ(r.out, "") << c.message;
    EXPECT_EQ(r.err, "vadivu-cli: " + c.message + "\n");
  }
}

}  // namespace
}  // namespace vadivu
