// vadivu-cli grade, scramble, generate and book: the golden lines, and the book commands on a
// book in a temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "creation/grid_check.h"
#include "creation/temp_folder.h"

namespace vadivu {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

struct RunResult {
  int exitCode = -1;
  std::string out;
};

std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char ch : arg)
    q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return q + "'";
}

// Runs vadivu-cli with the arguments; standard error goes to `errFile` when given.
RunResult RunCli(const std::vector<std::string>& args, const std::string& errFile = "") {
  std::string command = Quote(VADIVU_CLI_PATH);
  for (const std::string& a : args)
    command += " " + Quote(a);
  command += errFile.empty() ? " 2>/dev/null" : " 2>" + Quote(errFile);
  RunResult r;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    r.out.append(buffer, n);
  const int status = ::pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(CreationCli, SeededRunsRepeat) {
  const std::string puzzle =
      "000070060020049000000001703001000040400187000960000080007000096000900000006002000";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"scramble", "--seed", "3", puzzle},
        std::vector<std::string>{"grade", "--seed", "3", "--json", puzzle, puzzle},
        std::vector<std::string>{"generate", "--level", "Mild", "--count", "2", "--seed", "3"}}) {
    const RunResult first = RunCli(args);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_FALSE(first.out.empty());
    EXPECT_EQ(RunCli(args).out, first.out);
  }
  // The first puzzle of a seeded --count batch is the single run's.
  const std::string one = RunCli({"generate", "--level", "1", "--seed", "3"}).out;
  const std::string two = RunCli({"generate", "--level", "1", "--count", "2", "--seed", "3"}).out;
  EXPECT_EQ(two.substr(0, one.size()), one);
  EXPECT_EQ(two.size(), 2 * one.size());
}

TEST(CreationCli, PlainOutputAndBadInput) {
  const std::string easy =
      "302095100005086023001000004000040002000000000040012060650800900004000000018000050";
  EXPECT_EQ(RunCli({"grade", easy}).out, "Easy\n");
  const RunResult scrambled = RunCli({"scramble", "--seed", "1", easy});
  EXPECT_EQ(scrambled.out.size(), 82u);
  EXPECT_EQ(testing::CountEmpty(scrambled.out), testing::CountEmpty(easy));
  EXPECT_EQ(RunCli({"grade", "123"}).exitCode, 2);
  EXPECT_EQ(RunCli({"scramble", easy.substr(1)}).exitCode, 2);
  EXPECT_EQ(RunCli({"generate", "--level", "Impossible"}).exitCode, 2);
  EXPECT_EQ(RunCli({"generate", "--level", "7"}).exitCode, 2);
  EXPECT_EQ(RunCli({"generate", "--level", "1", "--size", "10"}).exitCode, 2);
  EXPECT_EQ(RunCli({"grade", "--mode", "3", easy}).exitCode, 2);
}

TEST(CreationCli, BookAddListGet) {
  TempFolder folder;
  const std::string book = folder.File("Vadivubook.sbk");
  const std::string err = folder.File("err.txt");
  const std::string easy =
      "302095100005086023001000004000040002000000000040012060650800900004000000018000050";

  RunResult r = RunCli({"book", "get", "--level", "Easy", "--book", book}, err);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(ReadFile(err), "File Not Found: " + book + " not found.\n" +
                               "vadivu: There are no puzzles for this level\n");

  r = RunCli({"book", "add", easy, "--book", book}, err);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(ReadFile(err).find("vadivu: Puzzle saved as Easy\n"), std::string::npos);
  r = RunCli({"book", "add", easy, "--book", book}, err);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(ReadFile(err), "vadivu: This puzzle is already in the book\n");
  EXPECT_EQ(ReadFile(book),
            "[3Easy]\r\n1=JxIxPLHxxxxLxOMxIJxxHxxxxxKxxxxKxxxIxxxxxxxxxxKxxHIxMxMLxOxxPxxxxKxxxxxx"
            "xHOxxxxLx\r\n");

  r = RunCli({"book", "list", "--book", book});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.substr(0, 9), "3Easy 1\n3");
  r = RunCli({"book", "list", "--json", "--book", book});
  const nlohmann::json list = nlohmann::json::parse(r.out);
  EXPECT_EQ(list["sections"]["3Easy"], 1);
  EXPECT_EQ(list["sections"]["4Hardest"], 0);

  r = RunCli({"book", "get", "--level", "0", "--seed", "4", "--book", book, "--json"});
  EXPECT_EQ(r.exitCode, 0);
  const std::string got = nlohmann::json::parse(r.out)["puzzle"];
  EXPECT_EQ(testing::CountEmpty(got), testing::CountEmpty(easy));
  EXPECT_TRUE(testing::HasNoConflicts(got, 3));

  // A hand-damaged value: a message, no puzzle, no crash.
  WriteFile(book, "[3Easy]\r\n1=HHHHH\r\n");
  r = RunCli({"book", "get", "--level", "Easy", "--book", book}, err);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadFile(err),
            "Damaged Puzzle: The puzzle stored under key \"1\" in section "
            "[3Easy] of " +
                book + " is not a valid puzzle and was skipped.\n");
}

}  // namespace
}  // namespace vadivu
