// SPDX-License-Identifier: GPL-3.0-or-later
// One position per technique, written out as a candidate grid (the candidates of every cell,
// cell by cell, separated by blanks): the technique's finder fires on it with the expected
// eliminations and the exact explanation.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "logic/techniques.h"

namespace vadivu {
namespace {

// Met in a fixture puzzle; 10 techniques fire on it.
constexpr char kPositionA[] =
    "578 157 9 4568 2 3 568 18 1468 "
    "6 4 158 58 9 7 258 128 3 "
    "3 2 58 4568 4568 1 7 9 468 "
    "278 137 4 2368 168 9 268 5 12678 "
    "25789 1357 12578 234568 14568 24568 2689 1278 126789 "
    "2589 6 1258 7 158 258 4 3 1289 "
    "257 8 3 1 567 256 29 4 279 "
    "1 9 27 248 478 248 3 6 5 "
    "4 57 6 9 3 25 1 278 278";

// Met in a fixture puzzle; 3 techniques fire on it.
constexpr char kPositionB[] =
    "49 7 3 569 1568 2 156 456 4568 "
    "6 2489 489 359 1358 589 125 7 2458 "
    "5 28 1 7 4 68 3 26 9 "
    "47 4568 2 1 568 3 567 9 456 "
    "3 4568 45678 2569 2568 5689 2567 2456 1 "
    "1 569 569 4 256 7 8 3 256 "
    "8 3456 456 2356 9 1 256 256 7 "
    "27 1 567 256 2567 4 9 8 3 "
    "279 3569 5679 8 23567 56 4 1 256";

// Met in a fixture puzzle; 2 techniques fire on it.
constexpr char kPositionC[] =
    "79 379 6 379 1 4 5 2 8 "
    "1579 13579 8 2379 6 237 137 4 17 "
    "2 4 137 5 37 8 6 137 9 "
    "157 13578 4 1378 37 9 1378 6 2 "
    "1679 13789 137 12378 5 12367 1378 137 4 "
    "167 1378 2 1378 4 1367 9 5 17 "
    "4 6 17 137 9 137 2 8 5 "
    "3 2 9 4 8 5 17 17 6 "
    "8 17 5 6 2 17 4 9 3";

// One row of the test table. A grid may be shared by several rows, as kPositionA is by ten,
// because the test runs only the finder that the row names. The strings are plain pointers to
// literals, which lets kCases be constexpr.
struct TechniqueCase {
  // Used twice: as the key given to TechniqueNamed and as the name expected in the step that comes
  // back, so one spelling has to match both.
  const char* technique;
  // Cells run row by row from the top left. Adjacent literals are joined without anything between
  // them, so each piece except the last must end in a blank. Without it the last cell of one row
  // and the first cell of the next would merge into one word and every later cell would move up by
  // one.
  const char* grid;     // the candidates of every cell, separated by blanks
  // Compared as one string, so the order of the entries and the final blank both count. The cell
  // name is a row letter and a column number: "I2=7 " goes with the sentence that removes 7 from
  // row 9 column 2.
  const char* results;  // eliminations "C4=7", placements "+C4=7", each followed by a blank
  // The whole sentence, compared character by character, so any change to the wording of a
  // technique's explanation has to be made here too.
  const char* text;
};

// Turns a grid text into candidate sets indexed by cell number. Reading stops at the last cell or
// at the end of the text, whichever comes first, and neither case is reported: a text that is too
// short leaves its remaining cells as default-made sets, and surplus words are ignored.
std::vector<CandidateSet> ParseGrid(const Geometry& g, const std::string& text) {
  // Cells are numbered from 1, so the vector is one longer than the grid and entry 0 is never
  // filled.
  std::vector<CandidateSet> cands(static_cast<std::size_t>(g.cellCount) + 1);
  std::istringstream in(text);
  std::string cell;
  // The bound is tested before the read, so no word is taken from the stream once the last cell is
  // filled. The extraction skips whitespace, which means a doubled blank does not produce an empty
  // cell.
  for (int i = 1; i <= g.cellCount && in >> cell; ++i) {
    // Each character of a word is one candidate: "578" adds the symbol indices of 5, 7 and 8 to
    // the cell, while a decided cell such as "9" gets a single one.
    for (const char ch : cell)
      cands[static_cast<std::size_t>(i)].Add(g.SymbolIndexOf(ch));
  }
  return cands;
}

// Writes a step in the notation of TechniqueCase::results. The order of the step's own lists is
// kept, not sorted, so a finder that reports the same cells in another order gives a different
// string. Eliminating 2 from H4 and then from H6 gives "H4=2 H6=2 "; a step without results gives
// an empty string.
std::string ResultsOf(const Geometry& g, const LogicStep& step) {
  std::string out;
  for (const CellSymbol& e : step.eliminations)
    out += g.CellName(e.cell) + "=" + g.SymbolChar(e.symbol) + " ";
  // Placements follow all eliminations and are told apart by the plus sign. No row of kCases
  // expects one, so a step that also placed a symbol would fail the comparison.
  for (const CellSymbol& p : step.placements)
    out += "+" + g.CellName(p.cell) + "=" + g.SymbolChar(p.symbol) + " ";
  return out;
}

// Positions met on the way through the fixture puzzles (each with one solution), one per
// technique, in table order of discovery.
constexpr TechniqueCase kCases[] = {
    {"Finned X-Wing", kPositionA, "I2=7 ",
     "In columns 3 and 8, 7 can only go in rows 5 and 9 or on the fin at row 8 column 3; either "
     "way the cells of rows 5 and 9 in block 7 outside columns 3 and 8 cannot be 7: remove 7 from "
     "row 9 column 2."},
    {"Finned Swordfish", kPositionA, "G9=7 ",
     "In rows 1, 4 and 9, 7 can only go in columns 1, 2 and 9 or on the fin at row 9 column 8; "
     "either way the cells of columns 1, 2 and 9 in block 9 outside rows 1, 4 and 9 cannot be 7: "
     "remove 7 from row 7 column 9."},
    {"Finned Jellyfish", kPositionA, "I2=7 ",
     "In rows 1, 4, 7 and 8, 7 can only go in columns 1, 2, 5 and 9 or on the fin at row 8 "
     "column 3; either way the cells of columns 1, 2, 5 and 9 in block 7 outside rows 1, 4, 7 and "
     "8 cannot be 7: remove 7 from row 9 column 2."},
    {"Skyscraper", kPositionA, "I2=7 ",
     "The 7 of column 3 is at row 8 column 3 or row 5 column 3, and the 7 of column 8 at row 5 "
     "column 8 or row 9 column 8; row 5 column 3 and row 5 column 8 cannot both be 7, so row 8 "
     "column 3 or row 9 column 8 is 7: remove 7 from row 9 column 2, which sees both."},
    {"XY-Wing", kPositionA, "H4=2 H6=2 ",
     "Row 9 column 2 holds 5 or 7, row 8 column 3 holds 2 or 7 and row 9 column 6 holds 2 or 5: "
     "whichever row 9 column 2 is, row 8 column 3 or row 9 column 6 is 2, so remove 2 from row 8 "
     "column 4 and row 8 column 6, which see both."},
    {"X-Chain", kPositionA, "I2=7 ",
     "If row 8 column 3 is not 7, then row 5 column 3 is 7, then row 5 column 8 is not 7, then "
     "row 9 column 8 is 7; so row 8 column 3 is 7 or row 9 column 8 is 7: remove 7 from row 9 "
     "column 2."},
    {"XY-Chain", kPositionA, "H4=2 H6=2 ",
     "If row 8 column 3 is not 2, then row 8 column 3 is 7, then row 9 column 2 is not 7, then "
     "row 9 column 2 is 5, then row 9 column 6 is not 5, then row 9 column 6 is 2; so row 8 column "
     "3 is 2 or row 9 column 6 is 2: remove 2 from row 8 column 4 and row 8 column 6."},
    {"Alternating Inference Chain", kPositionA, "I2=7 ",
     "If row 8 column 3 is not 7, then row 5 column 3 is 7, then row 5 column 8 is not 7, then "
     "row 9 column 8 is 7; so row 8 column 3 is 7 or row 9 column 8 is 7: remove 7 from row 9 "
     "column 2."},
    {"Unit Forcing Chain", kPositionA, "D1=7 ",
     "The 7 of row 1 is at row 1 column 1 or row 1 column 2; if row 1 column 1 is 7, then row 4 "
     "column 1 is not 7; if row 1 column 2 is 7, then row 5 column 3 is 7 (only place for 7 in "
     "column 3), then row 4 column 1 is not 7; either way remove 7 from row 4 column 1."},
    {"Contradiction Chain", kPositionA, "A4=8 ",
     "If row 1 column 4 is 8, then 8 has no place left in block 1; so row 1 column 4 is not 8: "
     "remove 8 from row 1 column 4."},
    {"2-String Kite", kPositionB, "E6=8 ",
     "The 8 of row 3 is at row 3 column 6 or row 3 column 2, and the 8 of column 3 at row 2 "
     "column 3 or row 5 column 3; row 3 column 2 and row 2 column 3 cannot both be 8, so row 3 "
     "column 6 or row 5 column 3 is 8: remove 8 from row 5 column 6, which sees both."},
    {"Empty Rectangle", kPositionB, "D9=4 ",
     "In block 3, 4 lies on row 1 or column 9; the 4 of column 1 is at row 1 column 1 or row 4 "
     "column 1, and if row 1 column 1 is 4 the block's 4 is on column 9: either way remove 4 from "
     "row 4 column 9."},
    {"Cell Forcing Chain", kPositionB, "H3=7 ",
     "Row 9 column 6 is 5 or 6; if row 9 column 6 is 5, then row 8 column 3 is 5 (only place for "
     "5 in row 8), then row 8 column 3 is not 7; if row 9 column 6 is 6, then row 8 column 3 is 6 "
     "(only place for 6 in row 8), then row 8 column 3 is not 7; either way remove 7 from row 8 "
     "column 3."},
    {"XYZ-Wing",
     "49 7 3 569 1568 2 156 56 48 "
     "6 2489 489 359 1358 589 125 7 48 "
     "5 28 1 7 4 68 3 26 9 "
     "47 4568 2 1 568 3 567 9 56 "
     "3 568 5678 2569 2568 5689 2567 4 1 "
     "1 569 569 4 256 7 8 3 256 "
     "8 3456 456 2356 9 1 256 256 7 "
     "27 1 567 256 2567 4 9 8 3 "
     "279 3569 5679 8 23567 56 4 1 256",
     "B2=4 ",
     "Row 2 column 3 holds 4, 8 or 9, row 1 column 1 holds 4 or 9 and row 2 column 9 holds 4 or "
     "8: one of the three is 4, so remove 4 from row 2 column 2, which sees all three."},
    {"Simple Colouring",
     "2358 25 2578 1567 4 157 2368 9 268 "
     "489 6 478 79 2 3 1 5 48 "
     "23459 1 245 569 8 59 2346 24 7 "
     "7 25 3 58 1 6 2489 248 2489 "
     "25 4 6 3 9 58 28 7 1 "
     "1 8 9 2 7 4 5 6 3 "
     "6 3 248 789 5 2789 24789 1 2489 "
     "258 9 1 4 6 278 278 3 258 "
     "2458 7 2458 189 3 1289 24689 248 245689",
     "A7=2 ",
     "Colouring the 2s along strong links gives row 1 column 2 and row 5 column 1 one colour and "
     "row 4 column 2 and row 5 column 7 the other, and one colour is all 2: remove 2 from row 1 "
     "column 7, which sees both colours."},
    {"Unique Rectangle Type 2",
     "13569 39 1356 35 19 7 2 8 4 "
     "12379 3479 12347 348 149 18 37 5 6 "
     "357 8 3457 345 2 6 9 37 1 "
     "8 1 9 7 6 4 5 2 3 "
     "4 37 37 1 5 2 8 6 9 "
     "25 6 25 9 8 3 14 14 7 "
     "13 2 134 6 7 5 134 9 8 "
     "137 5 1378 48 14 9 6 137 2 "
     "1679 479 14678 2 3 18 147 147 5",
     "H8=7 I1=7 I2=7 I3=7 ",
     "Row 6 column 7, row 6 column 8, row 9 column 7 and row 9 column 8 lie in two rows, two "
     "columns and two blocks and all hold 1 and 4; unless row 9 column 7 or row 9 column 8 is 7, "
     "the two could be swapped and the puzzle would have two solutions, so remove 7 from row 8 "
     "column 8, row 9 column 1, row 9 column 2 and row 9 column 3, which see both."},
    {"W-Wing",
     "6 8 7 3 9 12 5 4 12 "
     "9 4 5 12 6 7 128 1238 123 "
     "1 2 3 4 8 5 6 9 7 "
     "4 7 12 5 12 9 3 6 8 "
     "238 13 6 7 4 1238 12 5 9 "
     "238 5 9 128 123 6 127 127 4 "
     "237 13 8 6 1237 4 9 1237 5 "
     "5 9 12 128 1237 1238 4 12378 6 "
     "237 6 4 9 5 1238 1278 12378 123",
     "E6=2 ",
     "Row 4 column 5 and row 5 column 7 both hold only 1 and 2; the 1 of block 4 is at row 4 "
     "column 3 or row 5 column 2, which see them, so row 4 column 5 or row 5 column 7 is 2: remove "
     "2 from row 5 column 6, which sees both."},
    {"X-Wing",
     "3 9 1 5 4 7 6 8 2 "
     "5 6 7 2 8 9 4 3 1 "
     "4 2 8 13 6 13 5 9 7 "
     "27 347 34 4679 25 8 2379 1 34569 "
     "127 8 5 14679 3 146 279 2467 469 "
     "9 1347 6 147 25 14 2378 247 3458 "
     "17 1347 34 3468 179 2 13789 5 34689 "
     "8 5 9 346 17 346 1237 2467 346 "
     "6 1347 2 348 179 5 13789 47 3489",
     "E4=6 H4=6 E9=6 H9=6 ",
     "In rows 4 and 7, 6 can only go in columns 4 and 9, so those lines take the 6s of columns 4 "
     "and 9: remove 6 from row 5 column 4, row 8 column 4, row 5 column 9 and row 8 column 9."},
    {"Swordfish", kPositionC, "B2=3 D2=3 E2=3 B4=3 D4=3 E4=3 B6=3 E6=3 ",
     "In rows 1, 6 and 7, 3 can only go in columns 2, 4 and 6, so those lines take the 3s of "
     "columns 2, 4 and 6: remove 3 from row 2 column 2, row 4 column 2, row 5 column 2, row 2 "
     "column 4, row 4 column 4, row 5 column 4, row 2 column 6 and row 5 column 6."},
    {"Jellyfish", kPositionC, "D2=3 E2=3 D4=3 E4=3 E6=3 D7=3 E7=3 ",
     "In rows 1, 2, 6 and 7, 3 can only go in columns 2, 4, 6 and 7, so those lines take the 3s "
     "of columns 2, 4, 6 and 7: remove 3 from row 4 column 2, row 5 column 2, row 4 column 4, row "
     "5 column 4, row 5 column 6, row 4 column 7 and row 5 column 7."},
    {"Remote Pairs",
     "258 4 2568 12589 1568 7 68 189 3 "
     "9 1 5678 3 4568 48 678 478 2 "
     "278 2678 3 1289 1468 12489 678 14789 5 "
     "1 23678 2678 78 9 5 378 78 4 "
     "478 5 9 78 3478 348 2 6 1 "
     "478 378 478 6 2 1348 3578 78 9 "
     "4578 789 4578 5789 3578 389 1 2 6 "
     "3 279 127 1279 17 6 4 5 8 "
     "6 28 1258 4 158 128 9 3 7",
     "A4=8 ",
     "The cells at row 4 column 4, row 4 column 8, row 5 column 4 and row 6 column 8 hold only 7 "
     "and 8 and are chained by seeing one another, so they alternate: one of row 4 column 4 and "
     "row 5 column 4 is 7 and the other 8, so remove 8 from row 1 column 4, which sees both."},
    {"Unique Rectangle Type 1",
     "2579 257 4 39 3579 8 6 135 13 "
     "56789 5678 89 369 1 359 2 345 34 "
     "3 56 1 2 56 4 9 7 8 "
     "4 12378 289 389 2359 6 58 12358 123 "
     "12689 12368 5 3489 2349 1239 7 123468 12346 "
     "1268 12368 28 7 2345 1235 58 1234568 9 "
     "28 9 6 1 23 7 4 28 5 "
     "125 1245 7 469 8 29 3 269 26 "
     "28 248 3 5 2469 29 1 2689 267",
     "I8=2 I8=8 ",
     "Row 7 column 1, row 7 column 8, row 9 column 1 and row 9 column 8 lie in two rows, two "
     "columns and two blocks and all hold 2 and 8; were row 9 column 8 also only 2 or 8, the two "
     "could be swapped and the puzzle would have two solutions, so remove 2 and 8 from row 9 "
     "column 8."},
};

// Runs each row's finder by itself on its position, so a simpler technique that also fits cannot
// get in first. For the XY-Wing row, kPositionA has 5 and 7 at I2, 2 and 7 at H3, and 2 and 5 at
// I6. Whichever value I2 takes, H3 or I6 becomes 2, so the expected result strikes 2 from H4 and
// H6, which both hold 2, 4 and 8.
TEST(LogicTechniques, EachFiresOnItsPosition) {
  for (const TechniqueCase& c : kCases) {
    // Adds the technique's name to any failure in this pass; without it all rows would fail at the
    // same source lines with nothing to tell them apart.
    SCOPED_TRACE(c.technique);
    const TechniqueRow* row = TechniqueNamed(c.technique);
    // A fatal check, since the row is dereferenced below. It leaves the whole test and not just
    // this pass, so the rows after a misspelt name are not tried.
    ASSERT_NE(row, nullptr);
    const std::string grid = c.grid;
    // The blanks give the size: 81 cells have 80 blanks between them, which is not above 81 and
    // selects box side 3, while the 256 cells of a 16 x 16 grid have 255 and select 4. Every grid
    // in the table at present takes the first path.
    const Geometry& g =
        Geometry::ForBoxSide(std::count(grid.begin(), grid.end(), ' ') > 81 ? 4 : 3);
    const std::vector<CandidateSet> cands = ParseGrid(g, grid);
    // An empty optional means that the technique found nothing on this position.
    const std::optional<LogicStep> step = FindWith(*row, Board{g, cands});
    // Has to be fatal, because reading through an empty optional in the checks below would be
    // undefined behaviour.
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, c.technique);
    // Exact equality catches an elimination too many as well as one that is missing. The checks
    // from here on are not fatal, so a wrong result and a wrong sentence are both reported in one
    // run.
    EXPECT_EQ(ResultsOf(g, *step), c.results);
    EXPECT_EQ(step->text, c.text);
  }
}

}  // namespace
}  // namespace vadivu
