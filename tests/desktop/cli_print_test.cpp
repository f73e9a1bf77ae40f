// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli print, end to end: the PDF it writes, read back with poppler's tools.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <optional>

#include "desktop/pdf_tools.h"
#include "support/planted_link.h"
#include "support/run_cli.h"
#include "support/small_disk.h"
#include "support/test_files.h"

namespace vadivu {
namespace {

using test::CliResult;
using test::PdfPageCount;
using test::PdfPageText;
using test::RunCli;

const std::vector<std::string> kPuzzles = {
    "302095100005086023001000004000040002000000000040012060650800900004000000018000050",
    "072100000001004000400005000903070010000908730000053420514000000000000501809000300",
    "700010000001200000406000000030702400060004120080350600000600080000870004003000200",
    "007009000510000000034020500000030019049005207820000000000000080100900005708000130",
    "060020000000370000900000000090010074007400201840000009100062300200093008000000610"};

class CliPrintTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  std::string PathOf(const std::string& name) {
    return dir.filePath(QString::fromStdString(name)).toStdString();
  }
  static CliResult Print(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "print");
    return RunCli(args, input);
  }
  QTemporaryDir dir;
};

TEST_F(CliPrintTest, WritesThreePuzzlesOnePerPage) {
  const std::string file = PathOf("three.pdf");
  const auto r = Print({"--pdf", file, kPuzzles[0], kPuzzles[1], kPuzzles[2]});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ASSERT_EQ(PdfPageCount(file), 3);
  for (int page = 1; page <= 3; ++page) {
    const std::string text = PdfPageText(file, page);
    EXPECT_NE(text.find("Page " + std::to_string(page)), std::string::npos);
    EXPECT_EQ(text.find("level"), std::string::npos);  // no labels without --levels
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file + ".part")));
}

TEST_F(CliPrintTest, ReadsPuzzlesFromStandardInput) {
  std::string list;
  for (const auto& p : kPuzzles)
    list += p + "\n";
  const std::string file = PathOf("five.pdf");
  const auto r = Print({"--pdf", file, "--per-page", "2", "-"}, list);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(PdfPageCount(file), 3);
  EXPECT_NE(PdfPageText(file, 3).find("Page 3"), std::string::npos);
}

TEST_F(CliPrintTest, LevelsComeFromTheGrading) {
  // The same seed grades the same puzzles alike, so the labels must read as `grade` says.
  const std::vector<std::string> puzzles = {kPuzzles[0], kPuzzles[1], kPuzzles[2]};
  std::vector<std::string> gradeArgs = {"grade", "--seed", "7"};
  gradeArgs.insert(gradeArgs.end(), puzzles.begin(), puzzles.end());
  const auto graded = RunCli(gradeArgs);
  ASSERT_EQ(graded.exitCode, 0);
  const std::string file = PathOf("levels.pdf");
  std::vector<std::string> printArgs = {"--pdf",    file,     "--per-page", "4",
                                        "--levels", "--seed", "7"};
  printArgs.insert(printArgs.end(), puzzles.begin(), puzzles.end());
  const auto r = Print(printArgs);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(PdfPageCount(file), 1);
  std::string labels;
  const std::string text = PdfPageText(file, 1);
  for (std::size_t at = text.find("level : "); at != std::string::npos;
       at = text.find("level : ", at + 1)) {
    labels += text.substr(at + 8, text.find('\n', at) - at - 8) + "\n";
  }
  EXPECT_EQ(labels, graded.out);
}

TEST_F(CliPrintTest, RefusesBadRequestsWithoutWritingAFile) {
  const std::string file = PathOf("bad.pdf");
  const std::string sixteen(256, '0');
  struct Case {
    std::vector<std::string> args;
    std::string error;  // a part of the message
  };
  const std::vector<Case> cases = {
      {{"--per-page", "3", kPuzzles[0]}, "--per-page"},
      {{"--per-page", "4", sixteen}, "--per-page 4 is for 9 x 9 puzzles only"},
      {{kPuzzles[0], "12345"}, "puzzle 2: length 5"},
      {{kPuzzles[0], sixteen},
       "puzzle 2: all puzzles of one print job must have the same grid size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::vector<std::string> args = {"--pdf", file};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = Print(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
  }
}

TEST_F(CliPrintTest, AnUnwritableTargetIsAnErrorAndKeepsNothingBehind) {
  const std::string file = PathOf("no-such-folder/out.pdf");
  const auto r = Print({"--pdf", file, kPuzzles[0]});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "vadivu-cli: " + file +
                       " could not be written: No such file or directory. The file has not been "
                       "changed.\n");
  // A line break in the name stays on the message's one line.
  const std::string broken = PathOf("two\nlines/out.pdf");
  EXPECT_EQ(Print({"--pdf", broken, kPuzzles[0]}).err,
            "vadivu-cli: " + PathOf("two\\nlines/out.pdf") +
                " could not be written: No such file or directory. The file has not been "
                "changed.\n");
}

// A print over an existing PDF on a full disk fails with the reason and a non-zero exit code;
// the old PDF stays byte for byte and no temporary is left behind.
TEST_F(CliPrintTest, AFullDiskKeepsTheOldPdf) {
  const std::string disk = PathOf("disk");
  std::filesystem::create_directory(disk);
  const std::string pdf = disk + "/out.pdf";
  const std::string good = PathOf("good.pdf");
  ASSERT_EQ(Print({"--pdf", good, kPuzzles[0]}).exitCode, 0);
  const std::optional<std::string> shown = test::RunOnSmallDisk(
      disk,
      "cp " + good + " " + pdf + " && head -c 1M /dev/zero > " + disk + "/filler 2>/dev/null; " +
          test::ShellQuote(VADIVU_CLI_PATH) + " print --pdf " + pdf + " " + kPuzzles[0] + " " +
          kPuzzles[1] + "; echo \"exit $?\"; cmp " + good + " " + pdf + " && echo same; ls -A " +
          disk,
      1024);
  if (!shown) GTEST_SKIP() << "no private mount namespace here, so no small disk to fill";
  EXPECT_EQ(*shown, "vadivu-cli: " + pdf +
                        " could not be written: No space left on device. The file has not been "
                        "changed.\nexit 2\nsame\nfiller\nout.pdf\n");
}

// Temporaries of prints that were killed go with the next print of the same file at once,
// however young; one that a live writer holds stays.
TEST_F(CliPrintTest, AKilledPrintsTemporaryGoesWithTheNextPrint) {
  const std::string pdf = PathOf("out.pdf");
  const std::string old = PathOf(".out.pdf.vadivu-K1lled00");
  const std::string recent = PathOf(".out.pdf.vadivu-Recent00");
  const std::string held = PathOf(".out.pdf.vadivu-HeldLive");
  for (const std::string& path : {old, recent, held})
    std::ofstream(path) << "%PDF-1.4 cut off";
  const auto twoMinutesAgo =
      std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
  std::filesystem::last_write_time(old, twoMinutesAgo);
  const int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  const auto r = Print({"--pdf", pdf, kPuzzles[0]});
  ::close(holder);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({".out.pdf.vadivu-HeldLive", "out.pdf"}));
}

// A PDF target that is a link another user planted in a shared folder (as /tmp) is not
// followed: the print fails with the reason and the link's target stays as it was. The
// person's own link there is followed.
TEST_F(CliPrintTest, NoPdfIsWrittenThroughALinkAnotherUserPlanted) {
  const std::optional<uid_t> other = test::OtherUser();
  if (!other) GTEST_SKIP() << "giving a link to another user needs root";
  const std::string victim = PathOf("victim.txt");
  { std::ofstream(victim) << "keep me"; }
  const std::string shared = PathOf("shared");
  ASSERT_TRUE(test::MakeSharedFolder(shared));
  const std::string planted = shared + "/out.pdf";
  ASSERT_TRUE(test::PlantLink(victim, planted, *other));
  auto r = Print({"--pdf", planted, kPuzzles[0]});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "vadivu-cli: " + planted +
                       " is a link owned by another user in a shared folder; nothing was "
                       "written.\n");
  EXPECT_EQ(test::ReadFile(victim), "keep me");
  // Nor is a new file made where another user's dangling link points.
  const std::string made = PathOf("made.pdf");
  ASSERT_TRUE(test::PlantLink(made, shared + "/dangling.pdf", *other));
  r = Print({"--pdf", shared + "/dangling.pdf", kPuzzles[0]});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_FALSE(std::filesystem::exists(made));

  const std::string own = shared + "/own.pdf";
  ASSERT_EQ(::symlink(victim.c_str(), own.c_str()), 0);
  r = Print({"--pdf", own, kPuzzles[0]});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(PdfPageCount(victim), 1);
  EXPECT_EQ(QDir(QString::fromStdString(shared))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
            QStringList({"dangling.pdf", "out.pdf", "own.pdf"}));
}

// The old "<target>.part" name is never opened: a link planted there leaves its file alone. A
// target that is a link is written through; targets that are not regular files are refused
// with the reason and nothing is written into them.
TEST_F(CliPrintTest, PlantedLinksAndOddTargets) {
  const std::string victim = PathOf("victim.txt");
  { std::ofstream(victim) << "keep me"; }
  const std::string file = PathOf("out.pdf");
  ASSERT_EQ(::symlink(victim.c_str(), (file + ".part").c_str()), 0);
  auto r = Print({"--pdf", file, kPuzzles[0]});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::ifstream kept(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
  EXPECT_EQ(PdfPageCount(file), 1);

  const std::string link = PathOf("link.pdf");
  ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
  r = Print({"--pdf", link, "--per-page", "2", kPuzzles[0], kPuzzles[1], kPuzzles[2]});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(PdfPageCount(file), 2);  // the file the link names was replaced
  EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());

  const std::string fifo = PathOf("fifo.pdf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string target;
    std::string reason;
  };
  for (const Case& c : {Case{fifo, "not a regular file (a named pipe)"},
                        Case{dir.path().toStdString(), "Is a directory"},
                        Case{"/dev/null", "not a regular file (a device)"}}) {
    SCOPED_TRACE(c.target);
    r = Print({"--pdf", c.target, kPuzzles[0]});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "vadivu-cli: " + c.target + " could not be written: " + c.reason +
                         ". The file has not been changed.\n");
  }
  EXPECT_EQ(QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
            QStringList({"fifo.pdf", "link.pdf", "out.pdf", "out.pdf.part", "victim.txt"}));
}

}  // namespace
}  // namespace vadivu
