// SPDX-License-Identifier: GPL-3.0-or-later
// The first run of an installed Vadivu: the programs in usr/bin, the starter book in
// usr/share/vadivu, a user whose home is empty. Create -> Easy hands out a puzzle at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_locations.h"
#include "creation/temp_folder.h"
#include "forms/grid_commands.h"
#include "forms/program.h"
#include "support/sample_puzzles.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

namespace fs = std::filesystem;

// A puzzle in the book's storage code: symbol i as the letter 'H' + i - 1, an empty cell as x.
std::string Stored(std::string puzzle) {
  for (char& ch : puzzle)
    ch = ch == '0' ? 'x' : static_cast<char>('H' + (ch - '1'));
  return puzzle;
}

TEST(FirstRun, InstalledProgramWithAnEmptyHomeHandsOutAnEasyPuzzleWithoutAMessage) {
  test::TempFolder root;
  const fs::path bin = root.Path() / "usr/bin";
  const fs::path home = root.Path() / "home";
  fs::create_directories(bin);
  fs::create_directories(home);
  fs::create_directories(root.Path() / "usr/share/vadivu");
  test::WriteFile(
      (root.Path() / "usr/share/vadivu/Vadivubook.sbk").string(),
      "[3Easy]\r\n1=" + Stored(test::kEasyPuzzle) + "\r\n2=" + Stored(test::kEasyPuzzleB) + "\r\n");

  ScriptedWindowSystem windows;
  Program program(windows);
  GridForm form(program);
  form.StartUp();
  program.creator.bookPath = PrepareBook(bin, "", home.string()).string();
  LoadLevel(form, Level::Easy);  // Create, then Easy

  EXPECT_EQ(windows.Messages(), std::vector<std::string>{});
  EXPECT_EQ(program.creator.bookPath, (home / ".local/share/vadivu/Vadivubook.sbk").string());
  EXPECT_EQ(form.board().LevelLabel(), "Level : Easy");
  int givens = 0;
  for (int cell = 1; cell <= form.board().CellCount(); ++cell)
    givens += !form.board().CellText(cell).empty();
  // A relabelled, scrambled copy of one of the two: as many givens as that one.
  auto count = [](std::string_view puzzle) {
    return 81 - std::count(puzzle.begin(), puzzle.end(), '0');
  };
  EXPECT_TRUE(givens == count(test::kEasyPuzzle) || givens == count(test::kEasyPuzzleB)) << givens;
  EXPECT_TRUE(fs::is_empty(bin));
}

}  // namespace
}  // namespace vadivu
