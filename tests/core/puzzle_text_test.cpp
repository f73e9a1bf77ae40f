// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/puzzle_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

using test::kEasyPuzzle;
using test::kEasyPuzzleB;

// Checks how puzzle text in many layouts is read into the plain form: one character a cell, row
// after row, with 0 for an empty cell. The helpers lay out a known puzzle in different ways, so an
// accepted text must give back the very string it was built from. One table drives the reader of a
// single puzzle, which refuses a text that doesn't fit; the last test covers the reader of
// collections, which passes over unfit lines and goes on.
const std::string kEasy = kEasyPuzzle;

// A 16 x 16 puzzle string with every symbol and empty cells.
std::string Big() {
  std::string big(256, '0');
  const std::string symbols = "123456789ABCDEFG";
  // A step of 17 is one row and one column further in a row of 16, so symbol i lands in row i,
  // column i; the last index is 15 * 17 = 255, the final cell.
  for (std::size_t i = 0; i < 16; ++i)
    big[i * 17] = symbols[i];  // the main diagonal
  return big;
}

// The puzzle as rows, with `empty` for an empty cell, `cellSep` between the cells,
// `boxSep` between the boxes of a row and a `rule` line between the bands.
std::string Grid(const std::string& puzzle, char empty, const std::string& cellSep,
                 const std::string& boxSep, const std::string& rule, const std::string& eol) {
  // Any length but 81 is taken as 16 x 16, so the puzzle must then hold 256 cells or the indexing
  // below runs past its end.
  const std::size_t unit = puzzle.size() == 81 ? 9 : 16;
  const std::size_t box = unit == 9 ? 3 : 4;
  std::string text;
  for (std::size_t r = 0; r < unit; ++r) {
    // The rule stands only between bands, before rows 3 and 6 on the 9 x 9 grid, never above the
    // first row or below the last.
    if (r > 0 && r % box == 0 && !rule.empty()) text += rule + eol;
    for (std::size_t c = 0; c < unit; ++c) {
      // At a box edge boxSep takes the place of cellSep and is not added to it, so " | " has to
      // bring its own blanks.
      if (c > 0) text += c % box == 0 ? boxSep : cellSep;
      const char ch = puzzle[r * unit + c];
      text += ch == '0' ? empty : ch;
    }
    text += eol;
  }
  return text;
}

// The puzzle is taken by value: the copy is changed and the shared constants stay in the 0 form
// that results are compared with.
std::string With(std::string puzzle, char empty) {
  for (char& ch : puzzle)
    if (ch == '0') ch = empty;
  return puzzle;
}

TEST(PuzzleText, ReadsEveryCommonFormAndRefusesTheRest) {
  const std::string big = Big();
  // Each row takes ten characters, nine cells and a line feed. The cases below cut by that:
  // substr(10) drops the whole first row, and joining substr(0, 8) to substr(9) drops only the
  // ninth cell of the first row.
  const std::string rows = Grid(kEasy, '.', "", "", "", "\n");
  const struct {
    const char* what;
    std::string text;
    // 0 accepts either size; 81 or 256 accepts only that one.
    int cellCount;
    std::string expected;  // "" when refused
  } cases[] = {
      {"one line, 0 for empty", kEasy, 0, kEasy},
      {"one line, . for empty", With(kEasy, '.'), 0, kEasy},
      {"one line, * for empty", With(kEasy, '*'), 0, kEasy},
      {"one line with CR LF and blanks", "  " + kEasy + " \r\n", 0, kEasy},
      {"one line, a comma ends it", kEasy + ",372495186", 0, kEasy},
      {"one line with spaces between cells", Grid(kEasy, '0', " ", " ", "", " "), 0, kEasy},
      {"nine rows of nine", rows, 0, kEasy},
      {"nine rows, CR LF", Grid(kEasy, '.', "", "", "", "\r\n"), 0, kEasy},
      {"nine rows, CR alone", Grid(kEasy, '.', "", "", "", "\r"), 0, kEasy},
      {"nine rows with | - + separators",
       Grid(kEasy, '.', " ", " | ", "------+-------+------", "\n"), 0, kEasy},
      {"nine rows framed",
       "+-------+-------+-------+\n" +
           Grid(kEasy, '0', " ", " | ", "|-------+-------+-------|", "\n") +
           "+-------+-------+-------+\n",
       0, kEasy},
      {"header and comments around the rows",
       "[Puzzle]\n#A Vadivu\n# made by hand\n" + rows + "\nSolve it!\n", 0, kEasy},
      {"16 rows of 16", Grid(big, '.', "", "", "", "\n"), 0, big},
      {"16 rows with separators", Grid(big, '0', " ", " | ", "-----+-----+-----+-----", "\n"), 0,
       big},
      {"one line of 256", big, 0, big},
      {"the size asked for", kEasy, 81, kEasy},
      {"the other size than asked for", kEasy, 256, ""},
      {"16 x 16 when 9 x 9 is asked for", big, 81, ""},
      {"letters on the 9 x 9 grid", "A" + kEasy.substr(1), 0, ""},
      {"lower-case letters are no cells", "a" + big.substr(1), 0, ""},
      {"80 cells", kEasy.substr(1), 0, ""},
      {"82 cells", kEasy + "0", 0, ""},
      {"two puzzles", kEasy + "\n" + kEasyPuzzleB + "\n", 0, ""},
      {"eight rows", rows.substr(10), 0, ""},
      {"ten rows", rows + "3.2.951..\n", 0, ""},
      {"a row of eight", rows.substr(0, 8) + rows.substr(9), 0, ""},
      {"rows of different lengths", kEasy.substr(0, 40) + "\n" + kEasy.substr(40), 0, ""},
      {"a symbol that is no cell", "x" + kEasy.substr(1), 0, ""},
      {"a control byte", kEasy.substr(0, 40) + '\x1b' + kEasy.substr(41), 0, ""},
      {"nothing", "", 0, ""},
      {"only separators", "---+---\n | \n", 0, ""},
      {"far too many cells", std::string(100000, '1'), 0, ""},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> got = ParsePuzzleText(c.text, c.cellCount);
    if (c.expected.empty()) {
      EXPECT_FALSE(got.has_value()) << c.what << ": " << got.value_or("");
    } else {
      // The word "refused" equals no expected puzzle, so a wrongly refused text fails with a
      // readable message and the loop goes on to the next case.
      EXPECT_EQ(got.value_or("refused"), c.expected) << c.what;
    }
  }
}

TEST(PuzzleText, CollectionsHoldOnePuzzleALineAndSkipTheRest) {
  // Besides the three puzzles, the text holds a comment, a blank line, a line of words and a line
  // of 80 cells, which are all passed over. The second puzzle also shows that dots come back as 0
  // and that what follows a comma is ignored.
  const std::string text = "# three puzzles\r\n" + kEasy + "\r\n\r\n" + With(kEasyPuzzleB, '.') +
                           ",rated 1.2\r\nnot a puzzle\r\n" + kEasy.substr(1) + "\r\n" + Big();
  // With no size given, one collection may mix both sizes, and the order of the lines is kept.
  EXPECT_EQ(ParsePuzzleCollection(text), (std::vector<std::string>{kEasy, kEasyPuzzleB, Big()}));
  EXPECT_EQ(ParsePuzzleCollection(text, 81), (std::vector<std::string>{kEasy, kEasyPuzzleB}));
  EXPECT_EQ(ParsePuzzleCollection(text, 256), std::vector<std::string>{Big()});
  EXPECT_TRUE(ParsePuzzleCollection("").empty());
}

}  // namespace
}  // namespace vadivu
