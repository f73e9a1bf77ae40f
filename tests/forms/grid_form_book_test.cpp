// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window that use the puzzle book and the grading: the level menu,
// Save in Book, Test level and This Puzzle, driven without a window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/file_lock.h"
#include "creation/grid_check.h"
#include "creation/temp_folder.h"
#include "engine/book_commands.h"
#include "forms/grid_form_fixture.h"
#include "support/damaged_book.h"

namespace vadivu::test {
namespace {

class GridFormBookTest : public GridFormTest {
 protected:
  GridFormBookTest() {
    program.creator.bookPath = folder.File("Vadivubook.sbk");
    program.random.Seed(7);
  }

  TempFolder folder;
};

std::size_t Givens(const std::string& grid) {
  return static_cast<std::size_t>(
      std::count_if(grid.begin(), grid.end(), [](char c) { return c != '0'; }));
}

TEST_F(GridFormBookTest, TheLevelMenuListsTheSevenLevels) {
  CreateMenu(form);  // cancelled: nothing else happens
  EXPECT_EQ(windows.Trace(),
            std::vector<std::string>{"popup: Easy|Mild|Moderate|Difficult|Hard|Harder|Hardest"});
}

// The supply's messages come as they always did, but the game on the grid stays as it was,
// givens, level label and history included: the grid is cleared only for a puzzle to take its
// place. A book that cannot be read (a named pipe at its path) is refused at once.
TEST_F(GridFormBookTest, ALevelWithoutPuzzlesLeavesTheGameAsItWas) {
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "a named pipe as the book" : "no book");
    if (pipe) {
      ASSERT_EQ(::mkfifo(program.creator.bookPath.c_str(), 0600), 0);
    }
    for (const bool autoCreate : {false, true}) {
      if (!pipe && autoCreate) continue;  // that makes a puzzle
      SCOPED_TRACE(autoCreate ? "AutoCreate on" : "AutoCreate off");
      program.settings.autoCreate = autoCreate;
      ClearGrid(form, true);
      FillGridFromString(form, kEasyPuzzle);
      KeepFilledAsGivens(form.board());
      form.board().SetLevelLabel("Level : Hard");
      form.TypeInCell(2, "7");
      const std::string game = form.board().ReadGridText();
      windows.Clear();
      windows.QueuePopupChoice(3);
      CreateMenu(form);
      ASSERT_FALSE(windows.Messages().empty());
      if (!pipe) {
        EXPECT_EQ(windows.Messages().back(), "There are no puzzles for this level");
      }
      EXPECT_EQ(form.board().ReadGridText(), game);
      EXPECT_TRUE(form.board().IsGiven(1));
      EXPECT_EQ(form.board().LevelLabel(), "Level : Hard");
      EXPECT_FALSE(form.InBulkUpdate());
      form.Undo();  // the typed 7 is the last step still
      EXPECT_EQ(form.board().CellText(2), "");
    }
  }
}

// The book's messages are shown before the Making window opens, not after the making: a level
// holding only a damaged value, with AutoCreate on, tells of it, then makes a puzzle (stopped
// here at once, so nothing is made and no further box opens).
TEST_F(GridFormBookTest, TheBooksMessagesComeBeforeTheMakingWindow) {
  const StoredEntry damaged = MixedHardLevel().front();
  ASSERT_FALSE(damaged.damage.empty());
  WriteFile(program.creator.bookPath, BookText("3Hard", {damaged}));
  program.settings.autoCreate = true;
  windows.stopAtYield = 0;
  windows.QueuePopupChoice(4);
  CreateMenu(form);
  const std::vector<std::string> trace = windows.Trace();
  ASSERT_GE(trace.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 3),
            (std::vector<std::string>{
                "popup: Easy|Mild|Moderate|Difficult|Hard|Harder|Hardest",
                "message: " + DamagedNotice(program.creator.bookPath, "3Hard", damaged),
                "show frmMaking"}));
  EXPECT_EQ(trace.back(), "close frmMaking");
  EXPECT_EQ(windows.Messages().size(), 1u);
}

// Save in Book while another Vadivu changes the book: a notice that does not stop anything
// says so at once and goes when the wait ends; after the limit, the failure is told.
TEST_F(GridFormBookTest, SaveInBookTellsOfTheWaitForAnotherVadivu) {
  const std::string& book = program.creator.bookPath;
  program.creator.bookLockWait.limit = std::chrono::seconds(1);
  FillGridFromString(form, kEasyPuzzle);
  {
    const FileLock other(book);
    ASSERT_TRUE(other.Locked());
    SaveInBookCommand(form);
  }
  EXPECT_EQ(
      windows.Trace(),
      (std::vector<std::string>{
          "notice: Waiting for the book: another Vadivu is changing it \xE2\x80\xA6", "notice: ",
          "message: " + book +
              " could not be written: another Vadivu is still changing it after 1 second. "
              "Nothing was saved."}));
  EXPECT_FALSE(std::filesystem::exists(book));
}

TEST_F(GridFormBookTest, SaveInBookThenALevelPuzzleFromTheBook) {
  SaveInBookCommand(form);
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"There is nothing to be saved"});

  ClearGrid(form, true);
  FillGridFromString(form, kEasyPuzzle);
  windows.Clear();
  SaveInBookCommand(form);
  ASSERT_FALSE(windows.Messages().empty());
  const std::string saved = windows.Messages().back();
  ASSERT_EQ(saved.rfind("Puzzle saved as ", 0), 0u) << saved;
  const std::string levelName = saved.substr(16);
  int level = -1;
  for (int i = 0; i < kLevelCount; ++i) {
    if (LevelName(i) == levelName) level = i;
  }
  ASSERT_GE(level, 0);

  ClearCommand(form);
  windows.Clear();
  LoadLevel(form, LevelOfNumber(level));
  const std::string grid = form.board().ReadGridText();
  EXPECT_EQ(Givens(grid), Givens(kEasyPuzzle));  // a relabelled, scrambled copy
  EXPECT_EQ(form.board().LevelLabel(), "Level : " + levelName);
  EXPECT_EQ(GetGridString(program.solver), grid);
  EXPECT_EQ(form.FocusedCell(), 1);
  for (int k = 1; k <= 81; ++k) {
    EXPECT_EQ(form.board().CellColourOf(k),
              grid[static_cast<std::size_t>(k - 1)] == '0' ? CellColour::Black : CellColour::Red);
  }
  EXPECT_TRUE(windows.Messages().empty());
  EXPECT_FALSE(form.InBulkUpdate());
}

// The level menu on a level whose one good puzzle sits among damaged values: the good puzzle is
// handed out under every seed, each damaged value is told at most once.
TEST_F(GridFormBookTest, TheLevelMenuPassesOverDamagedPuzzles) {
  const std::vector<StoredEntry> level = MixedHardLevel();
  WriteFile(program.creator.bookPath, BookText("3Hard", level));
  std::set<std::string> notices;
  for (const StoredEntry& entry : level) {
    if (!entry.damage.empty())
      notices.insert(DamagedNotice(program.creator.bookPath, "3Hard", entry));
  }
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    program.random.Seed(seed);
    program.creator.reportedDamage.clear();  // as in a new run
    windows.Clear();
    for (int pick = 0; pick < 3; ++pick) {
      windows.QueuePopupChoice(4);
      CreateMenu(form);
      const std::string grid = form.board().ReadGridText();
      EXPECT_EQ(Givens(grid), Givens(kEasyPuzzle));
      EXPECT_TRUE(HasNoConflicts(grid, 3));
      EXPECT_EQ(form.board().LevelLabel(), "Level : Hard");
    }
    const std::vector<std::string> messages = windows.Messages();
    EXPECT_EQ(std::set<std::string>(messages.begin(), messages.end()).size(), messages.size());
    for (const std::string& message : messages)
      EXPECT_TRUE(notices.contains(message)) << message;
  }
}

// A book that cannot be read or written stops Save in Book, Auto create and Create book before
// anything is made or graded: no progress window, one message that ends "Nothing was saved.",
// the book as it was.
TEST_F(GridFormBookTest, ABookThatCannotTakePuzzlesStopsTheCommandBeforeAnyWork) {
  struct BrokenBook {
    const char* name;
    std::string path;
    std::string message;
    std::string title;
  };
  const std::string readOnly = folder.File("read-only.sbk");
  WriteFile(readOnly, "[3Hard]\r\n");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  const std::string aFolder = folder.File("a-folder");
  std::filesystem::create_directory(aFolder);
  const std::string missing = folder.File("no-such-folder/Vadivubook.sbk");
  const std::vector<BrokenBook> books = {
      {"read-only", readOnly,
       readOnly + " could not be written: the book file is read-only. Nothing was saved.",
       "File Not Saved"},
      {"a folder", aFolder, aFolder + " could not be read: Is a directory. Nothing was saved.",
       "File Not Read"},
      {"missing folder", missing,
       missing + " could not be written: No such file or directory. Nothing was saved.",
       "File Not Saved"}};
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"Save in Book",
       [&] {
         FillGridFromString(form, kEasyPuzzle);
         windows.Clear();
         SaveInBookCommand(form);
       }},
      {"Auto create",
       [&] {
         program.settings.autoCreate = true;
         LoadLevel(form, Level::Easy);
         program.settings.autoCreate = false;
         EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
       }},
      {"Create book", [&] {
         EXPECT_TRUE(TellThenTake(windows, FillBook(windows, program.solver, program.random,
                                                    program.creator))
                         .failed);
       }}};
  auto contents = [](const std::string& path) {  // a folder reads as nothing
    return std::filesystem::is_regular_file(path) ? ReadFile(path) : std::string();
  };
  for (const BrokenBook& book : books) {
    for (const auto& [command, run] : commands) {
      SCOPED_TRACE(std::string(command) + " on a book that is " + book.name);
      program.creator.bookPath = book.path;
      const std::string before = contents(book.path);
      ClearGrid(form, true);
      windows.Clear();
      run();
      EXPECT_EQ(windows.Trace(), std::vector<std::string>{"message: " + book.message});
      ASSERT_FALSE(windows.events.empty());
      EXPECT_EQ(windows.events.back().title, book.title);
      EXPECT_EQ(windows.events.back().icon, Icon::Error);
      EXPECT_EQ(contents(book.path), before);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("no-such-folder")));
}

TEST_F(GridFormBookTest, SaveInBookRefusesAFullGrid) {
  FillGridFromString(form, kEasySolution);
  windows.Clear();
  SaveInBookCommand(form);
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"There is nothing to be saved"});
}

TEST_F(GridFormBookTest, SaveInBookRefusesAPuzzleWithoutExactlyOneSolution) {
  for (const auto& [puzzle, message] :
       {std::pair<std::string, std::string>{
            kTwoSolutions, "This puzzle has more than one solution; it was not saved in the book."},
        {kNoSolution, "This puzzle has no solution; it was not saved in the book."}}) {
    ClearGrid(form, true);
    FillGridFromString(form, puzzle);
    windows.Clear();
    SaveInBookCommand(form);
    EXPECT_EQ(windows.Trace(), std::vector<std::string>{"message: " + message});
    EXPECT_FALSE(std::filesystem::exists(program.creator.bookPath));
  }
}

TEST_F(GridFormBookTest, TestLevelSaysWhenThereIsNotExactlyOneSolution) {
  for (const auto& [puzzle, note] : {std::pair<std::string, std::string>{
                                         kTwoSolutions, "This puzzle has more than one solution."},
                                     {kNoSolution, "This puzzle has no solution."}}) {
    ClearGrid(form, true);
    FillGridFromString(form, puzzle);
    windows.Clear();
    TestLevelCommand(form);
    ASSERT_FALSE(windows.Messages().empty());
    EXPECT_EQ(windows.Messages().back(),
              "Puzzle scaled as level " + form.board().LevelLabel().substr(8) + "\r\n" + note);
  }
}

TEST_F(GridFormBookTest, TestLevelNamesTheLevelAndResetShowsTheScrambledCopy) {
  ClearGrid(form, true);
  FillGridFromString(form, kEasyPuzzle);
  windows.Clear();
  TestLevelCommand(form);
  ASSERT_FALSE(windows.Messages().empty());
  const std::string scaled = windows.Messages().back();
  ASSERT_EQ(scaled.rfind("Puzzle scaled as level ", 0), 0u) << scaled;
  EXPECT_EQ(form.board().LevelLabel(), "Level : " + scaled.substr(23));
  EXPECT_EQ(windows.Trace().front(), "show frmChecking");

  ResetGrid(form);
  const std::string copy = form.board().ReadGridText();
  EXPECT_EQ(Givens(copy), Givens(kEasyPuzzle));
  EXPECT_EQ(form.board().LevelLabel(), "Level : " + scaled.substr(23));
}

TEST_F(GridFormBookTest, ThisPuzzleGradesAndPrintsTheGridAsItStands) {
  int printed = 0;
  FormHooks hooks;
  hooks.printPrintList = [&](Program& p) {
    ++printed;
    EXPECT_EQ(&p, &program);
  };
  form.SetHooks(std::move(hooks));
  PrintThisPuzzle(form);
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{"message: There is no Puzzle to print"});

  ClearGrid(form, true);
  FillGridFromString(form, kEasyPuzzle);
  windows.Clear();
  windows.QueuePopupChoice(0);
  PrintMenu(form);
  EXPECT_EQ(printed, 1);
  const std::vector<std::string> trace = windows.Trace();
  ASSERT_GE(trace.size(), 4u);
  EXPECT_EQ(trace.front(), "popup: This Puzzle|Print more puzzles");
  EXPECT_EQ(trace[trace.size() - 3], "show frmPrinting");
  EXPECT_EQ(trace[trace.size() - 2], "yield");
  EXPECT_EQ(trace.back(), "close frmPrinting");
  EXPECT_EQ(program.print.puzzlesPerPage, 1);
  EXPECT_EQ(program.print.printCount, 1);
  EXPECT_EQ(program.print.showLevelNames, 1);
  ASSERT_EQ(program.print.printLevels.size(), 1u);
  EXPECT_GE(program.print.printLevels[0], '0');
  EXPECT_LE(program.print.printLevels[0], '6');
  EXPECT_EQ(program.print.printPuzzleList, std::vector<std::string>{kEasyPuzzle});
  EXPECT_EQ(form.board().ReadGridText(), kEasyPuzzle);
}

TEST_F(GridFormBookTest, TheSaveAndPrintMenusHandOverToTheirWindows) {
  int saveAsFile = 0;
  int printMore = 0;
  FormHooks hooks;
  hooks.saveAsFile = [&] { ++saveAsFile; };
  hooks.printMorePuzzles = [&] { ++printMore; };
  form.SetHooks(std::move(hooks));
  windows.QueuePopupChoice(0);
  SaveMenu(form);
  windows.QueuePopupChoice(1);
  PrintMenu(form);
  EXPECT_EQ(windows.Trace(), (std::vector<std::string>{"popup: Save as File|Save in Book",
                                                       "popup: This Puzzle|Print more puzzles"}));
  EXPECT_EQ(saveAsFile, 1);
  EXPECT_EQ(printMore, 1);
}

}  // namespace
}  // namespace vadivu::test
