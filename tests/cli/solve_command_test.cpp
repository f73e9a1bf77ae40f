// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/puzzle_corpus.h"
#include "support/run_cli.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using test::RunCli;

constexpr const char* kEasy =
    "302095100005086023001000004000040002000000000040012060650800900004000000018000050";
constexpr const char* kEasySolved =
    "372495186495186723861273594186549372239768415547312869653827941724951638918634257";

TEST(SolveCommand, PrintsTheSolvedGrid) {
  const auto r = RunCli({"solve", kEasy});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, std::string(kEasySolved) + "\n");
}

TEST(SolveCommand, DotsAreEmptyCellsAndTheLogIsPrinted) {
  std::string dotted = kEasy;
  for (char& ch : dotted) {
    if (ch == '0') ch = '.';
  }
  const auto r = RunCli({"solve", "--log", dotted});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.rfind(std::string(kEasySolved) +
                            "\n\r\nSolving using method 1\r\nSet cell [A1] to 3: Removing 3 from "
                            "related row, column & block (80 to go)\r\n",
                        0),
            0u);
}

TEST(SolveCommand, BadPuzzlesAreRefusedAndTheOthersStillSolved) {
  std::string badChar = kEasy;
  badChar[11] = 'A';  // a letter is no symbol of the 9 x 9 grid
  const std::string input = std::string(kEasy) + "\n\n12345\n" + badChar + "\n";
  const auto r = RunCli({"solve", "-"}, input);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, std::string(kEasySolved) + "\n");
  EXPECT_EQ(r.err,
            "vadivu-cli: line 3 of standard input: length 5, a puzzle has 81 (9 x 9) or 256 "
            "(16 x 16) characters\n"
            "vadivu-cli: line 4 of standard input: character 'A' at position 12 is not a symbol "
            "of the 9 x 9 grid (1-9, 0 or . for empty)\n");
}

// Every single guess fails on this puzzle: the grid printed and reported is the one before the
// first guess, the givens alone here; no value of a wrong guess (a 7 in I9) appears.
TEST(SolveCommand, WhenEveryGuessFailsTheStateBeforeGuessingIsPrinted) {
  const auto plain = RunCli({"solve", "--guess", test::kTwoGuessPuzzle});
  EXPECT_EQ(plain.exitCode, 1);
  EXPECT_EQ(plain.out, std::string(test::kTwoGuessPuzzle) + "\n");
  EXPECT_EQ(plain.err, "vadivu-cli: puzzle 1: not solved\n");

  const auto r = RunCli({"solve", "--json", "--guess", test::kTwoGuessPuzzle});
  EXPECT_EQ(r.exitCode, 1);
  const nlohmann::json j = nlohmann::json::parse(r.out.substr(0, r.out.find('\n')));
  EXPECT_EQ(j.at("result"), 0);
  EXPECT_EQ(j.at("GuessUsed"), -1);
  EXPECT_EQ(j.at("grid"), test::kTwoGuessPuzzle);
  EXPECT_EQ(j.at("CellsToGo"), 60);
  EXPECT_EQ(j.at("StatusText"), test::kTwoGuessLogBeforeGuessing);
  EXPECT_EQ(j.at("DifficultyScore"), 0);
  EXPECT_EQ(j.at("SolutionCount"), 1);
  EXPECT_EQ(j.at("Candidates").at(80), "2357");  // I9: 2 among others, no 7 alone
}

TEST(SolveCommand, UnsolvedPuzzleGivesExitCodeOne) {
  const std::string empty(81, '0');
  const auto r = RunCli({"solve", "--json", empty});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("\"result\":0"), std::string::npos);
}

// The first steps of a solve as typed records, each with its own lines of the log.
TEST(SolveCommand, StepsAreTypedAndCarryTheirOwnLogLines) {
  const auto r = RunCli({"solve", "--steps", "--json", kEasy});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  const nlohmann::json& steps = j.at("steps");
  ASSERT_GT(steps.size(), 2u);
  EXPECT_EQ(steps[0], nlohmann::json::parse(R"({"method":1,"kind":"SetCell","cells":["A1"],
      "symbol":"3","removed":{"A2":"3","A3":"3","A4":"3","A5":"3","A6":"3","A7":"3","A8":"3",
      "A9":"3","B1":"3","B2":"3","B3":"3","C1":"3","C2":"3","C3":"3","D1":"3","E1":"3","F1":"3",
      "G1":"3","H1":"3","I1":"3"},
      "text":"\r\nSolving using method 1\r\nSet cell [A1] to 3: Removing 3 from related row, column & block (80 to go)\r\n"})"));
  EXPECT_EQ(steps.back().at("kind"), "Summary");
  EXPECT_EQ(steps.back().at("method"), 0);
}

TEST(SolveCommand, StepsNeedJson) {
  const auto r = RunCli({"solve", "--steps", kEasy});
  EXPECT_NE(r.exitCode, 0);
}

// The JSON lines are written without a JSON library: each must be exactly what the library
// writes for the object it reads back (keys in its order, its escapes, its numbers).
TEST(SolveCommand, JsonLinesAreWhatAJsonLibraryWrites) {
  for (const char* file : {"9x9-hard.txt", "16x16-forcing.txt"}) {
    std::string input;
    for (const std::string& puzzle : test::ReadPuzzleFile(file))
      input += puzzle + "\n";
    for (const char* steps : {"", "--steps"}) {
      std::vector<std::string> args = {"solve", "--json", "--guess", "-"};
      if (*steps != '\0') args.insert(args.begin() + 1, steps);
      const auto r = RunCli(args, input);
      ASSERT_NE(r.exitCode, 2) << r.err;
      std::istringstream lines(r.out);
      int count = 0;
      for (std::string line; std::getline(lines, line); ++count)
        ASSERT_EQ(nlohmann::json::parse(line).dump(), line) << file << " puzzle " << count;
      EXPECT_EQ(count, static_cast<int>(test::ReadPuzzleFile(file).size()));
    }
  }
}

// Joined in order, the texts of the steps are the step log itself, on every corpus puzzle,
// with and without guessing (a failed run of guesses takes its steps back with its text).
TEST(SolveCommand, StepTextsJoinedAreTheStatusText) {
  for (const char* file : {"9x9-mixed.txt", "9x9-hard.txt", "16x16.txt", "16x16-forcing.txt"}) {
    std::string input;
    for (const std::string& puzzle : test::ReadPuzzleFile(file))
      input += puzzle + "\n";
    for (bool guess : {false, true}) {
      std::vector<std::string> args = {"solve", "--steps", "--json"};
      if (guess) args.push_back("--guess");
      args.push_back("-");
      const auto r = RunCli(args, input);
      ASSERT_NE(r.exitCode, 2) << r.err;
      std::istringstream lines(r.out);
      int count = 0;
      for (std::string line; std::getline(lines, line); ++count) {
        const nlohmann::json j = nlohmann::json::parse(line);
        std::string joined;
        for (const auto& step : j.at("steps"))
          joined += step.at("text").get<std::string>();
        ASSERT_EQ(joined, j.at("StatusText").get<std::string>()) << file << " puzzle " << count;
      }
      EXPECT_EQ(count, static_cast<int>(test::ReadPuzzleFile(file).size()));
    }
  }
}

}  // namespace
}  // namespace vadivu
