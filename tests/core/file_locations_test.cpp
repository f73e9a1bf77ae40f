// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_locations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "creation/temp_folder.h"

namespace vadivu {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Every file and folder under root, relative to it, sorted.
std::vector<std::string> Listing(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    names.push_back(fs::relative(entry.path(), root).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct BookLayout {
  const char* name;
  const char* programFolder;  // relative to the test's folder
  bool bookBesideProgram;
  const char* cmakeCacheIn;  // a folder made a build folder, or nullptr
  bool expectBeside;
};

class BookLocationTest : public ::testing::TestWithParam<BookLayout> {};

TEST_P(BookLocationTest, BesideTheProgramOrInTheUserDataFolder) {
  const BookLayout& layout = GetParam();
  TempFolder root;
  const fs::path program = root.Path() / layout.programFolder;
  fs::create_directories(program);
  if (layout.bookBesideProgram) WriteFile((program / kBookFileName).string(), "[3Easy]\r\n");
  if (layout.cmakeCacheIn != nullptr) {
    WriteFile((root.Path() / layout.cmakeCacheIn / "CMakeCache.txt").string(), "");
  }
  const fs::path user = root.Path() / "home/.local/share/vadivu";
  EXPECT_EQ(BookPathFor(program, user), (layout.expectBeside ? program : user) / "Vadivubook.sbk");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BookLocationTest,
    ::testing::Values(
        BookLayout{"InstalledBin", "usr/bin", false, nullptr, false},
        // A bin folder never takes a book, even one put there or one in a build folder.
        BookLayout{"BinWithABook", "usr/bin", true, nullptr, false},
        BookLayout{"BinInABuildFolder", "build/bin", false, "build", false},
        BookLayout{"PortableFolderWithItsBook", "games/vadivu", true, nullptr, true},
        BookLayout{"FolderWithoutABook", "games/vadivu", false, nullptr, false},
        BookLayout{"BuildFolder", "build/release/src", false, "build/release", true},
        BookLayout{"DeepInABuildFolder", "b/x/y/src", false, "b", true},
        BookLayout{"TooFarBelowACMakeCache", "b/w/x/y/src", false, "b", false}),
    [](const ::testing::TestParamInfo<BookLayout>& info) { return info.param.name; });

TEST(BookLocation, UnknownProgramFolderUsesTheUserDataFolder) {
  EXPECT_EQ(BookPathFor("", "/home/a/.local/share/vadivu"),
            "/home/a/.local/share/vadivu/Vadivubook.sbk");
}

TEST(BookLocation, UserDataFolderFollowsXdgDataHome) {
  EXPECT_EQ(UserDataFolder("/data", "/home/a"), "/data/vadivu");
  // A relative or empty XDG_DATA_HOME is ignored, as the base directory rules say.
  EXPECT_EQ(UserDataFolder("data", "/home/a"), "/home/a/.local/share/vadivu");
  EXPECT_EQ(UserDataFolder("", "/home/a"), "/home/a/.local/share/vadivu");
  EXPECT_EQ(UserDataFolder("", ""), "./.local/share/vadivu");
}

TEST(HelpLocation, BesideTheProgramElseInShare) {
  TempFolder root;
  const fs::path bin = root.Path() / "usr/bin";
  const fs::path share = root.Path() / "usr/share/vadivu";
  fs::create_directories(bin);
  fs::create_directories(share);
  EXPECT_EQ(HelpFolder(bin), bin);  // nowhere: the program's folder, where it is missed
  WriteFile((share / kHelpFileName).string(), "{\\rtf1 }");
  EXPECT_EQ(HelpFolder(bin), share);
  WriteFile((bin / kHelpFileName).string(), "{\\rtf1 }");
  EXPECT_EQ(HelpFolder(bin), bin);
}

// A helper program is found beside the program (a build folder), else in libexec/vadivu of
// the tree; a file that cannot be run does not count.
TEST(HelperLocation, BesideTheProgramElseInLibexec) {
  TempFolder root;
  const fs::path bin = root.Path() / "usr/bin";
  const fs::path libexec = root.Path() / "usr/libexec/vadivu";
  fs::create_directories(bin);
  fs::create_directories(libexec);
  const auto make = [](const fs::path& path, fs::perms perms) {
    WriteFile(path.string(), "#!/bin/sh\n");
    fs::permissions(path, perms);
  };
  EXPECT_EQ(HelperProgram(bin, "helper"), fs::path());
  make(libexec / "helper", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(HelperProgram(bin, "helper"), fs::path());
  fs::permissions(libexec / "helper", fs::perms::owner_exec, fs::perm_options::add);
  EXPECT_EQ(HelperProgram(bin, "helper"), libexec / "helper");
  fs::create_directories(bin / "other");
  EXPECT_EQ(HelperProgram(bin, "other"), fs::path());  // a folder is no program
  make(bin / "helper", fs::perms::owner_all);
  EXPECT_EQ(HelperProgram(bin, "helper"), bin / "helper");
}

// An installed tree: usr/bin holds the programs, usr/share/vadivu the starter book.
struct InstalledTree {
  TempFolder root;
  fs::path bin = root.Path() / "usr/bin";
  fs::path starter = root.Path() / "usr/share/vadivu/Vadivubook.sbk";
  fs::path home = root.Path() / "home";
  InstalledTree() {
    fs::create_directories(bin);
    fs::create_directories(starter.parent_path());
    fs::create_directories(home);
    WriteFile(starter.string(), "[3Easy]\r\n1=HIJ\r\n");
  }
};

TEST(PrepareBook, FirstRunCopiesTheStarterBookIntoTheUserDataFolder) {
  InstalledTree tree;
  const fs::path book = PrepareBook(tree.bin, "", tree.home.string());
  EXPECT_EQ(book, tree.home / ".local/share/vadivu/Vadivubook.sbk");
  EXPECT_EQ(ReadFile(book.string()), "[3Easy]\r\n1=HIJ\r\n");
  EXPECT_EQ(fs::status(book).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
  // Only the book is new: no temporaries beside it, nothing in bin.
  EXPECT_EQ(Listing(tree.home),
            (std::vector<std::string>{".local", ".local/share", ".local/share/vadivu",
                                      ".local/share/vadivu/Vadivubook.sbk"}));
  EXPECT_TRUE(fs::is_empty(tree.bin));
}

TEST(PrepareBook, LaterRunsKeepTheUsersBook) {
  InstalledTree tree;
  const fs::path book = PrepareBook(tree.bin, "", tree.home.string());
  WriteFile(book.string(), "[3Easy]\r\n1=HIJ\r\n2=KLM\r\n");
  EXPECT_EQ(PrepareBook(tree.bin, "", tree.home.string()), book);
  EXPECT_EQ(ReadFile(book.string()), "[3Easy]\r\n1=HIJ\r\n2=KLM\r\n");
  // A link in the book's place is the user's too, even when its target is gone.
  fs::remove(book);
  fs::create_symlink(tree.root.Path() / "elsewhere.sbk", book);
  EXPECT_FALSE(CopyStarterBookIfMissing(book, tree.starter));
  EXPECT_TRUE(fs::is_symlink(book));
}

TEST(PrepareBook, WithoutAStarterBookTheFolderIsReadyAndTheBookEmpty) {
  InstalledTree tree;
  fs::remove(tree.starter);
  const fs::path data = tree.root.Path() / "data";
  const fs::path book = PrepareBook(tree.bin, data.string(), tree.home.string());
  EXPECT_EQ(book, data / "vadivu/Vadivubook.sbk");
  EXPECT_TRUE(fs::is_directory(book.parent_path()));
  EXPECT_FALSE(fs::exists(book));
}

// A build folder: CMakeCache.txt at its top, the starter book the build made in share/vadivu/,
// the programs in src/desktop/ and src/cli/.
TEST(PrepareBook, AProgramInItsBuildFolderTakesTheBuildsStarterBookBesideItself) {
  TempFolder root;
  const fs::path build = root.Path() / "build/release";
  const fs::path desktop = build / "src/desktop";
  const fs::path home = root.Path() / "home";
  fs::create_directories(desktop);
  fs::create_directories(build / "share/vadivu");
  fs::create_directories(home);
  WriteFile((build / "CMakeCache.txt").string(), "");
  WriteFile((build / "share/vadivu/Vadivubook.sbk").string(), "[3Easy]\r\n1=HIJ\r\n");

  EXPECT_EQ(StarterBookFor(desktop), build / "share/vadivu/Vadivubook.sbk");
  const fs::path book = PrepareBook(desktop, "", home.string());
  EXPECT_EQ(book, desktop / "Vadivubook.sbk");  // the portable layout
  EXPECT_EQ(ReadFile(book.string()), "[3Easy]\r\n1=HIJ\r\n");
  EXPECT_TRUE(fs::is_empty(home));
  // The player's book is kept on later runs.
  WriteFile(book.string(), "[3Easy]\r\n1=KLM\r\n");
  PrepareBook(desktop, "", home.string());
  EXPECT_EQ(ReadFile(book.string()), "[3Easy]\r\n1=KLM\r\n");
}

TEST(StarterBook, AnInstalledTreesOwnBookComesFirst) {
  InstalledTree tree;
  EXPECT_EQ(StarterBookFor(tree.bin), tree.starter);
  // Neither installed nor in a build folder: the installed place, where its absence shows.
  fs::remove(tree.starter);
  EXPECT_EQ(StarterBookFor(tree.bin), tree.starter);
}

}  // namespace
}  // namespace vadivu
