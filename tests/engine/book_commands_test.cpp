// SPDX-License-Identifier: GPL-3.0-or-later
// The book's routines hand back what the person is to be told instead of telling it: while
// they run only their progress windows open; the caller shows the messages afterwards.
#include "engine/book_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creation/temp_folder.h"
#include "support/puzzle_corpus.h"
#include "support/sample_puzzles.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;

// The whole text of the box for a section the book lacks.
Message SectionMissing(const std::string& section) {
  return {"Section, " + section +
              ", Not Found. ~(NumKeys)\r\nVerify spelling and capitilization is correct.  "
              "Case-sensative.",
          Icon::Information, "Section Not Found."};
}

struct BookCommandsFixture : ::testing::Test {
  ScriptedWindowSystem ws;  // takes the routines' progress only
  SolverState s;
  CreatorState c;
  RandomSource random{3};
  test::TempFolder folder;
  void SetUp() override {
    test::StartEmptyGrid(s, 3);
    InitCreator(c);
    c.bookPath = folder.File("Vadivubook.sbk");
    test::WriteFile(c.bookPath, "[3Mild]\r\n");
  }
};

TEST_F(BookCommandsFixture, EachRoutineReturnsItsMessagesAndShowsNone) {
  std::string puzzle = kEasyPuzzle;
  const Outcome<SaveOutcome> saved = SaveInBook(ws, s, random, c, puzzle, false);
  EXPECT_EQ(saved.value, SaveOutcome::Saved);
  EXPECT_EQ(saved.messages,
            (Messages{SectionMissing("3Easy"), SectionMissing("3Easy"), {"Puzzle saved as Easy"}}));

  const Outcome<BookPick> pick = PickForLevel(s, random, c, Level::Hard, false);
  EXPECT_EQ(pick.value.encoded, "");
  EXPECT_FALSE(pick.value.makeNew);
  EXPECT_EQ(pick.messages,
            (Messages{SectionMissing("3Hard"), {"There are no puzzles for this level"}}));

  const Outcome<int> level = TestLevel(ws, s, random, kEasyPuzzle, GradingMode::Checking);
  EXPECT_EQ(level.value, 0);
  EXPECT_EQ(level.messages, Messages{{"Puzzle scaled as level Easy"}});

  c.bookPath = folder.File("none/Vadivubook.sbk");
  const Messages cannotWrite = {{c.bookPath +
                                     " could not be written: No such file or directory. Nothing "
                                     "was saved.",
                                 Icon::Error, "File Not Saved"}};
  const Outcome<bool> ready = BookReadyForSaving(c);
  EXPECT_FALSE(ready.value);
  EXPECT_EQ(ready.messages, cannotWrite);
  const Outcome<FillResult> fill = FillBook(ws, s, random, c);
  EXPECT_TRUE(fill.value.failed);
  EXPECT_EQ(fill.messages, cannotWrite);

  // Only the grading's Checking windows opened, twice; no box.
  const std::vector<std::string> checking = {"show frmChecking", "yield", "close frmChecking"};
  std::vector<std::string> twice = checking;
  twice.insert(twice.end(), checking.begin(), checking.end());
  EXPECT_EQ(ws.Trace(), twice);
}

}  // namespace
}  // namespace vadivu
