#include <gtest/gtest.h>

#include "support/run_cli.h"

namespace vadivu {
namespace {

using testing_support::RunCli;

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

TEST(SolveCommand, UnsolvedPuzzleGivesExitCodeOne) {
  const std::string empty(81, '0');
  const auto r = RunCli({"solve", "--json", empty});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("\"result\":0"), std::string::npos);
}

}  // namespace
}  // namespace vadivu
