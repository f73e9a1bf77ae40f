// --jobs: the batch commands print the same, in input order, on any number of workers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_cli.h"
#include "support/test_files.h"

namespace vadivu {
namespace {

using test::RunCli;

// The fixture puzzles as standard input, with a bad line among them.
std::string Batch() {
  std::string text = test::ReadFile(std::string(VADIVU_FIXTURES_DIR) + "/9x9-mixed.txt");
  std::string input;
  std::size_t lines = 0;
  for (std::size_t start = 0; start < text.size() && lines < 24; ++lines) {
    const std::size_t end = text.find('\n', start);
    input += text.substr(start, end - start) + "\n";
    if (lines == 5) input += "not a puzzle\n";
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return input;
}

TEST(Jobs, SeededBatchesComeOutTheSameOnAnyNumberOfWorkers) {
  const std::string input = Batch();
  const std::vector<std::vector<std::string>> commands = {
      {"grade", "--seed", "5", "--json", "-"},
      {"grade", "--mode", "1", "--seed", "4294967295", "-"},
      {"solve", "--guess", "--json", "-"},
      {"generate", "--level", "Mild", "--count", "5", "--seed", "3", "--json"},
  };
  for (std::vector<std::string> args : commands) {
    args.insert(args.begin() + 1, {"--jobs", "1"});
    const auto one = RunCli(args, input);
    ASSERT_FALSE(one.out.empty()) << args[0];
    for (const char* jobs : {"2", "3"}) {
      args[2] = jobs;
      const auto many = RunCli(args, input);
      EXPECT_EQ(many.out, one.out) << args[0] << " --jobs " << jobs;
      EXPECT_EQ(many.err, one.err) << args[0] << " --jobs " << jobs;
      EXPECT_EQ(many.exitCode, one.exitCode) << args[0] << " --jobs " << jobs;
    }
  }
}

TEST(Jobs, TheFirstItemOfASeededBatchIsTheSingleRun) {
  const std::string input = Batch();
  const std::string first = input.substr(0, input.find('\n'));
  const auto single = RunCli({"grade", "--seed", "9", "--json", first});
  const auto batch = RunCli({"grade", "--seed", "9", "--json", "--jobs", "2", "-"}, input);
  EXPECT_EQ(batch.out.substr(0, single.out.size()), single.out);
  // The second item has a seed of its own, not the first one's again.
  const auto two = RunCli({"generate", "--level", "0", "--count", "2", "--seed", "9"});
  const std::string made = two.out.substr(0, two.out.find('\n') + 1);
  EXPECT_EQ(RunCli({"generate", "--level", "0", "--seed", "9"}).out, made);
  EXPECT_NE(two.out.substr(made.size()), made);
}

}  // namespace
}  // namespace vadivu
