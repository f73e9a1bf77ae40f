// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli check: one line per puzzle, exit codes, JSON; and the solutions key of solve, hint
// and grade.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_cli.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;
using test::kNoSolution;
using test::kTwoSolutions;
using test::RunCli;

// Row 1 holds 3 twice: A1 and A9.
const std::string kConflict =
    "3" + std::string(kEasyPuzzle).substr(1, 7) + "3" + std::string(kEasyPuzzle).substr(9);

TEST(CheckCommand, OneLinePerPuzzleAndExitCodes) {
  test::CliResult r = RunCli({"check", kEasyPuzzle});
  EXPECT_EQ(r.out, "one solution\n");
  EXPECT_EQ(r.exitCode, 0);

  r = RunCli({"check", "-"}, std::string(kEasyPuzzle) + "\n" + kTwoSolutions + "\n" + kNoSolution +
                                 "\n" + kConflict + "\n");
  EXPECT_EQ(r.out,
            "one solution\n"
            "more than one solution (cell [D3] can be 6 or 7)\n"
            "no solution\n"
            "row 1 holds 3 twice\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 1);

  r = RunCli({"check", kEasyPuzzle, "123"});
  EXPECT_EQ(r.out, "one solution\n");
  EXPECT_EQ(r.err,
            "vadivu-cli: puzzle 2: length 3, a puzzle has 81 (9 x 9) or 256 (16 x 16) "
            "characters\n");
  EXPECT_EQ(r.exitCode, 2);
}

TEST(CheckCommand, JsonNamesSolutionsAndConflict) {
  const test::CliResult r = RunCli({"check", "--json", kTwoSolutions, kConflict});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, std::string("{\"puzzle\":\"") + kTwoSolutions +
                       "\",\"solutions\":2,\"conflict\":null}\n{\"puzzle\":\"" + kConflict +
                       "\",\"solutions\":0,\"conflict\":\"row 1 holds 3 twice\"}\n");
}

TEST(CheckCommand, SolveHintAndGradeCountSolutionsInJson) {
  for (const auto& [puzzle, solutions] :
       {std::pair<std::string, int>{kEasyPuzzle, 1}, {kTwoSolutions, 2}, {kNoSolution, 0}}) {
    for (const std::string command : {"solve", "hint", "grade"}) {
      const test::CliResult r = RunCli({command, "--json", puzzle});
      const nlohmann::json j = nlohmann::json::parse(r.out);
      EXPECT_EQ(j.at("solutions"), solutions) << command << ' ' << puzzle;
    }
  }
}

// The making loop keeps only puzzles with one solution; --allow-multiple repeats the run that
// keeps whatever the generator's candidate has (this seed's Moderate candidate has two).
TEST(CheckCommand, GenerateKeepsOnlyPuzzlesWithOneSolution) {
  const std::string multiple =
      RunCli({"generate", "--level", "2", "--seed", "11", "--allow-multiple"}).out;
  ASSERT_EQ(multiple.size(), 82u);
  EXPECT_EQ(RunCli({"check", multiple.substr(0, 81)}).exitCode, 1);

  const test::CliResult proper = RunCli({"generate", "--level", "2", "--seed", "11"});
  ASSERT_EQ(proper.out.size(), 82u);
  EXPECT_NE(proper.out, multiple);
  const test::CliResult check = RunCli({"check", proper.out.substr(0, 81)});
  EXPECT_EQ(check.out, "one solution\n");
  EXPECT_EQ(check.exitCode, 0);
}

}  // namespace
}  // namespace vadivu
