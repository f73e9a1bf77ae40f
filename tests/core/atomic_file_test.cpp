// SPDX-License-Identifier: GPL-3.0-or-later
// The one way user files are written: whole or not at all, through links to their file, never
// into something that is not a regular file, and never leaving a temporary behind.
#include "core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "creation/temp_folder.h"

namespace vadivu {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

std::vector<std::string> Names(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(AtomicFile, ReplacesTheFileAndKeepsItsMode) {
  TempFolder folder;
  const std::string path = folder.File("puzzle.sud");
  WriteFile(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  EXPECT_EQ(WriteFileAtomically(path, "new\r\n"), "");
  EXPECT_EQ(ReadFile(path), "new\r\n");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"puzzle.sud"});
}

TEST(AtomicFile, WritesThroughLinksToTheirFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "real");
  const std::string real = folder.File("real/book.sbk");
  WriteFile(real, "old");
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  // A relative link to a link to the file.
  ASSERT_EQ(::symlink("real/book.sbk", folder.File("first").c_str()), 0);
  ASSERT_EQ(::symlink(folder.File("first").c_str(), folder.File("second").c_str()), 0);
  EXPECT_EQ(WriteFileAtomically(folder.File("second"), "new"), "");
  EXPECT_EQ(ReadFile(real), "new");
  EXPECT_EQ(ModeOf(real), 0600u);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("first")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("second")));

  // A link to a file not there yet creates that file.
  ASSERT_EQ(::symlink("real/new.sbk", folder.File("dangling").c_str()), 0);
  EXPECT_EQ(WriteFileAtomically(folder.File("dangling"), "made"), "");
  EXPECT_EQ(ReadFile(folder.File("real/new.sbk")), "made");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.File("dangling")));
}

TEST(AtomicFile, RefusesWhatIsNotARegularFile) {
  TempFolder folder;
  const std::string fifo = folder.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::symlink("loop-b", folder.File("loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", folder.File("loop-b").c_str()), 0);
  struct Case {
    std::string path;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {folder.Path().string(), "Is a directory"},
      {fifo, "not a regular file (a named pipe)"},
      {"/dev/null", "not a regular file (a device)"},
      {folder.File("loop-a"), "Too many levels of symbolic links"},
      {folder.File("missing/file"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(WriteFileAtomically(c.path, "x"), c.reason);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"loop-a", "loop-b", "pipe"}));
}

TEST(AtomicFile, StaleTemporariesOfOurOwnNamingOnly) {
  TempFolder folder;
  const std::string book = folder.File("Vadivubook.sbk");
  WriteFile(book, "book");
  WriteFile(folder.File(".Vadivubook.sbk.vadivu-Ab3dEf9h"), "left by a killed writer");
  WriteFile(folder.File("Vadivubook.sbk.backup"), "the user's");
  WriteFile(folder.File(".Vadivubook.sbk.vadivu-short"), "not our length");
  WriteFile(folder.File(".other.sbk.vadivu-Ab3dEf9h"), "another file's");
  // A link with our naming is not followed and not removed.
  ASSERT_EQ(::symlink(book.c_str(), folder.File(".Vadivubook.sbk.vadivu-LinkLink").c_str()), 0);
  RemoveStaleTemporaries(book);
  EXPECT_EQ(Names(folder),
            (std::vector<std::string>{".Vadivubook.sbk.vadivu-LinkLink",
                                      ".Vadivubook.sbk.vadivu-short", ".other.sbk.vadivu-Ab3dEf9h",
                                      "Vadivubook.sbk", "Vadivubook.sbk.backup"}));
  EXPECT_EQ(ReadFile(book), "book");
}

TEST(AtomicFile, AFailedWriteLeavesTheFileAndNoTemporary) {
  TempFolder folder;
  const std::string path = folder.File("keep.sud");
  WriteFile(path, "old");
  {
    AtomicWrite write(path);
    ASSERT_TRUE(write.Ok());
    EXPECT_TRUE(write.Write("half"));
    // Replacing the temporary by another file before the commit is refused.
    ASSERT_EQ(::unlink(write.TemporaryPath().c_str()), 0);
    WriteFile(write.TemporaryPath(), "planted");
    EXPECT_FALSE(write.Commit());
    EXPECT_EQ(write.Reason(), "the temporary file was replaced");
  }
  {
    AtomicWrite write(path);
    EXPECT_TRUE(write.Write("never committed"));
  }
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(Names(folder), std::vector<std::string>{"keep.sud"});
}

}  // namespace
}  // namespace vadivu
