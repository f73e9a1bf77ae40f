// SPDX-License-Identifier: GPL-3.0-or-later
// Files named by the person are read only when they are regular files, and a named pipe never
// makes the reader wait.
#include "core/file_reading.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "creation/temp_folder.h"
#include "support/watchdog.h"

namespace vadivu {
namespace {

using test::TempFolder;
using test::WriteFile;

TEST(FileReading, OnlyRegularFilesAreReadAndNothingWaits) {
  TempFolder folder;
  const std::string fifo = folder.File("puzzle.sud");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WriteFile(folder.File("real.txt"), "0123456789");
  ASSERT_EQ(::symlink("real.txt", folder.File("link.txt").c_str()), 0);
  ASSERT_EQ(::symlink("puzzle.sud", folder.File("link-to-fifo").c_str()), 0);
  struct Case {
    std::string path;
    std::string outcome;  // what the read gives: "read: <content>", "missing: ..." or "failed: ..."
  };
  const std::vector<Case> cases = {
      {folder.File("real.txt"), "read: 0123"},
      {folder.File("link.txt"), "read: 0123"},
      {fifo, "failed: not a regular file (a named pipe)"},
      {folder.File("link-to-fifo"), "failed: not a regular file (a named pipe)"},
      {folder.Path().string(), "failed: Is a directory"},
      {"/dev/null", "failed: not a regular file (a device)"},
      {folder.File("none.sud"), "missing: No such file or directory"},
      {folder.File("real.txt/under"), "missing: Not a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::optional<std::string> outcome = test::WithinTime(std::chrono::seconds(10), [&] {
      std::string content;
      std::string reason;
      switch (ReadRegularFile(c.path, 4, content, reason)) {
        case OpenResult::Opened:
          return "read: " + content;
        case OpenResult::Missing:
          return "missing: " + reason;
        case OpenResult::Failed:
          break;
      }
      return "failed: " + reason;
    });
    ASSERT_TRUE(outcome.has_value()) << "the read blocked";
    EXPECT_EQ(*outcome, c.outcome);
  }
}

// The descriptor handed out reads as a blocking one: a regular file is read to its end.
TEST(FileReading, TheOpenedFileReadsWhole) {
  TempFolder folder;
  const std::string path = folder.File("big.txt");
  const std::string bytes(200000, 'p');
  WriteFile(path, bytes);
  std::string content;
  std::string reason;
  ASSERT_EQ(ReadRegularFile(path, bytes.size() + 1, content, reason), OpenResult::Opened);
  EXPECT_EQ(content, bytes);
  int fd = -1;
  ASSERT_EQ(OpenRegularFile(path, fd, reason), OpenResult::Opened);
  const int flags = ::fcntl(fd, F_GETFL);
  EXPECT_EQ(flags & O_NONBLOCK, 0);
  ::close(fd);
}

}  // namespace
}  // namespace vadivu
