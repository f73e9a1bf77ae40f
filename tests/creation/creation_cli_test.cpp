// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli grade, scramble, generate and book: the golden lines, and the book commands on a
// book in a temporary folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>

#include "core/file_lock.h"
#include "creation/book_file.h"
#include "creation/grid_check.h"
#include "creation/temp_folder.h"
#include "support/damaged_book.h"
#include "support/planted_link.h"
#include "support/run_cli.h"
#include "support/sample_puzzles.h"
#include "support/small_disk.h"

namespace vadivu {
namespace {

using test::CliResult;
using test::ReadFile;
using test::RunCli;
using test::RunCliWithin;
using test::TempFolder;
using test::WriteFile;

TEST(CreationCli, SeededRunsRepeat) {
  const std::string puzzle =
      "000070060020049000000001703001000040400187000960000080007000096000900000006002000";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"scramble", "--seed", "3", puzzle},
        std::vector<std::string>{"grade", "--seed", "3", "--json", puzzle, puzzle},
        std::vector<std::string>{"generate", "--level", "Mild", "--count", "2", "--seed", "3"}}) {
    const CliResult first = RunCli(args);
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
  const CliResult scrambled = RunCli({"scramble", "--seed", "1", easy});
  EXPECT_EQ(scrambled.out.size(), 82u);
  EXPECT_EQ(test::CountEmpty(scrambled.out), test::CountEmpty(easy));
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
  const std::string easy =
      "302095100005086023001000004000040002000000000040012060650800900004000000018000050";

  CliResult r = RunCli({"book", "get", "--level", "Easy", "--book", book});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "File Not Found: " + book + " not found.\n" +
                       "vadivu: There are no puzzles for this level\n");

  r = RunCli({"book", "add", easy, "--book", book});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.err.find("vadivu: Puzzle saved as Easy\n"), std::string::npos);
  r = RunCli({"book", "add", easy, "--book", book});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "vadivu: This puzzle is already in the book\n");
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
  EXPECT_EQ(test::CountEmpty(got), test::CountEmpty(easy));
  EXPECT_TRUE(test::HasNoConflicts(got, 3));

  // A puzzle with two solutions is refused, and the book stays as it was.
  const std::string before = ReadFile(book);
  r = RunCli({"book", "add",
              "372495186495186723861273594180549302239768415540312809653827941724951638918634257",
              "--book", book});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "vadivu: This puzzle has more than one solution; it was not saved in the book.\n");
  EXPECT_EQ(ReadFile(book), before);

  // A hand-damaged value: a message, no puzzle, no crash.
  WriteFile(book, "[3Easy]\r\n1=HHHHH\r\n");
  r = RunCli({"book", "get", "--level", "Easy", "--book", book});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Damaged Puzzle: The puzzle stored under key \"1\" in section "
            "[3Easy] of " +
                book +
                " is not a valid puzzle and was skipped.\nvadivu: There are no puzzles "
                "for this level\n");
}

// A level with one good puzzle among damaged ones: every seeded hand-out succeeds with the good
// puzzle; a draw that falls on a damaged value says why it was skipped.
TEST(CreationCli, BookGetPassesOverDamagedPuzzles) {
  TempFolder folder;
  const std::string book = folder.File("Vadivubook.sbk");
  const std::vector<test::StoredEntry> level = test::MixedHardLevel();
  WriteFile(book, test::BookText("3Hard", level));
  std::set<std::string> lines;
  for (const test::StoredEntry& entry : level) {
    if (!entry.damage.empty())
      lines.insert("Damaged Puzzle: " + test::DamagedNotice(book, "3Hard", entry));
  }
  int toldSkips = 0;
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const CliResult r =
        RunCli({"book", "get", "--level", "Hard", "--seed", std::to_string(seed), "--book", book});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.out.size(), 82u);
    const std::string got = r.out.substr(0, 81);
    EXPECT_EQ(test::CountEmpty(got), test::CountEmpty(test::kEasyPuzzle));
    EXPECT_TRUE(test::HasNoConflicts(got, 3));
    EXPECT_TRUE(r.err.empty() || lines.contains(r.err.substr(0, r.err.size() - 1))) << r.err;
    toldSkips += !r.err.empty();
  }
  EXPECT_GT(toldSkips, 0);
  EXPECT_EQ(ReadFile(book), test::BookText("3Hard", level));
}

// The puzzles of a fill are made on worker threads, each from its own seed: a seeded fill
// stores the same book for any number of jobs.
TEST(CreationCli, BookFillIsTheSameForAnyNumberOfJobs) {
  // Every level already holds 14 puzzles with one solution, so each fill makes one per level.
  std::string stored = test::kEasyPuzzle;
  for (char& ch : stored)
    ch = ch == '0' ? 'x' : static_cast<char>('H' + (ch - '1'));
  std::string start;
  for (const char* level : {"Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"}) {
    start += std::string("[3") + level + "]\r\n";
    for (int key = 1; key <= 14; ++key)
      start += std::to_string(key) + "=" + stored + "\r\n";
  }
  TempFolder folder;
  std::vector<std::string> books;
  for (const char* jobs : {"1", "2", "3"}) {
    const std::string book = folder.File(std::string("jobs") + jobs + ".sbk");
    WriteFile(book, start);
    const CliResult r = RunCli({"book", "fill", "--book", book, "--seed", "5", "--jobs", jobs});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    books.push_back(ReadFile(book));
  }
  EXPECT_NE(books[0], start);
  EXPECT_EQ(books[1], books[0]);
  EXPECT_EQ(books[2], books[0]);
  EXPECT_EQ(books[0].size(), start.size() + 7 * (std::string("15=").size() + 81 + 2));
}

// A book that cannot be read or written is a failure with its reason on one line, never an
// empty book or "done".
TEST(CreationCli, BookFailuresExitNonZeroWithTheReason) {
  TempFolder folder;
  const std::string missing = folder.File("no-such-folder/Vadivubook.sbk");
  CliResult r = RunCli({"book", "fill", "--book", missing, "--seed", "1"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "vadivu-cli: book fill: " + missing +
                       " cannot be written: No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(folder.File("no-such-folder")));

  const std::string readOnly = folder.File("Vadivubook.sbk");
  WriteFile(readOnly, "[3Easy]\r\n1=HIJ\r\n");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  r = RunCli({"book", "fill", "--book", readOnly, "--seed", "1"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "vadivu-cli: book fill: " + readOnly +
                       " cannot be written: the book file is read-only\n");
  EXPECT_EQ(ReadFile(readOnly), "[3Easy]\r\n1=HIJ\r\n");

  const std::string aFolder = folder.Path().string();
  r = RunCli({"book", "list", "--book", aFolder});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "File Not Read: " + aFolder + " could not be read: Is a directory\n");
}

// A file that is no puzzle book is never written as one: every command that would add to it
// refuses with the reason and leaves it byte for byte. An empty file
// and a book with LF line ends, comments and lines the readers skip are books.
TEST(CreationCli, OnlyABookIsWrittenAsABook) {
  TempFolder folder;
  std::string random(100 * 1024, '\0');
  std::uint32_t x = 12345;
  for (char& ch : random) {
    x = x * 1103515245u + 12345u;
    ch = static_cast<char>(x >> 24);
  }
  struct Case {
    const char* name;
    std::string content;
    std::string reason;  // "" for a book
  };
  const std::vector<Case> cases = {
      {"random.sbk", random, NotABookReason(random)},
      {"notes.sbk", "Shopping list\r\n[3Easy]\r\n", "line 1 comes before any section header"},
      {"keys.sbk", "; my book\n1=HIJ\n[3Easy]\n", "line 2 comes before any section header"},
      {"empty.sbk", "", ""},
      {"lf.sbk", "; kept by hand\n\n[3Mild]\nnote\n1=HIJ\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string book = folder.File(c.name);
    WriteFile(book, c.content);
    const CliResult r = RunCli({"book", "add", test::kEasyPuzzle, "--book", book});
    if (!c.reason.empty()) {
      const std::string refused =
          book + " is not a puzzle book: " + c.reason + ". Nothing was saved.";
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_EQ(r.err, "File Not Saved: " + refused + "\n");
      EXPECT_EQ(ReadFile(book), c.content);
      const CliResult fill = RunCli({"book", "fill", "--book", book, "--seed", "1"});
      EXPECT_EQ(fill.exitCode, 1);
      EXPECT_EQ(fill.err, "vadivu-cli: book fill: " + refused + "\n");
      EXPECT_EQ(ReadFile(book), c.content);
    } else {
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_EQ(ReadFile(book).substr(0, c.content.size()), c.content);
    }
  }
}

// A book path that is a link another user planted in a shared folder is not followed: the
// commands that would write refuse with the reason, the link's target stays as it was and no
// lock is made beside it. The person's own link is followed as always.
TEST(CreationCli, NoBookIsWrittenThroughALinkAnotherUserPlanted) {
  const std::optional<uid_t> other = test::OtherUser();
  if (!other) GTEST_SKIP() << "giving a link to another user needs root";
  TempFolder folder;
  const std::string victim = folder.File("victim.sbk");
  const std::string content = "[3Mild]\r\n1=HIJ\r\n";
  WriteFile(victim, content);
  ASSERT_TRUE(test::MakeSharedFolder(folder.File("shared")));
  const std::string planted = folder.File("shared/link.sbk");
  ASSERT_TRUE(test::PlantLink(victim, planted, *other));
  const std::string refused =
      planted + " is a link owned by another user in a shared folder; nothing was written.";
  CliResult r = RunCli({"book", "add", test::kEasyPuzzle, "--book", planted});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "File Not Saved: " + refused + "\n");
  r = RunCli({"book", "fill", "--book", planted, "--seed", "1"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "vadivu-cli: book fill: " + refused + "\n");
  r = RunCli({"book", "get", "--level", "Hard", "--auto-create", "--book", planted});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "File Not Saved: " + refused + "\n");
  EXPECT_EQ(ReadFile(victim), content);
  EXPECT_FALSE(std::filesystem::exists(victim + ".lock"));
  EXPECT_FALSE(std::filesystem::exists(planted + ".lock"));

  const std::string own = folder.File("own.sbk");
  ASSERT_EQ(::symlink(victim.c_str(), own.c_str()), 0);
  r = RunCli({"book", "add", test::kEasyPuzzle, "--book", own});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(ReadFile(victim), content);
  EXPECT_TRUE(std::filesystem::is_symlink(own));
}

// A book path that names no book (a named pipe, a folder) is refused at once with the reason,
// and no lock file is made beside it.
TEST(CreationCli, NoLockBesideWhatIsNoBook) {
  TempFolder folder;
  const std::string fifo = folder.File("pipe.sbk");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string shelf = folder.File("shelf");
  std::filesystem::create_directory(shelf);
  struct Case {
    std::string book;
    std::string reason;
  };
  for (const Case& c :
       {Case{fifo, "not a regular file (a named pipe)"}, Case{shelf, "Is a directory"}}) {
    SCOPED_TRACE(c.book);
    const std::string notRead =
        "File Not Read: " + c.book + " could not be read: " + c.reason + ". Nothing was saved.\n";
    CliResult r = RunCliWithin(60, {"book", "add", test::kEasyPuzzle, "--book", c.book});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, notRead);
    r = RunCliWithin(60, {"book", "get", "--level", "Easy", "--auto-create", "--book", c.book});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, notRead);
    r = RunCliWithin(60, {"book", "fill", "--book", c.book});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "vadivu-cli: book fill: " + c.book + " cannot be written: " + c.reason + "\n");
    r = RunCliWithin(60, {"book", "list", "--book", c.book});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(c.book + ".lock"));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A writer that finds the book locked by another Vadivu says so at once, and after --wait
// seconds gives up with exit code 1 and the reason; the book is as it was.
TEST(CreationCli, AWriterSaysItWaitsForTheBookAndGivesUpInTime) {
  TempFolder folder;
  const std::string book = folder.File("Vadivubook.sbk");
  const std::string start = "[3Easy]\r\n1=HIJ\r\n";
  WriteFile(book, start);
  const std::string waiting =
      "vadivu: Waiting for the book: another Vadivu is changing it \xE2\x80\xA6\n";
  const std::string gaveUp = "another Vadivu is still changing it after 1 second";
  {
    const FileLock other(book);
    ASSERT_TRUE(other.Locked());
    CliResult r =
        RunCliWithin(60, {"book", "add", test::kEasyPuzzle, "--book", book, "--wait", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, waiting + "File Not Saved: " + book + " could not be written: " + gaveUp +
                         ". Nothing was saved.\n");
    r = RunCliWithin(60, {"book", "fill", "--book", book, "--wait", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              waiting + "vadivu-cli: book fill: " + book + " cannot be written: " + gaveUp + "\n");
    r = RunCliWithin(60, {"book", "add", test::kEasyPuzzle, "--book", book, "--wait", "0"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "File Not Saved: " + book +
                         " could not be written: another Vadivu is changing it. Nothing was "
                         "saved.\n");
    r = RunCli({"book", "add", test::kEasyPuzzle, "--book", book, "--wait", "-1"});
    EXPECT_EQ(r.exitCode, 2);
  }
  EXPECT_EQ(ReadFile(book), start);

  // The other writer lets go while this one waits: it goes on and saves.
  auto other = std::make_unique<FileLock>(book);
  std::thread letGo([&other] {
    std::this_thread::sleep_for(std::chrono::seconds(5));  // the run has started by then
    other.reset();
  });
  const CliResult r = RunCliWithin(120, {"book", "add", test::kEasyPuzzle, "--book", book});
  letGo.join();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, waiting + "vadivu: Puzzle saved as Easy\n");
}

// A path with a line break in it stays on one line in every message.
TEST(CreationCli, ALineBreakInABookPathIsShownEscaped) {
  TempFolder folder;
  const std::string book = folder.File("two\nlines/Vadivubook.sbk");
  const std::string shown = folder.File("two\\nlines/Vadivubook.sbk");
  CliResult r = RunCli({"book", "fill", "--book", book});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "vadivu-cli: book fill: " + shown + " cannot be written: No such file or directory\n");
  r = RunCli({"book", "add", test::kEasyPuzzle, "--book", book});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "File Not Saved: " + shown +
                       " could not be written: No such file or directory. Nothing was saved.\n");
  r = RunCli({"book", "list", "--book", book});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "vadivu-cli: " + shown + " not found; the book is empty\n");
}

// On a full disk nothing is saved, the book stays byte for byte and no temporary is left; a
// new puzzle handed out by get --auto-create that could not be stored is a failure (exit 1).
TEST(CreationCli, AFullDiskKeepsTheBookAndSaysSo) {
  TempFolder folder;
  const std::string disk = folder.File("disk");
  std::filesystem::create_directory(disk);
  const std::string book = disk + "/Vadivubook.sbk";
  const std::string cli = test::ShellQuote(VADIVU_CLI_PATH);
  const std::string out = test::ShellQuote(folder.File("out"));
  const std::optional<std::string> shown = test::RunOnSmallDisk(
      disk, "printf '[3Easy]\\r\\n' > " + book + " && : > " + book + ".lock && head -c 1M " +
                "/dev/zero > " + disk + "/filler 2>/dev/null; " + cli + " book add " +
                test::kEasyPuzzle + " --book " + book + "; echo \"add: $?\"; " + cli +
                " book get --level Easy --auto-create --seed 3 --book " + book + " > " + out +
                "; echo \"get: $?\"; od -c " + book + "; ls -A " + disk);
  if (!shown) GTEST_SKIP() << "no private mount namespace here, so no small disk to fill";
  EXPECT_EQ(*shown, "File Not Saved: " + book +
                        " could not be written: No space left on device. Nothing was saved.\n"
                        "add: 1\n"
                        "File Not Saved: " +
                        book +
                        " could not be written: No space left on device. Nothing was saved.\n"
                        "get: 1\n"
                        "0000000   [   3   E   a   s   y   ]  \\r  \\n\n"
                        "0000011\n"
                        "Vadivubook.sbk\nVadivubook.sbk.lock\nfiller\n");
  // The puzzle was handed out all the same.
  EXPECT_EQ(ReadFile(folder.File("out")).size(), 82u);
}

}  // namespace
}  // namespace vadivu
