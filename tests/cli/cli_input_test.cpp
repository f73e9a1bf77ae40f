// SPDX-License-Identifier: GPL-3.0-or-later
// How vadivu-cli reads its puzzles (arguments, files, standard input as a stream) and how a
// failure to read or write ends a command.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_cli.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

namespace fs = std::filesystem;
using test::kEasyPuzzle;
using test::kEasySolution;
using test::RunCli;
using test::RunCliRedirected;
using test::RunCliWithin;

const std::string kEasy = kEasyPuzzle;
const std::string kSolved = std::string(kEasySolution) + "\n";

class CliInputTest : public testing::Test {
 protected:
  CliInputTest() {
    folder =
        fs::temp_directory_path() / ("vadivu_cli_input_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~CliInputTest() override { fs::remove_all(folder); }

  std::string Write(const std::string& name, const std::string& content) const {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  fs::path folder;
};

// The easy puzzle as nine rows with separators, as people write it.
std::string EasyGrid() {
  std::string grid;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      const char ch = kEasy[static_cast<std::size_t>(r * 9 + c)];
      grid += (c > 0 && c % 3 == 0 ? "| " : "");
      grid += ch == '0' ? '.' : ch;
      grid += ' ';
    }
    grid += '\n';
    if (r == 2 || r == 5) grid += "------+-------+------\n";
  }
  return grid;
}

TEST_F(CliInputTest, AnOverlongLineIsBadInputAndTheRestStillRuns) {
  const std::string input = kEasy + "\n" + std::string(1024 * 1024 + 1, '1') + "\n" + kEasy + "\n";
  const auto r = RunCli({"solve", "-"}, input);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, kSolved + kSolved);
  EXPECT_EQ(r.err, "vadivu-cli: line 2 of standard input: longer than 1 MB, no puzzle\n");
  // A line of exactly 1 MB is read (and refused for its length, not for being too long).
  const auto exact = RunCli({"solve", "-"}, std::string(1024 * 1024, '1'));
  EXPECT_EQ(exact.err,
            "vadivu-cli: line 1 of standard input: length 1048576, a puzzle has 81 (9 x 9) or "
            "256 (16 x 16) characters\n");
}

TEST_F(CliInputTest, AReadErrorOnStandardInputIsAFailure) {
  // A folder as standard input opens, but reading it fails.
  const auto r = RunCliRedirected({"solve", kEasy, "-", kEasy}, folder.string(), "");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "vadivu-cli: standard input: cannot read: Is a directory\n");
  const auto grade = RunCliRedirected({"grade", "--jobs", "2", "-"}, folder.string(), "");
  EXPECT_EQ(grade.exitCode, 2);
  EXPECT_EQ(grade.err, "vadivu-cli: standard input: cannot read: Is a directory\n");
}

TEST_F(CliInputTest, AWriteErrorOnStandardOutputIsAFailure) {
  const std::string full = "/dev/full";
  if (!fs::exists(full)) GTEST_SKIP() << "no /dev/full";
  const std::vector<std::vector<std::string>> commands = {
      {"solve", kEasy},
      {"solve", "--jobs", "2", "--log", kEasy, kEasy, kEasy},
      {"grade", "--jobs", "1", kEasy},
      {"generate", "--level", "0", "--seed", "1"},
      {"hint", kEasy},
      {"scramble", kEasy},
      {"--help"},
  };
  for (const auto& args : commands) {
    const auto r = RunCliRedirected(args, "/dev/null", full);
    EXPECT_EQ(r.exitCode, 2) << args.front();
    EXPECT_EQ(r.err, "vadivu-cli: cannot write standard output: No space left on device\n")
        << args.front();
  }
}

TEST_F(CliInputTest, FilesAndGridArgumentsHoldPuzzlesInAnyCommonForm) {
  const std::string grid = Write("grid.txt", "# an easy one\n" + EasyGrid());
  const std::string list = Write("list.sdm", kEasy + "\r\n\r\n" + kEasy.substr(1) + "\r\n" + kEasy);
  const std::string none = Write("none.txt", "nothing\nhere\n");
  auto r = RunCli({"solve", grid, EasyGrid(), list});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, kSolved + kSolved + kSolved + kSolved);
  EXPECT_EQ(r.err, "vadivu-cli: line 3 of " + list +
                       ": length 80, a puzzle has 81 (9 x 9) or 256 (16 x 16) characters\n");

  r = RunCli({"solve", none, (folder / "missing.sud").string(), "12345"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "vadivu-cli: " + none +
                       ": holds no puzzle (one line of 81 or 256 cells, or 9 lines of 9 or 16 "
                       "lines of 16 cells)\n"
                       "vadivu-cli: " +
                       (folder / "missing.sud").string() +
                       ": cannot read: No such file or directory\n"
                       "vadivu-cli: puzzle 3: length 5, a puzzle has 81 (9 x 9) or 256 (16 x 16) "
                       "characters\n");

  // The commands that take one puzzle take a file too.
  r = RunCli({"hint", grid});
  EXPECT_EQ(r.exitCode, 0);
  r = RunCli({"scramble", list});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "vadivu-cli: scramble takes exactly one puzzle, got more\n");
}

// Named pipes, folders and devices are refused at once with the reason: nothing waits for a
// writer that may never come.
TEST_F(CliInputTest, OnlyRegularFilesAreReadAndNothingBlocks) {
  const std::string fifo = (folder / "puzzles.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string aFolder = folder.string();
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"solve", fifo},
       "vadivu-cli: " + fifo + ": cannot read: not a regular file (a named pipe)\n"},
      {{"grade", aFolder}, "vadivu-cli: " + aFolder + ": cannot read: Is a directory\n"},
      {{"check", "/dev/null"},
       "vadivu-cli: /dev/null: cannot read: not a regular file (a device)\n"},
      {{"hint", "--stages", "--original", fifo, kEasy},
       "vadivu-cli: " + fifo + ": cannot read: not a regular file (a named pipe)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const auto r = RunCliWithin(20, c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// A file named as input that holds nothing but blank lines is bad input, named in the message.
TEST_F(CliInputTest, AFileWithoutAPuzzleIsBadInput) {
  const std::string forms =
      ": holds no puzzle (one line of 81 or 256 cells, or 9 lines of 9 or 16 lines of 16 cells)\n";
  for (const std::string& content : {std::string(), std::string("\n  \r\n\t\n")}) {
    const std::string empty = Write("empty.sud", content);
    auto r = RunCli({"solve", empty, kEasy});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, kSolved);
    EXPECT_EQ(r.err, "vadivu-cli: " + empty + forms);
    r = RunCli({"scramble", empty});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "vadivu-cli: " + empty + forms);
  }
  // So is standard input without a puzzle line, for every batch command.
  for (const std::string command : {"solve", "check", "grade"}) {
    for (const std::string& input : {std::string(), std::string("\n \r\n")}) {
      SCOPED_TRACE(command + " with " + std::to_string(input.size()) + " bytes");
      const auto r = RunCli({command, "-"}, input);
      EXPECT_EQ(r.exitCode, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "vadivu-cli: standard input: no puzzle in the input\n");
    }
  }
}

// A UTF-8 byte-order mark, which some editors write first, is not part of the first line of a
// file or of standard input.
TEST_F(CliInputTest, AByteOrderMarkIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  auto r = RunCli({"solve", Write("bom.sud", bom + kEasy + "\r\n")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, kSolved);
  r = RunCli({"solve", Write("bom-grid.txt", bom + EasyGrid())});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, kSolved);
  r = RunCli({"solve", "-"}, bom + kEasy + "\n" + kEasy + "\n");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, kSolved + kSolved);
  // Only at the start: further on it is a fault of that line.
  r = RunCli({"solve", "-"}, kEasy + "\n" + bom + kEasy + "\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, kSolved);
}

// CR, LF and CR LF each end a line, on standard input and in files alike.
TEST_F(CliInputTest, CrLfAndCrLfAllEndALine) {
  const std::string lines = kEasy + "\r" + kEasy + "\r\n" + kEasy + "\n" + kEasy + "\r";
  auto r = RunCli({"solve", "-"}, lines);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kSolved + kSolved + kSolved + kSolved);
  r = RunCli({"solve", "-"}, "\r\r12345\r" + kEasy);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, kSolved);
  EXPECT_EQ(r.err,
            "vadivu-cli: line 3 of standard input: length 5, a puzzle has 81 (9 x 9) or 256 "
            "(16 x 16) characters\n");
  r = RunCli({"solve", Write("mac.sdm", lines)});
  EXPECT_EQ(r.out, kSolved + kSolved + kSolved + kSolved);
  std::string grid = EasyGrid();
  std::replace(grid.begin(), grid.end(), '\n', '\r');
  r = RunCli({"solve", Write("mac-grid.txt", grid)});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, kSolved);
}

TEST_F(CliInputTest, ControlBytesFromInputAreShownEscaped) {
  const std::string name = Write("bad\x1b[2Jname.txt", "x\n");
  auto r = RunCli({"solve", name});
  const std::string shown = (folder / "bad\\x1B[2Jname.txt").string();
  EXPECT_EQ(r.err, "vadivu-cli: line 1 of " + shown +
                       ": length 1, a puzzle has 81 (9 x 9) or 256 (16 x 16) characters\n");
  r = RunCli({"generate", "--level", "\x1b]0;title\x07"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err,
            "vadivu-cli: --level \\x1B]0;title\\x07: not a level (level name (Easy, Mild, "
            "Moderate, Difficult, Hard, Harder, Hardest) or 0-6)\n");
}

}  // namespace
}  // namespace vadivu
