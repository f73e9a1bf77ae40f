// SPDX-License-Identifier: GPL-3.0-or-later
// --jobs: the batch commands print the same, in input order, on any number of workers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

// Every batch command, on a batch with bad lines among good ones: the same output, errors in
// their places and exit code for 1, 2, 3 and 8 workers and the default.
TEST(Jobs, SeededBatchesComeOutTheSameOnAnyNumberOfWorkers) {
  std::string input = Batch();
  // More bad lines: an empty one, a wrong length, a conflict-free 16 x 16 line cut short.
  input.insert(input.find('\n', 200) + 1, "\n12345\n" + std::string(255, '0') + "\n");
  const std::vector<std::vector<std::string>> commands = {
      {"grade", "--seed", "5", "--json", "-"},
      {"grade", "--mode", "1", "--seed", "4294967295", "-"},
      {"grade", "--mode", "2", "--seed", "1", "-"},
      {"solve", "--guess", "--json", "-"},
      {"solve", "--guess", "-"},
      {"solve", "--log", "-"},
      {"check", "-"},
      {"check", "--json", "-"},
      {"generate", "--level", "Mild", "--count", "5", "--seed", "3", "--json"},
  };
  for (std::vector<std::string> args : commands) {
    args.insert(args.begin() + 1, {"--jobs", "1"});
    const auto one = RunCli(args, input);
    ASSERT_FALSE(one.out.empty()) << args[0];
    if (args.back() == "-") {
      EXPECT_EQ(one.exitCode, 2) << args[0];  // the bad lines
      EXPECT_NE(one.err.find("line 10 of standard input: length 12"), std::string::npos) << one.err;
    }
    for (const char* jobs : {"2", "3", "8", "0"}) {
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

// Into a pipe a batch's results are written in blocks of at most 1,024 results or about a
// megabyte: a batch that is a few copies of a short one prints those copies of its output, on
// one worker and on several, whatever falls on the block boundaries.
TEST(Jobs, ResultsWrittenInBlocksComeOutWholeAndInOrder) {
  const std::string fixture = test::ReadFile(std::string(VADIVU_FIXTURES_DIR) + "/9x9-mixed.txt");
  struct Case {
    std::vector<std::string> args;
    std::size_t lines;   // of the fixture, in the short batch
    std::size_t copies;  // of the short batch, in the long one
  };
  const std::vector<Case> cases = {
      {{"solve", "--guess", "-"}, 200, 6},            // 1,200 results: past 1,024
      {{"solve", "--guess", "--json", "-"}, 20, 10},  // about 2 MB: past a megabyte
  };
  for (const Case& c : cases) {
    std::string shortBatch;
    std::size_t start = 0;
    for (std::size_t line = 0; line < c.lines; ++line) {
      const std::size_t end = fixture.find('\n', start);
      ASSERT_NE(end, std::string::npos);
      shortBatch += fixture.substr(start, end + 1 - start);
      start = end + 1;
    }
    std::string longBatch;
    for (std::size_t copy = 0; copy < c.copies; ++copy)
      longBatch += shortBatch;
    for (const char* jobs : {"1", "2"}) {
      std::vector<std::string> args = c.args;
      args.insert(args.begin() + 1, {"--jobs", jobs});
      SCOPED_TRACE(c.args[c.args.size() - 2] + " --jobs " + jobs);
      const auto once = RunCli(args, shortBatch);
      ASSERT_EQ(once.exitCode, 0) << once.err;
      std::string expected;
      for (std::size_t copy = 0; copy < c.copies; ++copy)
        expected += once.out;
      const auto many = RunCli(args, longBatch);
      EXPECT_EQ(many.exitCode, 0);
      EXPECT_TRUE(many.out == expected) << "the output of " << c.copies << " copies differs";
    }
  }
}

// vadivu-cli reading a pipe that a slow writer feeds: returns the lines it prints.
class CliOnAPipe {
 public:
  explicit CliOnAPipe(const std::vector<std::string>& args) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::close(in[0]);
      ::close(in[1]);
      ::close(out[0]);
      ::close(out[1]);
      std::vector<char*> argv{const_cast<char*>(VADIVU_CLI_PATH)};
      for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(VADIVU_CLI_PATH, argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toCli_ = in[1];
    fromCli_ = out[0];
  }
  ~CliOnAPipe() {
    if (toCli_ >= 0) ::close(toCli_);
    if (fromCli_ >= 0) ::close(fromCli_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  bool Write(const std::string& text) {
    return ::write(toCli_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }

  // The next `count` lines the program prints, without waiting for more input; fewer when it
  // prints nothing for a minute (it is waiting for input it already has: the fault).
  std::vector<std::string> ReadLines(std::size_t count) {
    std::vector<std::string> lines;
    while (lines.size() < count) {
      const std::size_t end = pending_.find('\n');
      if (end != std::string::npos) {
        lines.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
        continue;
      }
      pollfd p{fromCli_, POLLIN, 0};
      if (::poll(&p, 1, 60000) <= 0) break;
      char buffer[65536];
      const ssize_t got = ::read(fromCli_, buffer, sizeof buffer);
      if (got <= 0) break;
      pending_.append(buffer, static_cast<std::size_t>(got));
    }
    return lines;
  }

  // Ends the input; the program's exit code.
  int Finish() {
    ::close(toCli_);
    toCli_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toCli_ = -1;
  int fromCli_ = -1;
  std::string pending_;
};

// Standard input that pauses still gets its answers before the next line arrives: a first
// burst large enough to go to the worker threads, then one line at a time.
TEST(Jobs, InputThatPausesGetsItsAnswersBeforeTheNextLine) {
  const std::string fixture = test::ReadFile(std::string(VADIVU_FIXTURES_DIR) + "/9x9-mixed.txt");
  std::string burst;
  for (int copy = 0; copy < 10; ++copy)
    burst += fixture;
  const std::size_t burstLines = 10 * 200;
  const std::string puzzle = fixture.substr(0, fixture.find('\n') + 1);
  for (const char* jobs : {"1", "2", "0"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    CliOnAPipe cli({"check", "--jobs", jobs, "-"});
    ASSERT_TRUE(cli.Write(burst));
    const std::vector<std::string> answers = cli.ReadLines(burstLines);
    ASSERT_EQ(answers.size(), burstLines);
    for (int line = 0; line < 3; ++line) {
      ASSERT_TRUE(cli.Write(puzzle));
      EXPECT_EQ(cli.ReadLines(1), std::vector<std::string>{answers.front()});
    }
    ASSERT_TRUE(cli.Write("not a puzzle\n"));
    EXPECT_EQ(cli.Finish(), 2);
  }
}

}  // namespace
}  // namespace vadivu
