// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle book: the storage code, where the book lives, and saving with its messages,
// duplicates, key numbers and failed writes.
#include "creation/book.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "creation/temp_folder.h"
#include "engine/book_commands.h"
#include "forms/ini_file.h"
#include "support/puzzle_corpus.h"
#include "support/sample_puzzles.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;
using test::kEasyPuzzleB;
using test::kEasyPuzzleC;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Checks how puzzles are encoded and saved in the book, comparing the outcome, the windows and
// messages shown, and the file byte for byte. Each fixture test starts with an empty 9 x 9 grid, a
// fixed random seed and a book path in its own temporary folder, where no book exists until a test
// writes or saves one. A successful save leaves the caller's puzzle string encoded, so the tests
// hand over a fresh copy each time. The scripted window system keeps collecting events until it is
// cleared.
std::string Encoded(SolverState& s, std::string puzzle) {
  // EncodePuzzle rewrites the string it is given; the by-value parameter keeps the caller's plain
  // puzzle intact.
  return EncodePuzzle(s, puzzle);
}

// The message is compared whole, so its spelling, its spaces and the CR LF have to match the
// program's text exactly.
std::string SectionMissing(const std::string& section) {
  return "Section, " + section +
         ", Not Found. ~(NumKeys)\r\nVerify spelling and capitilization is correct.  "
         "Case-sensative.";
}

struct BookFixture : ::testing::Test {
  ScriptedWindowSystem ws;
  SolverState s;
  CreatorState c;
  RandomSource random{21};
  TempFolder folder;
  void SetUp() override {
    test::StartEmptyGrid(s, 3);
    InitCreator(c);
    // Set after InitCreator, so that the path in the temporary folder is the one that stands when
    // a test saves.
    c.bookPath = folder.File("Vadivubook.sbk");
  }
};

// A section name is the box size followed by the level name, which keeps a level's 9 x 9 puzzles
// ("3...") apart from its 16 x 16 ones ("4...").
TEST_F(BookFixture, InitCreatorValues) {
  EXPECT_EQ(BookSection(s, Level::Moderate), "3Moderate");
}

// On Linux /proc/self/exe links to the running program, so the expected folder doesn't depend on
// the current directory.
TEST(BookPath, ProgramFolderWhenWritableElseUserData) {
  // The test program's folder (the build folder) is writable.
  const std::string exeFolder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  EXPECT_EQ(DefaultBookPath(), exeFolder + "/Vadivubook.sbk");
}

TEST_F(BookFixture, EncodeBothSizes) {
  // Digits 1 to 9 become H to P and 0 becomes x: 1 gives H, 4 gives K, 7 gives N.
  std::string row = "147098056";
  EXPECT_EQ(EncodePuzzle(s, row), "HKNxPOxLM");
  EXPECT_EQ(row, "HKNxPOxLM");
  EXPECT_EQ(EncodePuzzle(s, row), "HKNxPOxLM");  // already encoded: unchanged

  // With boxes of 4 the symbols A to G carry on the row as Q to W. W is therefore the last letter
  // allowed and X is one too far, and a value of 81 cells no longer fits the grid.
  InitGrid(s, 4);
  std::string all = "0123456789ABCDEFG";
  EXPECT_EQ(EncodePuzzle(s, all), "xHIJKLMNOPQRSTUVW");
  EXPECT_TRUE(IsEncodedPuzzle(s, std::string(256, 'W')));
  EXPECT_FALSE(IsEncodedPuzzle(s, std::string(256, 'X')));
  EXPECT_FALSE(IsEncodedPuzzle(s, std::string(81, 'H')));
}

TEST_F(BookFixture, EncodedValueCheck) {
  EXPECT_TRUE(IsEncodedPuzzle(s, Encoded(s, kEasyPuzzle)));
  EXPECT_FALSE(IsEncodedPuzzle(s, ""));
  EXPECT_FALSE(IsEncodedPuzzle(s, std::string(80, 'H')));
  EXPECT_FALSE(IsEncodedPuzzle(s, std::string(82, 'H')));
  // The 80 good letters make the length right with one more, so in this and the following checks
  // the last character alone decides: a plain digit, a capital X and a lower-case h are refused
  // too.
  EXPECT_FALSE(IsEncodedPuzzle(s, std::string(80, 'H') + "Q"));  // symbol 10 on a 9 x 9 grid
  EXPECT_FALSE(IsEncodedPuzzle(s, std::string(80, 'H') + "1"));
  EXPECT_FALSE(IsEncodedPuzzle(s, std::string(80, 'H') + "X"));
  EXPECT_FALSE(IsEncodedPuzzle(s, std::string(80, 'H') + "h"));
}

TEST_F(BookFixture, FirstSaveIntoAMissingSection) {
  // Another level's section is there beforehand, to show that the save adds the new section after
  // it and leaves its puzzle alone.
  WriteFile(c.bookPath, "[3Mild]\r\n1=" + Encoded(s, kEasyPuzzleB) + "\r\n");
  std::string puzzle = kEasyPuzzle;
  EXPECT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, puzzle, false)), SaveOutcome::Saved);
  EXPECT_EQ(puzzle, Encoded(s, kEasyPuzzle));
  // The whole trace is compared in order: the checking window is closed before the first message
  // appears, and one message more or fewer fails the test.
  EXPECT_EQ(ws.Trace(), (std::vector<std::string>{"show frmChecking", "yield", "close frmChecking",
                                                  "message: " + SectionMissing("3Easy"),
                                                  "message: " + SectionMissing("3Easy"),
                                                  "message: Puzzle saved as Easy"}));
  EXPECT_EQ(ReadFile(c.bookPath), "[3Mild]\r\n1=" + Encoded(s, kEasyPuzzleB) +
                                      "\r\n[3Easy]\r\n1=" + Encoded(s, kEasyPuzzle) + "\r\n");
}

TEST_F(BookFixture, MissingBookIsCreatedOnTheFirstSave) {
  std::string puzzle = kEasyPuzzle;
  EXPECT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, puzzle, true)), SaveOutcome::Saved);
  // A silent save belongs to a fill, which expects a missing book: no "not found" boxes.
  EXPECT_EQ(ws.Trace(),
            (std::vector<std::string>{"show frmChecking", "yield", "close frmChecking"}));
  EXPECT_EQ(ReadFile(c.bookPath), "[3Easy]\r\n1=" + Encoded(s, kEasyPuzzle) + "\r\n");
}

TEST_F(BookFixture, DuplicatesAndKeyNumbers) {
  for (const char* p : {kEasyPuzzle, kEasyPuzzleB}) {
    std::string puzzle = p;
    EXPECT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, puzzle, true)), SaveOutcome::Saved);
  }
  // Drops the events of the two saves above, so that only the duplicate's message is compared.
  ws.Clear();
  std::string again = kEasyPuzzle;
  // The puzzle is passed in plain form and still found, although the book holds it encoded. The
  // last argument only silences the message: the silent attempt below has the same outcome.
  EXPECT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, again, false)),
            SaveOutcome::AlreadyInBook);
  EXPECT_EQ(ws.Messages(), std::vector<std::string>{"This puzzle is already in the book"});
  ws.Clear();
  again = kEasyPuzzleB;
  EXPECT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, again, true)),
            SaveOutcome::AlreadyInBook);
  EXPECT_TRUE(ws.Messages().empty());

  const std::string a = Encoded(s, kEasyPuzzle), b = Encoded(s, kEasyPuzzleB),
                    cc = Encoded(s, kEasyPuzzleC);
  // Neither refused duplicate has left a third key behind.
  EXPECT_EQ(ReadFile(c.bookPath), "[3Easy]\r\n1=" + a + "\r\n2=" + b + "\r\n");

  // Key 1 removed by hand: the next key number would be 2 again, which is in use; the new
  // puzzle takes the smallest free number above it and the stored one stays.
  WriteFile(c.bookPath, "[3Easy]\r\n2=" + b + "\r\n");
  std::string third = kEasyPuzzleC;
  EXPECT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, third, true)), SaveOutcome::Saved);
  EXPECT_EQ(ReadFile(c.bookPath), "[3Easy]\r\n2=" + b + "\r\n3=" + cc + "\r\n");
}

TEST_F(BookFixture, TransformedCopyCountsAsNew) {
  std::string puzzle = kEasyPuzzle;
  EXPECT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, puzzle, true)), SaveOutcome::Saved);
  std::string moved = kEasyPuzzle;
  std::swap(moved[0], moved[1]);  // columns 1 and 2 of the first row only: a different string
  BookNotices notices;
  EXPECT_FALSE(IsInBook(s, c, Encoded(s, moved), Level::Easy, notices));
  EXPECT_TRUE(IsInBook(s, c, Encoded(s, kEasyPuzzle), Level::Easy, notices));
  // The same puzzle is not found under another level: the search covers only the section of the
  // level asked for.
  EXPECT_FALSE(IsInBook(s, c, Encoded(s, kEasyPuzzle), Level::Mild, notices));
}

TEST_F(BookFixture, FailedWriteIsNotAnnouncedAsSaved) {
  c.bookPath = folder.File("missing-folder/Vadivubook.sbk");
  std::string puzzle = kEasyPuzzle;
  EXPECT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, puzzle, false)),
            SaveOutcome::WriteFailed);
  // Found before the grading: no checking window, one message, nothing saved.
  EXPECT_EQ(ws.Trace(), std::vector<std::string>{"message: " + c.bookPath +
                                                 " could not be written: No such file or "
                                                 "directory. Nothing was saved."});
  // The string is still plain, because the refusal comes before the puzzle is encoded.
  EXPECT_EQ(puzzle, kEasyPuzzle);
}

TEST_F(BookFixture, BigGridValueReadsBackWhole) {
  InitGrid(s, 4);
  std::string puzzle =
      "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000"
      "40050090001D000000A74300F00000100000000D200000000A00000900DC6G000000E40004002009000CD130"
      "BG000A00548170C0E002090060000043G0003005010A0E00CA00G4200790000085300E060D0B00F7";
  ASSERT_EQ(puzzle.size(), 256u);
  // Has to stop the test on failure: without a written book the text below would be empty, and
  // substr(1) on an empty string throws.
  ASSERT_EQ(TellThenTake(ws, SaveInBook(ws, s, random, c, puzzle, true)), SaveOutcome::Saved);
  EXPECT_EQ(puzzle.find_first_not_of("HIJKLMNOPQRSTUVWx"), std::string::npos);
  const std::string text = ReadFile(c.bookPath);
  // The level isn't fixed here, so the section name is taken from the file's first header: in
  // "[4Easy]" the bracket closes at index 6, which leaves the 5 characters from index 1.
  const std::string section = text.substr(1, text.find(']') - 1);
  EXPECT_EQ(section.front(), '4');
  // The save has encoded the puzzle in place, so this compares all 256 letters and would show a
  // value cut short on reading.
  EXPECT_EQ(TellThenTake(ws, ReadIniValue(c.bookPath, section, "1")), puzzle);
}

}  // namespace
}  // namespace vadivu
