// The commands of the main window that use the puzzle book and the grading: the level menu,
// Save in Book, Test level and This Puzzle, driven without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "creation/temp_folder.h"
#include "ui/grid_form_fixture.h"

namespace vadivu::test {
namespace {

class GridFormBookTest : public GridFormTest {
 protected:
  // The base constructor has already run form.StartUp, so the path and the seed are set after
  // start-up and hold for the test body. The book lies in this test's own folder, and the fixed
  // seed keeps the random choices repeatable.
  GridFormBookTest() {
    program.Creator.BookPath = folder.File("Vadivubook.sbk");
    program.Random.Seed(7);
  }

  TempFolder folder;
};

// Only '0' counts as empty here, which is how ReadGridText shows an empty cell; a '.' would be
// counted as a given.
std::size_t Givens(const std::string& grid) {
  return static_cast<std::size_t>(
      std::count_if(grid.begin(), grid.end(), [](char c) { return c != '0'; }));
}

TEST_F(GridFormBookTest, TheLevelMenuListsTheSevenLevels) {
  form.CreateMenu();  // cancelled: nothing else happens
  EXPECT_EQ(windows.Trace(),
            std::vector<std::string>{"popup: Easy|Mild|Moderate|Difficult|Hard|Harder|Hardest"});
}

TEST_F(GridFormBookTest, ALevelWithoutPuzzlesLeavesTheGridClearedAndTheLabelReset) {
  // The label and cell 1 are filled first, so that the checks at the end can tell a reset form
  // from one that was never touched.
  form.SetLevelLabel("Level : Hard");
  form.SetCellText(1, "5");
  // Choices count from 0, so 3 picks Difficult, a level other than the one in the label.
  windows.QueuePopupChoice(3);
  form.CreateMenu();
  ASSERT_FALSE(windows.Messages().empty());
  EXPECT_EQ(windows.Messages().back(), "There are no puzzles for this level");
  EXPECT_EQ(form.ReadGridText(), std::string(81, '0'));
  EXPECT_EQ(form.CellColourOf(1), CellColour::Red);
  EXPECT_EQ(form.LevelLabel(), "Level : ");
  EXPECT_FALSE(form.BulkUpdate);
}

TEST_F(GridFormBookTest, SaveInBookThenALevelPuzzleFromTheBook) {
  form.SaveInBookCommand();
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"There is nothing to be saved"});

  form.ClearGrid(true);
  form.FillGridFromString(kEasyPuzzle);
  windows.Clear();
  form.SaveInBookCommand();
  ASSERT_FALSE(windows.Messages().empty());
  const std::string saved = windows.Messages().back();
  // rfind with position 0 can match only at the start, so this is a test for the prefix. The
  // prefix is 16 characters long, and the rest of the message is the level name.
  ASSERT_EQ(saved.rfind("Puzzle saved as ", 0), 0u) << saved;
  const std::string levelName = saved.substr(16);
  int level = -1;
  for (int i = 0; i < kLevelCount; ++i) {
    if (program.Creator.LevelNames[static_cast<std::size_t>(i)] == levelName) level = i;
  }
  // The level stays -1 when no name matches; stopping here keeps that value from reaching
  // LoadLevel.
  ASSERT_GE(level, 0);

  form.Clear();
  windows.Clear();
  form.LoadLevel(level);
  const std::string grid = form.ReadGridText();
  EXPECT_EQ(Givens(grid), Givens(kEasyPuzzle));  // a relabelled, scrambled copy
  EXPECT_EQ(form.LevelLabel(), "Level : " + levelName);
  // The solver must hold the same puzzle as the cells on the form, not just the form alone.
  EXPECT_EQ(GetGridString(program.Solver), grid);
  EXPECT_EQ(form.FocusedCell(), 1);
  // Cells count from 1 and the characters of the grid from 0, so cell 1 is compared with grid[0].
  for (int k = 1; k <= 81; ++k) {
    EXPECT_EQ(form.CellColourOf(k),
              grid[static_cast<std::size_t>(k - 1)] == '0' ? CellColour::Black : CellColour::Red);
  }
  EXPECT_TRUE(windows.Messages().empty());
  EXPECT_FALSE(form.BulkUpdate);
}

// A grid with no empty cell gets the same answer as an empty one.
TEST_F(GridFormBookTest, SaveInBookRefusesAFullGrid) {
  form.FillGridFromString(kEasySolution);
  windows.Clear();
  form.SaveInBookCommand();
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"There is nothing to be saved"});
}

TEST_F(GridFormBookTest, SaveInBookRefusesAPuzzleWithoutExactlyOneSolution) {
  for (const auto& [puzzle, message] :
       {std::pair<std::string, std::string>{
            kTwoSolutions, "This puzzle has more than one solution; it was not saved in the book."},
        {kNoSolution, "This puzzle has no solution; it was not saved in the book."}}) {
    form.ClearGrid(true);
    form.FillGridFromString(puzzle);
    windows.Clear();
    form.SaveInBookCommand();
    // Comparing the whole trace, not just the messages, also shows that no other window event was
    // recorded before the refusal.
    EXPECT_EQ(windows.Trace(), std::vector<std::string>{"message: " + message});
    EXPECT_FALSE(std::filesystem::exists(program.Creator.BookPath));
  }
}

TEST_F(GridFormBookTest, TestLevelSaysWhenThereIsNotExactlyOneSolution) {
  for (const auto& [puzzle, note] : {std::pair<std::string, std::string>{
                                         kTwoSolutions, "This puzzle has more than one solution."},
                                     {kNoSolution, "This puzzle has no solution."}}) {
    form.ClearGrid(true);
    form.FillGridFromString(puzzle);
    windows.Clear();
    form.TestLevelCommand();
    ASSERT_FALSE(windows.Messages().empty());
    // Dropping the 8 characters of "Level : " leaves the level name, so the label and the message
    // must agree. The note follows on a line of its own.
    EXPECT_EQ(windows.Messages().back(),
              "Puzzle scaled as level " + form.LevelLabel().substr(8) + "\r\n" + note);
  }
}

TEST_F(GridFormBookTest, TestLevelNamesTheLevelAndResetShowsTheScrambledCopy) {
  form.ClearGrid(true);
  form.FillGridFromString(kEasyPuzzle);
  windows.Clear();
  form.TestLevelCommand();
  ASSERT_FALSE(windows.Messages().empty());
  const std::string scaled = windows.Messages().back();
  ASSERT_EQ(scaled.rfind("Puzzle scaled as level ", 0), 0u) << scaled;
  // The prefix has 23 characters and substr takes all that follows it, so a note after the level
  // name would make this comparison fail.
  EXPECT_EQ(form.LevelLabel(), "Level : " + scaled.substr(23));
  EXPECT_EQ(windows.Trace().front(), "show frmChecking");

  form.ResetGrid();
  const std::string copy = form.ReadGridText();
  // The copy is scrambled, so the number of givens is compared and not the text.
  EXPECT_EQ(Givens(copy), Givens(kEasyPuzzle));
  EXPECT_EQ(form.LevelLabel(), "Level : " + scaled.substr(23));
}

TEST_F(GridFormBookTest, ThisPuzzleGradesAndPrintsTheGridAsItStands) {
  int printed = 0;
  // The hook takes the place of the printing and counts its calls; comparing addresses shows that
  // it is handed this very program and not a copy.
  form.PrintPrintListHook = [&](Program& p) {
    ++printed;
    EXPECT_EQ(&p, &program);
  };
  form.PrintThisPuzzle();
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{"message: There is no Puzzle to print"});

  form.ClearGrid(true);
  form.FillGridFromString(kEasyPuzzle);
  windows.Clear();
  windows.QueuePopupChoice(0);
  form.PrintMenu();
  // The count covers both attempts, so it also shows that the empty grid above never reached the
  // hook.
  EXPECT_EQ(printed, 1);
  const std::vector<std::string> trace = windows.Trace();
  // Four entries are the popup and the three closing events. Stopping on a shorter trace keeps the
  // indexes counted back from its end in range; entries between the popup and those three are left
  // open.
  ASSERT_GE(trace.size(), 4u);
  EXPECT_EQ(trace.front(), "popup: This Puzzle|Print more puzzles");
  EXPECT_EQ(trace[trace.size() - 3], "show frmPrinting");
  EXPECT_EQ(trace[trace.size() - 2], "yield");
  EXPECT_EQ(trace.back(), "close frmPrinting");
  EXPECT_EQ(program.Print.PuzzlesPerPage, 1);
  EXPECT_EQ(program.Print.PrintCount, 1);
  EXPECT_EQ(program.Print.ShowLevelNames, 1);
  ASSERT_EQ(program.Print.PrintLevels.size(), 1u);
  // The level is kept as a digit character, '0' to '6' for the seven levels, and not as a number.
  EXPECT_GE(program.Print.PrintLevels[0], '0');
  EXPECT_LE(program.Print.PrintLevels[0], '6');
  // The list must hold the puzzle exactly as it was entered, not a scrambled copy, and the grid
  // must still show it afterwards.
  EXPECT_EQ(program.Print.PrintPuzzleList, std::vector<std::string>{kEasyPuzzle});
  EXPECT_EQ(form.ReadGridText(), kEasyPuzzle);
}

TEST_F(GridFormBookTest, TheSaveAndPrintMenusHandOverToTheirWindows) {
  int saveAsFile = 0;
  int printMore = 0;
  form.SaveAsFileHook = [&] { ++saveAsFile; };
  form.PrintMorePuzzlesHook = [&] { ++printMore; };
  windows.QueuePopupChoice(0);
  form.SaveMenu();
  windows.QueuePopupChoice(1);
  form.PrintMenu();
  // Two popups and nothing else: with the hooks set, neither choice leads to a further window
  // event.
  EXPECT_EQ(windows.Trace(), (std::vector<std::string>{"popup: Save as File|Save in Book",
                                                       "popup: This Puzzle|Print more puzzles"}));
  EXPECT_EQ(saveAsFile, 1);
  EXPECT_EQ(printMore, 1);
}

}  // namespace
}  // namespace vadivu::test
