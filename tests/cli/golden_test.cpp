// SPDX-License-Identifier: GPL-3.0-or-later
// Runs vadivu-cli over the golden outputs: every line is one invocation (a fresh program start)
// and every expected key must come out equal, texts byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "support/run_cli.h"

namespace {

using vadivu::test::CliResult;
using vadivu::test::RunCli;

struct GoldenCase {
  std::string file;
  int line = 0;
  nlohmann::json args;
  nlohmann::json expected;
};

std::vector<GoldenCase> LoadCases(const std::string& file) {
  std::vector<GoldenCase> cases;
  std::ifstream in(std::string(VADIVU_FIXTURES_DIR) + "/" + file);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.empty()) continue;
    auto j = nlohmann::json::parse(text);
    nlohmann::json args = j.at("args");
    // The golden lines of generate are runs of the making loop that keeps puzzles whatever
    // their number of solutions.
    if (args.at(0) == "generate") args.push_back("--allow-multiple");
    cases.push_back({file, line, std::move(args), j.at("expected")});
  }
  return cases;
}

// Shown by GoogleTest in failure messages instead of the bytes of the object.
void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.file << ':' << c.line;
}

// The exit code the line's command must end with: `solve` 0 when the grid was solved and 1 when
// not, `hint` 0 when there is a hint and 1 when not, the others 0.
int ExpectedExitCode(const GoldenCase& c) {
  const std::string command = c.args.at(0).get<std::string>();
  if (command == "solve") return c.expected.at("result") == -1 ? 0 : 1;
  if (command == "hint") return c.expected.at("hint").get<std::string>().empty() ? 1 : 0;
  return 0;
}

class GoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, CliReproducesExpectedOutput) {
  const GoldenCase& c = GetParam();
  std::vector<std::string> args;
  for (const auto& a : c.args)
    args.push_back(a.get<std::string>());
  const CliResult run = RunCli(args);
  EXPECT_EQ(run.exitCode, ExpectedExitCode(c)) << c.file << ':' << c.line << ": " << run.err;
  EXPECT_EQ(run.err, "") << c.file << ':' << c.line;
  const std::string firstLine = run.out.substr(0, run.out.find('\n'));
  nlohmann::json got;
  ASSERT_NO_THROW(got = nlohmann::json::parse(firstLine))
      << c.file << ':' << c.line << " printed: " << run.out.substr(0, 300);
  const bool emptyHint = c.args.at(0) == "hint" && c.expected.value("hint", "x").empty();
  for (const auto& [key, value] : c.expected.items()) {
    if (emptyHint && key == "HintText") continue;  // not compared when there is no hint
    ASSERT_TRUE(got.contains(key)) << c.file << ':' << c.line << " lacks key " << key;
    EXPECT_EQ(got.at(key), value) << c.file << ':' << c.line << " key " << key;
  }
}

std::string CaseName(const testing::TestParamInfo<GoldenCase>& info) {
  std::string name = info.param.file.substr(0, info.param.file.find('.')) + "_line" +
                     std::to_string(info.param.line) + "_" +
                     info.param.args.at(0).get<std::string>();
  return name;
}

INSTANTIATE_TEST_SUITE_P(Solver, GoldenTest, testing::ValuesIn(LoadCases("solver.jsonl")),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Creation, GoldenTest, testing::ValuesIn(LoadCases("creation.jsonl")),
                         CaseName);

}  // namespace
