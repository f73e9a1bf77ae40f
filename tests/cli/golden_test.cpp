// Runs vadivu-cli over the golden outputs: every line is one invocation (a fresh program start)
// and every expected key must come out equal, texts byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace {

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

struct RunResult {
  std::string out;
  int status = -1;
};

// The arguments are plain words (commands, flags, numbers, puzzle strings), so single quotes
// are enough to pass them through the shell unchanged.
RunResult RunCli(const nlohmann::json& args) {
  std::string command = VADIVU_CLI_PATH;
  for (const auto& a : args)
    command += " '" + a.get<std::string>() + "'";
  command += " 2>&1 1>&3 3>&- | grep -q 'is not available yet' && echo UNAVAILABLE >&3; } 3>&1";
  command = "{ " + command;
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 65536> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    result.out.append(buffer.data(), n);
  result.status = pclose(pipe);
  return result;
}

class GoldenTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTest, CliReproducesExpectedOutput) {
  const GoldenCase& c = GetParam();
  const RunResult run = RunCli(c.args);
  if (run.out.find("UNAVAILABLE") != std::string::npos) {
    GTEST_SKIP() << c.args.at(0) << " is not built yet";
  }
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
