// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli hint --stages: the stages one a line or as JSON, a wrong entry named first, and
// plain hint unchanged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_cli.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;
using test::kNoSolution;
using test::RunCli;

// Each stage gives away more than the one before: first the row, then the cell, then its value.
TEST(HintStagesCommand, PlainStagesOneALine) {
  const test::CliResult r = RunCli({"hint", "--stages", kEasyPuzzle});
  EXPECT_EQ(r.out,
            "Row 2 has a cell with only one possibility left.\n"
            "Row 2 column 7 is the cell: the symbols already placed in its row, column and block "
            "leave it only one possibility.\n"
            "Row 2 column 7 could only be 7\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exitCode, 0);
}

// Both sides are parsed before comparing, so key order and spacing don't matter here. The first
// stage names its unit but leaves cells empty, because the cell is only given away by the second;
// B7 is row 2, column 7.
TEST(HintStagesCommand, JsonStagesWithUnitsCellsAndTheHint) {
  const test::CliResult r = RunCli({"hint", "--stages", "--json", kEasyPuzzle});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(
      nlohmann::json::parse(r.out),
      nlohmann::json::parse(
          R"({"stages": [{"text": "Row 2 has a cell with only one possibility left.",)"
          R"( "unit": "row 2", "cells": []},)"
          R"( {"text": "Row 2 column 7 is the cell: the symbols already placed in its row,)"
          R"( column and block leave it only one possibility.", "unit": "row 2",)"
          R"( "cells": ["B7"]},)"
          R"( {"text": "Row 2 column 7 could only be 7", "unit": "row 2", "cells": ["B7"]}],)"
          R"( "mistakes": [], "hint": "0167", "HintText": "Row 2 column 7 could only be 7"})"));
}

TEST(HintStagesCommand, WrongEntryComesFirstAndNoHintIsBuiltOnIt) {
  // The original comes first as the option's value, and the grid as filled in so far is the last
  // argument.
  test::CliResult r = RunCli({"hint", "--stages", "--original", kEasyPuzzle, kNoSolution});
  EXPECT_EQ(r.out, "The 6 in row 1 column 2 is not part of the solution.\n");
  // Pointing out a wrong entry counts as an answer, so the exit code is 0 although the hint itself
  // is empty.
  EXPECT_EQ(r.exitCode, 0);

  r = RunCli({"hint", "--stages", "--json", "--original", kEasyPuzzle, kNoSolution});
  // The wrong cell, A2 for row 1 column 2, appears both in the stage and in mistakes; unit is null
  // rather than left out.
  EXPECT_EQ(
      nlohmann::json::parse(r.out),
      nlohmann::json::parse(R"({"stages": [{"text": "The 6 in row 1 column 2 is not part of the )"
                            R"(solution.", "unit": null, "cells": ["A2"]}],)"
                            R"( "mistakes": ["A2"], "hint": "", "HintText": ""})"));

  // Without the original the grid is still seen to have no solution.
  r = RunCli({"hint", "--stages", kNoSolution});
  // With no original to compare against, the message can't say which entry is wrong.
  EXPECT_EQ(r.out, "The grid as it stands has no solution: an entry is wrong.\n");
  EXPECT_EQ(r.exitCode, 0);
}

TEST(HintStagesCommand, BadOriginalAndPlainHintUnchanged) {
  // Three characters are no puzzle, so the original is refused even though the grid after it is
  // good.
  test::CliResult r = RunCli({"hint", "--stages", "--original", "123", kEasyPuzzle});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  // Here the original is a good puzzle; it is refused because --original is given without
  // --stages.
  r = RunCli({"hint", "--original", kEasyPuzzle, kEasyPuzzle});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");

  r = RunCli({"hint", kEasyPuzzle});
  EXPECT_EQ(r.out, "Row 2 column 7 could only be 7\n0167\n");
  EXPECT_EQ(r.exitCode, 0);
  r = RunCli({"hint", "--json", kEasyPuzzle});
  // Compared as raw text, unlike the stages above, so key order, spacing and the line end are all
  // fixed.
  EXPECT_EQ(r.out, R"({"HintText":"Row 2 column 7 could only be 7","hint":"0167","solutions":1})"
                   "\n");
}

}  // namespace
}  // namespace vadivu
