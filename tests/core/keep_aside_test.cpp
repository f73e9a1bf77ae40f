// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keep_aside.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "creation/temp_folder.h"
#include "support/test_files.h"

namespace vadivu {
namespace {

// Each kept file takes the next free name; none replaces another, and a pipe or a folder is
// moved as it is.
TEST(KeepAside, TakesTheNextFreeNameAndNeverReplacesOne) {
  test::TempFolder folder;
  const std::string path = folder.File("game.txt");
  std::string reason;
  test::WriteFile(path, "first");
  EXPECT_EQ(KeepAside(path, ".damaged", reason), path + ".damaged");
  // The first call moved the file away, so path is free to be written again. The plain suffix is
  // now taken, and numbering goes on from .2; there is no .1.
  test::WriteFile(path, "second");
  EXPECT_EQ(KeepAside(path, ".damaged", reason), path + ".damaged.2");
  // mkfifo fails on an existing name, so this also proves that the second call left nothing at
  // path.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(KeepAside(path, ".damaged", reason), path + ".damaged.3");
  std::filesystem::create_directory(path);
  EXPECT_EQ(KeepAside(path, ".damaged", reason), path + ".damaged.4");

  EXPECT_FALSE(std::filesystem::exists(path));
  // Checked only after all four moves, so a later one that overwrote an earlier file would show
  // here.
  EXPECT_EQ(test::ReadFile(path + ".damaged"), "first");
  EXPECT_EQ(test::ReadFile(path + ".damaged.2"), "second");
  // Only the type is checked, since opening a pipe that has no writer for reading would block.
  EXPECT_TRUE(std::filesystem::is_fifo(path + ".damaged.3"));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged.4"));
}

TEST(KeepAside, AFileThatCannotBeMovedStaysWithTheReason) {
  test::TempFolder folder;
  std::string reason;
  // A missing source makes the move fail: the empty result signals it, and reason holds the
  // system's error text.
  EXPECT_EQ(KeepAside(folder.File("missing.txt"), ".damaged", reason), "");
  EXPECT_EQ(reason, "No such file or directory");
}

}  // namespace
}  // namespace vadivu
