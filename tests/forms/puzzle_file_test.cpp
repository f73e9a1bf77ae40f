// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/puzzle_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "forms/grid_form_fixture.h"
#include "support/sample_puzzles.h"
#include "support/test_files.h"
#include "support/watchdog.h"

namespace vadivu {
namespace {

namespace fs = std::filesystem;

// Checks saving a grid to a puzzle file and loading one back, through a form whose dialogs are
// simulated. A test queues the file names, answers or list choices the dialogs will give, runs a
// command on the form, then compares the recorded window events, the board and the files on disk.
// The fixture gives each test a scratch folder of its own, so file listings can be compared whole.
// Queued replies have to be in place before the command runs, because a dialog that finds nothing
// queued counts as cancelled. Refused files are checked for two things together: the exact
// message, and a grid left as it was.
constexpr char kIllegal[] = "Illigal puzzle file";
// Compared byte for byte with the recorded message, so the two carriage returns between the
// sentences are part of what is expected.
constexpr char kOverwrite[] = "File already exists\r\rOverwrite";

class PuzzleFileTest : public test::GridFormTest {
 protected:
  // Clearing before creating matters: a process id can come round again, and files left by an
  // interrupted run would otherwise appear in FilesInFolder or set off an overwrite question.
  PuzzleFileTest() {
    // The process id keeps test programs running at the same time apart, and the test name keeps
    // the tests of one process apart. GoogleTest sets the current test info before it constructs
    // the fixture, so it can be used here.
    folder = fs::temp_directory_path() /
             ("vadivu_puzzle_file_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~PuzzleFileTest() override { fs::remove_all(folder); }

  std::string Path(const std::string& name) const { return (folder / name).string(); }
  // Binary mode keeps CR, LF and control bytes exactly as given, and streaming a std::string also
  // writes embedded NUL bytes. The temporary stream closes at the end of the statement, so the
  // content is in the file before a following Load opens it.
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(Path(name), std::ios::binary) << content;
  }
  std::string Read(const std::string& name) const { return test::ReadFile(Path(name)); }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so sorting is what makes the comparison with a
    // fixed list dependable.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Forgets the earlier window events first, so that what a test then checks comes from this load
  // alone. Replies queued beforehand have to survive the Clear: the collection test queues its
  // list choice before calling this.
  void Load(const std::string& name) {
    windows.Clear();
    LoadPuzzleFile(form, Path(name));
  }

  fs::path folder;
};

TEST_F(PuzzleFileTest, SavesAnEmptyGridAsZerosAndCrLf) {
  windows.QueueFileName(Path("empty"));
  SavePuzzleFile(form);
  // 81 cells give 81 characters, with 0 for an empty cell, followed by a single CR LF.
  EXPECT_EQ(Read("empty.sud"), std::string(81, '0') + "\r\n");
  // Comparing the whole listing also shows that saving leaves no second file behind.
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"empty.sud"});
  // One event means that a new name brings up the file dialog and no overwrite question. ASSERT
  // stops the test here if the list is empty, before it is indexed.
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::FileDialog);
  EXPECT_EQ(windows.events[0].text, "Type in the name you want to save with");
}

TEST_F(PuzzleFileTest, AppendsTheExtensionOnlyWhenNoSudIsInTheName) {
  // The search for .sud is case-sensitive and looks anywhere in the name. So upper.SUD still gets
  // the extension, while inside.sud.vadivu is kept although it ends differently.
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"plain", "plain.sud"},
      {"upper.SUD", "upper.SUD.sud"},
      {"kept.sud", "kept.sud"},
      {"inside.sud.vadivu", "inside.sud.vadivu"},
  };
  for (const auto& c : cases) {
    windows.QueueFileName(Path(c.chosen));
    SavePuzzleFile(form);
    EXPECT_TRUE(fs::exists(Path(c.written))) << c.chosen;
  }
  // Four different names must give four files; a fifth would mean that some name was written
  // twice, with and without the extension.
  EXPECT_EQ(FilesInFolder().size(), 4u);
}

TEST_F(PuzzleFileTest, RoundTripLoadsValuesInRedWithoutGivens) {
  // The characters go into consecutive cells from the given one: 5 into cell 1 and 3 into cell 2.
  Type(1, "53");
  Type(81, "9");
  const std::string grid = form.board().ReadGridText();
  windows.QueueFileName(Path("round"));
  SavePuzzleFile(form);

  // Emptying the grid first makes the comparison below depend on the load, not on values still
  // there from typing.
  ClearGrid(form, true);
  Load("round.sud");
  EXPECT_TRUE(windows.Messages().empty());
  EXPECT_EQ(form.board().ReadGridText(), grid);
  EXPECT_EQ(form.board().CellColourOf(1), CellColour::Red);
  EXPECT_EQ(form.board().CellColourOf(81), CellColour::Red);
  // Row 1 holds 5 and 3, so the remaining digits are 1, 2, 4, 6, 7, 8 and 9. This shows that
  // loading updates the row's label along with its cells.
  EXPECT_EQ(form.board().RowLabel(1), "1246789");
  EXPECT_EQ(form.board().LevelLabel(), "Level : ");
  // Loading records no givens: Reset grid empties the grid.
  ResetGrid(form);
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
}

TEST_F(PuzzleFileTest, OverwriteNoAsksAgainAndCancelWritesNothing) {
  Write("old.sud", "old content");
  // A single name is queued. The answer No brings the file dialog back, and that second dialog
  // finds the queue empty.
  windows.QueueFileName(Path("old.sud"));
  windows.QueueAnswer(kAnswerNo);
  SavePuzzleFile(form);  // the second dialog is cancelled
  EXPECT_EQ(Read("old.sud"), "old content");
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"old.sud"});
  // The order is dialog, question, dialog. The size is asserted first because the checks below
  // index up to event 2.
  ASSERT_EQ(windows.events.size(), 3u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::FileDialog);
  EXPECT_EQ(windows.events[1].kind, WindowEvent::Kind::Message);
  EXPECT_EQ(windows.events[1].text, kOverwrite);
  EXPECT_EQ(windows.events[1].buttons, Buttons::YesNo);
  EXPECT_EQ(windows.events[1].icon, Icon::Error);
  EXPECT_EQ(windows.events[1].title, "");
  EXPECT_EQ(windows.events[2].kind, WindowEvent::Kind::FileDialog);
}

TEST_F(PuzzleFileTest, OverwriteYesReplacesTheFileWhole) {
  Write("old.sud", "old content");
  Type(1, "7");
  // The name is given without its extension, yet the question must still come. The check for an
  // existing file therefore has to use the completed name, old.sud.
  windows.QueueFileName(Path("old"));
  windows.QueueAnswer(kAnswerYes);
  SavePuzzleFile(form);
  EXPECT_EQ(Read("old.sud"), "7" + std::string(80, '0') + "\r\n");
  // The replaced file stands alone: neither a backup nor a file named plain old may remain.
  EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"old.sud"});
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{kOverwrite});
}

TEST_F(PuzzleFileTest, SaveFailureNamesTheFileAndTheReason) {
  // The folder named missing does not exist, and saving must report that instead of creating it.
  // The message carries the completed name, with .sud added.
  const std::string path = Path("missing/p");
  windows.QueueFileName(path);
  SavePuzzleFile(form);
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"Cannot save the puzzle file " + path +
                                                         ".sud: No such file or directory"});
}

TEST_F(PuzzleFileTest, ReadsTheFirstFieldOfTheFirstLine) {
  const std::string puzzle = test::kEasyPuzzle;
  // The field ends at a comma or at the line end and must be exactly 81 characters once leading
  // blanks are gone. Dropping the first character leaves 80, adding a 0 makes 82, and a comma
  // after character 40 leaves a field of 40; all three are refused.
  const struct {
    std::string content;
    std::string grid;  // "" when the file is refused
  } cases[] = {
      {puzzle + "\r\n", puzzle},
      {puzzle, puzzle},                                   // no line end
      {"   " + puzzle + ",comment\r\nmore\r\n", puzzle},  // blanks, comma
      {"\t" + puzzle + "\n", puzzle},
      {puzzle.substr(1) + "\r\n", ""},     // one short
      {puzzle + "0\r\n", ""},              // one long
      {"", ""},                            // empty file
      {"\r\n" + puzzle + "\r\n", puzzle},  // not the Part's first line, but a common form
      {"\r\n" + puzzle + "\r\n" + puzzle + "\r\n", ""},  // two puzzles
      {puzzle.substr(0, 40) + "," + puzzle.substr(40), ""},
      {"\xEF\xBB\xBF" + puzzle + "\r\n", puzzle},  // a byte-order mark before the line
  };
  for (const auto& c : cases) {
    Type(1, "9");  // a load replaces whatever was there; a refused file leaves it
    // Taken after typing, so the refusal check holds whether or not the 9 went in. Once the easy
    // puzzle is loaded, its first row, 302095100, already has a 9.
    const std::string before = form.board().ReadGridText();
    Write("case.sud", c.content);
    Load("case.sud");
    // An empty expected grid marks a refusal, which a real grid text cannot be mistaken for, since
    // that has 81 characters here.
    if (c.grid.empty()) {
      EXPECT_EQ(windows.Messages(), std::vector<std::string>{kIllegal}) << c.content;
      EXPECT_EQ(form.board().ReadGridText(), before) << c.content;
    } else {
      EXPECT_TRUE(windows.Messages().empty()) << c.content;
      EXPECT_EQ(form.board().ReadGridText(), c.grid) << c.content;
    }
  }
}

TEST_F(PuzzleFileTest, ZeroLeavesTheCellEmptyAndBlack) {
  // Three characters and 78 zeros make the 81 needed, so the file is accepted and only the
  // colouring is under test.
  Write("start.sud", "530" + std::string(78, '0') + "\r\n");
  Load("start.sud");
  EXPECT_EQ(form.board().CellText(1), "5");
  EXPECT_EQ(form.board().CellText(2), "3");
  EXPECT_EQ(form.board().CellColourOf(1), CellColour::Red);
  EXPECT_EQ(form.board().CellColourOf(2), CellColour::Red);
  EXPECT_EQ(form.board().CellText(3), "");
  // Red is for cells that received a value from the file; a 0 must not colour its cell.
  EXPECT_EQ(form.board().CellColourOf(3), CellColour::Black);
  EXPECT_EQ(form.board().CellColourOf(4), CellColour::Black);
}

TEST_F(PuzzleFileTest, ConflictingValueIsRefusedWithItsMessage) {
  // The length is right, 2 + 79 = 81, so the file itself is accepted. The second 5 is then turned
  // down as a cell value, because cell 1 in the same row already holds one.
  Write("conflict.sud", "55" + std::string(79, '0'));
  Load("conflict.sud");
  EXPECT_EQ(windows.Messages(),
            std::vector<std::string>{"the digit 5 is not possible here.\r\nIt must already have "
                                     "been used in this row,column or 3x3 block"});
  // The refusal concerns one cell: the value placed before it stays.
  EXPECT_EQ(form.board().CellText(1), "5");
  EXPECT_EQ(form.board().CellText(2), "");
}

TEST_F(PuzzleFileTest, SixteenBySixteenFiles) {
  // The argument is the side of a block, so 4 gives a grid of 16 x 16 = 256 cells.
  UseGridSize(4);
  std::string line(256, '0');
  // String positions count from 0 and cells from 1, so positions 0, 1 and 255 are cells 1, 2 and
  // 256.
  line[0] = 'a';
  line[1] = 'A';
  line[255] = 'G';
  Write("big.sud", line + "\r\n");
  Load("big.sud");
  // A character that is no symbol of this grid leaves its cell empty without any message, unlike a
  // wrong line length.
  EXPECT_TRUE(windows.Messages().empty());
  EXPECT_EQ(form.board().CellText(1), "");  // lower case is no symbol
  EXPECT_EQ(form.board().CellText(2), "A");
  EXPECT_EQ(form.board().CellText(256), "G");

  // A 9 x 9 file under the 16 x 16 grid is of the wrong length; the grid stays as it was.
  const std::string before = form.board().ReadGridText();
  Write("small.sud", std::string(test::kEasyPuzzle) + "\r\n");
  Load("small.sud");
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{kIllegal});
  EXPECT_EQ(form.board().ReadGridText(), before);
}

TEST_F(PuzzleFileTest, FileWithoutSudHoldsOneLinePerRow) {
  const std::string puzzle = test::kEasyPuzzle;
  std::string rows;
  for (int r = 0; r < 9; ++r)
    rows += puzzle.substr(static_cast<size_t>(r) * 9, 9) + "\r\n";
  // The same nine rows with LF alone, 10 bytes a row instead of the 11 that CR LF gives.
  const std::string lf = [&] {
    std::string text;
    for (int r = 0; r < 9; ++r)
      text += puzzle.substr(static_cast<size_t>(r) * 9, 9) + "\n";
    return text;
  }();
  // Each row in rows takes 9 + 2 = 11 bytes, so substr(11) drops the first row for a replacement
  // and cutting 11 from the end leaves eight rows. An x passes in an unspaced row of nine
  // characters, but not in a row with blanks between groups.
  const struct {
    std::string content;
    bool accepted;
  } cases[] = {
      {rows, true},
      {lf, true},
      {lf.substr(0, lf.size() - 1), true},                // no line end after the last row
      {rows + "\r\n", true},                              // a blank line after the rows
      {rows + "302095100\r\n", false},                    // a tenth row
      {rows.substr(0, rows.size() - 11), false},          // eight rows
      {"3 0 2 0 9 5 1 0 0\r\n" + rows.substr(11), true},  // blanks between cells
      {puzzle + "\r\n", true},                            // one line
      {"3x2095100\r\n" + rows.substr(11), true},          // a plain row: x leaves its cell empty
      {"3x2 095 100\r\n" + rows.substr(11), false},
      {"\xEF\xBB\xBF" + rows, true},  // a byte-order mark before the first row
  };
  for (const auto& c : cases) {
    const std::string before = form.board().ReadGridText();
    Write("rows.txt", c.content);
    Load("rows.txt");
    if (c.accepted) {
      EXPECT_TRUE(windows.Messages().empty()) << c.content;
      std::string expected = puzzle;
      // Only the accepted row starting 3x has an x at position 1. That cell must read as empty,
      // which the grid text shows as 0.
      if (c.content[1] == 'x') expected[1] = '0';
      EXPECT_EQ(form.board().ReadGridText(), expected) << c.content;
    } else {
      EXPECT_EQ(windows.Messages(), std::vector<std::string>{kIllegal}) << c.content;
      EXPECT_EQ(form.board().ReadGridText(), before) << c.content;
    }
  }
}

TEST_F(PuzzleFileTest, EveryCommonFormLoadsFromAnyFile) {
  const std::string puzzle = test::kEasyPuzzle;
  std::string dotted = puzzle;
  std::replace(dotted.begin(), dotted.end(), '0', '.');
  // Built to look like a printed grid. The first row, 302095100, becomes | 3 . 2 | . 9 5 | 1 . . |
  // between the frame lines.
  std::string framed = "+-------+-------+-------+\n";
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      framed += (c % 3 == 0 ? "| " : "");
      framed += dotted[static_cast<size_t>(r * 9 + c)];
      framed += ' ';
    }
    framed += "|\n";
    // True for r = 2, 5 and 8, so a frame line closes each band of three rows, the last one
    // included.
    if (r % 3 == 2) framed += "+-------+-------+-------+\n";
  }
  std::string sdk = "[Puzzle]\r\n";
  for (int r = 0; r < 9; ++r)
    sdk += dotted.substr(static_cast<size_t>(r) * 9, 9) + "\r\n";
  // The framed grid appears under .txt, .ss and .sud names, so its form has to be recognised from
  // the content and not from the extension.
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"plain.txt", puzzle + "\n"},
      {"dots.txt", dotted + "\n"},
      {"framed.txt", framed},
      {"puzzle.sdk", sdk},
      {"puzzle.ss", framed},
      {"stars.sud",
       [&] {
         std::string stars = puzzle;
         std::replace(stars.begin(), stars.end(), '0', '*');
         return stars + "\r\n";
       }()},
      {"grid.sud", framed},
  };
  for (const auto& c : cases) {
    // Changes the grid where the rules allow it before each load, and the load must then bring
    // back exactly the puzzle.
    Type(1, "9");
    Write(c.name, c.content);
    Load(c.name);
    EXPECT_TRUE(windows.Messages().empty()) << c.name;
    EXPECT_EQ(form.board().ReadGridText(), puzzle) << c.name;
    EXPECT_EQ(form.board().CellColourOf(1), CellColour::Red) << c.name;
  }
  // Letters are no symbols of the 9 x 9 grid: a one-line form with one is refused.
  Write("letters.txt", "A" + dotted.substr(1) + "\n");
  Load("letters.txt");
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{kIllegal});
  EXPECT_EQ(form.board().ReadGridText(), puzzle);
}

TEST_F(PuzzleFileTest, CollectionsLoadTheOnlyPuzzleOrTheOneChosen) {
  const std::string a = test::kEasyPuzzle;
  const std::string b = test::kEasyPuzzleB;
  std::string dottedB = b;
  std::replace(dottedB.begin(), dottedB.end(), '0', '.');
  Write("one.sdm", a + "\r\n");
  Load("one.sdm");
  EXPECT_TRUE(windows.events.empty());  // no list for a single puzzle
  EXPECT_EQ(form.board().ReadGridText(), a);

  // The collection has four lines, but the comment line and the line of 256 zeros are not puzzles
  // for a 9 x 9 grid, so the list offers two. The capital extension must be recognised as a
  // collection too.
  Write("two.SDM", "# two puzzles\r\n" + a + "\r\n" + dottedB + "\r\n" + std::string(256, '0'));
  // Choices count from 0, so 1 picks the entry shown as 2: and the grid becomes b.
  windows.QueueListChoice(1);
  Load("two.SDM");
  // The file writes this puzzle with zeros, but the list shows dots for empty cells whichever way
  // the file wrote them.
  std::string dottedA = a;
  std::replace(dottedA.begin(), dottedA.end(), '0', '.');
  EXPECT_EQ(windows.Trace(),
            std::vector<std::string>{"list Select the puzzle you want to load: The file holds 2 "
                                     "puzzles:|1:  " +
                                     dottedA + "|2:  " + dottedB});
  EXPECT_EQ(form.board().ReadGridText(), b);
  EXPECT_EQ(form.board().LevelLabel(), "Level : ");

  // Cancel keeps the grid as it was.
  Load("two.SDM");  // no choice queued: cancelled
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{});
  EXPECT_EQ(form.board().ReadGridText(), b);

  // The second line is one character short at 80, so no line holds a puzzle and the refusal
  // message appears instead of an empty list.
  Write("none.sdm", "no puzzle here\r\n" + a.substr(1) + "\r\n");
  Load("none.sdm");
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{kIllegal});
  EXPECT_EQ(form.board().ReadGridText(), b);
}

TEST_F(PuzzleFileTest, UnreadableFileNamesTheFileAndTheReason) {
  // A value on the grid makes it visible if a failed load were to clear it.
  Type(1, "5");
  const std::string path = Path("nothere.sud");
  Load("nothere.sud");
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"Cannot read the puzzle file " + path +
                                                         ": No such file or directory"});
  EXPECT_EQ(form.board().ReadGridText(), "5" + std::string(80, '0'));  // left as it was
}

// A named pipe, a folder or a device is never waited on: Load says at once why it cannot be
// read, with the name on one line; so does Save as File for a name with a line break.
TEST_F(PuzzleFileTest, OnlyRegularFilesAreLoadedAndNothingBlocks) {
  // Opening a named pipe for reading normally waits until something opens it for writing, and
  // nothing here ever does. The kind of file therefore has to be found out before any such open.
  ASSERT_EQ(::mkfifo(Path("pipe.sud").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(Path("pipe.sdm").c_str(), 0600), 0);
  fs::create_directory(Path("folder.sud"));
  struct Case {
    std::string path;
    std::string message;
  };
  // The last case has a real line break in the path but a backslash and an n in the expected
  // message, which keeps the message on one line.
  const std::vector<Case> cases = {
      {Path("pipe.sud"), Path("pipe.sud") + ": not a regular file (a named pipe)"},
      {Path("pipe.sdm"), Path("pipe.sdm") + ": not a regular file (a named pipe)"},
      {Path("folder.sud"), Path("folder.sud") + ": Is a directory"},
      {"/dev/null", "/dev/null: not a regular file (a device)"},
      {Path("two\nlines.sud"), Path("two\\nlines.sud") + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The messages, each ended by |, and the grid text come back as one string, so a single
    // comparison covers both. No value means the time ran out.
    const std::optional<std::string> shown = test::WithinTime(std::chrono::seconds(10), [&] {
      Type(1, "5");
      windows.Clear();
      LoadPuzzleFile(form, c.path);
      std::string text;
      for (const std::string& message : windows.Messages())
        text += message + "|";
      return text + form.board().ReadGridText();
    });
    ASSERT_TRUE(shown.has_value()) << "Load blocked";
    EXPECT_EQ(*shown, "Cannot read the puzzle file " + c.message + "|5" + std::string(80, '0'));
  }
  windows.Clear();
  // The folder is missing, so the save fails, and the message must show the line break escaped as
  // well as the added extension.
  windows.QueueFileName(Path("missing/two\nlines"));
  SavePuzzleFile(form);
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"Cannot save the puzzle file " +
                                                         Path("missing/two\\nlines.sud") +
                                                         ": No such file or directory"});
}

// CR alone ends a line too, as older editors write it.
TEST_F(PuzzleFileTest, CarriageReturnsAloneEndLines) {
  const std::string a = test::kEasyPuzzle;
  std::string rows;
  for (int r = 0; r < 9; ++r)
    rows += a.substr(static_cast<std::size_t>(r * 9), 9) + "\r";
  Write("rows.txt", rows);
  Load("rows.txt");
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{});
  EXPECT_EQ(form.board().ReadGridText(), a);
  // If CR did not end the line, the text after it would join the first field and make it longer
  // than 81 characters, and the file would be refused.
  Write("one.sud", a + "\rsecond line\r");
  Load("one.sud");
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{});
  EXPECT_EQ(form.board().ReadGridText(), a);
}

TEST_F(PuzzleFileTest, LoadCommandAsksForTheFileAndCancelDoesNothing) {
  Type(1, "5");
  LoadCommand(form);  // cancelled
  // A cancelled dialog must be the only event: no message follows it.
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::FileDialog);
  EXPECT_EQ(windows.events[0].text, "Select the file you want to load");
  EXPECT_EQ(form.board().CellText(1), "5");

  Write("chosen.sud", std::string(test::kEasyPuzzle));
  windows.QueueFileName(Path("chosen.sud"));
  LoadCommand(form);
  EXPECT_EQ(form.board().ReadGridText(), test::kEasyPuzzle);
}

// A file that cannot be loaded leaves the game on the grid as it was, givens, notes and history
// included, whichever way it came: the Load command, the program's command line or a second
// start (both OpenPuzzleFile). The message is the one Load gives. Named pipes and devices are
// refused at once, never waited on.
TEST_F(PuzzleFileTest, AFileThatCannotBeLoadedKeepsTheGame) {
  ASSERT_EQ(::mkfifo(Path("pipe.sud").c_str(), 0600), 0);
  fs::create_directories(Path("folder.sud"));
  Write("empty.sud", "");
  // The length of 10 is given explicitly because the bytes include NULs, at which a plain C string
  // would end. The literal is split after \x7f because the E that follows would be read as another
  // hex digit.
  Write("binary.sud", std::string("\x7f"
                                  "ELF\x02\x01\x01\0\0\0",
                                  10) +
                          std::string(200, '\xff'));
  Write("binary.sdm", std::string(300, '\x01'));
  Write("big.sud", std::string(256, '0') + "\r\n");
  // Both puzzles are valid, so this load stops only because no list choice is queued. That makes
  // it the case that fails without a message.
  Write("two.sdm", std::string(test::kEasyPuzzleB) + "\r\n" + test::kEasyPuzzleC + "\r\n");
  struct Case {
    std::string path;
    std::string message;  // "" for none
  };
  const std::vector<Case> cases = {
      {Path("missing.sud"),
       "Cannot read the puzzle file " + Path("missing.sud") + ": No such file or directory"},
      {Path("folder.sud"),
       "Cannot read the puzzle file " + Path("folder.sud") + ": Is a directory"},
      {Path("pipe.sud"),
       "Cannot read the puzzle file " + Path("pipe.sud") + ": not a regular file (a named pipe)"},
      {"/dev/zero", "Cannot read the puzzle file /dev/zero: not a regular file (a device)"},
      {Path("empty.sud"), kIllegal},
      {Path("binary.sud"), kIllegal},
      {Path("binary.sdm"), kIllegal},
      {Path("big.sud"), kIllegal},  // a 16 x 16 file for the 9 x 9 grid
      {Path("two.sdm"), ""},        // its list cancelled
  };
  // Lives until the end of the test, so its time limit covers all the loads below together.
  const test::Watchdog watchdog("loading special files", std::chrono::seconds(20));
  enum class Way { Open, LoadCommand, LoadPuzzleFile };
  for (const Case& c : cases) {
    for (const Way way : {Way::Open, Way::LoadCommand, Way::LoadPuzzleFile}) {
      SCOPED_TRACE(c.path + " way " + std::to_string(static_cast<int>(way)));
      // Every pass rebuilds the same game from nothing: pasted givens, a level label and one typed
      // value. Otherwise damage done by one way of loading could carry over into the next.
      ClearGrid(form, true);
      Paste(form, test::kEasyPuzzle);
      form.board().SetLevelLabel("Level : Mild");
      // Cell 2 is empty in the easy puzzle, so the 7 is the player's own entry, not a given, and
      // becomes the newest step in the history.
      form.TypeInCell(2, "7");
      const std::string game = form.board().ReadGridText();
      windows.Clear();
      if (way == Way::Open) OpenPuzzleFile(form, c.path);
      if (way == Way::LoadCommand) {
        windows.QueueFileName(c.path);
        LoadCommand(form);
      }
      if (way == Way::LoadPuzzleFile) {
        // The return value is false for a cancelled list as well as for a file that cannot be read
        // or is refused.
        EXPECT_FALSE(LoadPuzzleFile(form, c.path));
      }
      EXPECT_EQ(windows.Messages(),
                c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
      EXPECT_EQ(form.board().ReadGridText(), game);
      EXPECT_EQ(form.board().LevelLabel(), "Level : Mild");
      EXPECT_TRUE(form.board().IsGiven(1));
      EXPECT_FALSE(form.board().IsGiven(2));
      // Had the failed load added a step of its own, Undo would take that back and leave the 7 in
      // cell 2.
      form.Undo();  // the typed 7 is the last step still
      EXPECT_EQ(form.board().CellText(2), "");
    }
  }
  // A good file loads as Load does.
  Write("good.sud", std::string(test::kEasyPuzzle) + "\r\n");
  windows.Clear();
  OpenPuzzleFile(form, Path("good.sud"));
  EXPECT_TRUE(windows.Messages().empty());
  EXPECT_EQ(form.board().ReadGridText(), test::kEasyPuzzle);
  EXPECT_TRUE(form.board().IsGiven(1));
}

// The reading half returns the puzzles, or the message saying why there are none, and shows
// nothing; Load then shows exactly that message and nothing more.
TEST_F(PuzzleFileTest, ReadingReturnsTheMessageThatLoadShows) {
  Write("good.sud", std::string(test::kEasyPuzzle) + "\r\n");
  Write("two.sdm", std::string(test::kEasyPuzzleB) + "\r\n" + test::kEasyPuzzleC + "\r\n");
  Write("nothing.sud", "no puzzle here\r\n");
  Write("nothing.sdm", "1234\r\n");
  struct Case {
    std::string name;
    std::vector<std::string> puzzles;
    Messages messages;
  };
  const std::vector<Case> cases = {
      {"good.sud", {test::kEasyPuzzle}, {}},
      {"two.sdm", {test::kEasyPuzzleB, test::kEasyPuzzleC}, {}},
      {"nothing.sud", {}, {{kIllegal}}},
      {"nothing.sdm", {}, {{kIllegal}}},
      {"missing.sud",
       {},
       {{"Cannot read the puzzle file " + Path("missing.sud") + ": No such file or directory"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    windows.Clear();
    // The sizes for the 9 x 9 grid are passed in directly, since reading works without the form.
    const Outcome<std::vector<std::string>> read = ReadPuzzleFile(Path(c.name), 81, 9);
    EXPECT_EQ(read.value, c.puzzles);
    EXPECT_EQ(read.messages, c.messages);
    EXPECT_TRUE(windows.events.empty());
    // Files without puzzles are left out here too; the loop below loads them and checks what is
    // shown.
    if (c.puzzles.size() != 1) continue;  // a collection asks which puzzle to load
    Load(c.name);
    EXPECT_TRUE(windows.events.empty());
  }
  for (const Case& c : cases) {
    if (!c.puzzles.empty()) continue;
    SCOPED_TRACE(c.name);
    Load(c.name);
    ASSERT_EQ(windows.events.size(), 1u);
    EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::Message);
    // Each case without puzzles has one message in the table, so index 0 exists. Comparing with
    // the same entry that the reading half returned ties the two halves to one text.
    EXPECT_EQ(windows.events[0].text, c.messages[0].text);
    EXPECT_EQ(windows.events[0].icon, Icon::None);
    EXPECT_EQ(windows.events[0].title, "");
  }
}

}  // namespace
}  // namespace vadivu
