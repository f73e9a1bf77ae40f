// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>

#include "creation/temp_folder.h"
#include "support/watchdog.h"

namespace vadivu {
namespace {

using namespace std::chrono_literals;

TEST(ReadFile, ReadsARegularFileWholeOrUpToItsLimit) {
  test::TempFolder folder;
  const std::string path = folder.File("a.txt");
  test::WriteFile(path, "0123456789");
  std::string text;
  std::string reason;
  EXPECT_EQ(ReadWholeFile(path, text, reason), ReadResult::Ok);
  EXPECT_EQ(text, "0123456789");
  // One byte beyond the limit shows that the file is longer.
  EXPECT_EQ(ReadFileStart(path, 4, text, reason), ReadResult::Ok);
  EXPECT_EQ(text, "01234");
  EXPECT_EQ(ReadFileStart(path, 10, text, reason), ReadResult::Ok);
  EXPECT_EQ(text, "0123456789");
}

// Nothing but a regular file is read, and nothing waits: a named pipe without a writer would
// block an ordinary open for ever.
TEST(ReadFile, RefusesEverythingButARegularFileWithoutWaiting) {
  test::TempFolder folder;
  const std::string fifo = folder.File("pipe.sud");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    ReadResult result;
    std::string reason;
  };
  const Case cases[] = {
      {fifo, ReadResult::Failed, "not a regular file (a named pipe)"},
      {folder.Path().string(), ReadResult::Failed, "Is a directory"},
      {"/dev/null", ReadResult::Failed, "not a regular file (a device)"},
      {folder.File("missing.sud"), ReadResult::Missing, "No such file or directory"},
      {folder.File("missing/inner.sud"), ReadResult::Missing, "No such file or directory"},
  };
  const test::Watchdog watchdog("reading special files", 20s);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string text = "old";
    std::string reason;
    EXPECT_EQ(ReadWholeFile(c.path, text, reason), c.result);
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(text, "");
  }
}

}  // namespace
}  // namespace vadivu
