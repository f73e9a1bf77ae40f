// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "printing/recording_surface.h"

namespace vadivu {
namespace {

// Row by row, with 0 for an empty cell. Tests below rely on its 30 givens and on the 5 in its
// first cell and the 9 in its last.
const std::string kPuzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

// Settings with one copy of kPuzzle for each puzzle counted. The levels string holds one digit per
// puzzle, in the same order. The count must not be negative, because it is converted to an
// unsigned size for the list.
PrintSettings Settings(int count, int perPage, int showNames, std::string levels = "") {
  PrintSettings p;
  p.printCount = count;
  p.puzzlesPerPage = perPage;
  p.showLevelNames = showNames;
  p.printLevels = std::move(levels);
  p.printPuzzleList.assign(static_cast<std::size_t>(count), kPuzzle);
  return p;
}

// The top-left corner of a sheet's grid number `index` (0-based), found from its outer frame:
// every grid starts with its left vertical line.
struct Corner {
  // The vertical coordinate comes first, so {5.5, 2} is 5.5 cm down and 2 cm across.
  double y, x;
};
// Relies on each grid being recorded as one unbroken run of lines, verticals before horizontals,
// with none left out. The unit size is the number of cells along a side, 9 or 16, and not the box
// side.
std::vector<Corner> GridCorners(const RecordedSheet& sheet, int unitSize) {
  std::vector<Corner> corners;
  // A side of n cells has n + 1 lines in each direction: 20 lines for a 9 x 9 grid and 34 for a 16
  // x 16 one.
  const std::size_t linesPerGrid = 2 * static_cast<std::size_t>(unitSize + 1);
  for (std::size_t i = 0; i + linesPerGrid <= sheet.lines.size(); i += linesPerGrid) {
    corners.push_back({sheet.lines[i].y1, sheet.lines[i].x1});
  }
  return corners;
}

// Returns matches in drawing order as pointers into the sheet, so they are valid only while the
// sheet exists and its texts stay unchanged.
std::vector<const RecordedText*> TextsStartingWith(const RecordedSheet& sheet,
                                                   const std::string& prefix) {
  std::vector<const RecordedText*> out;
  for (const auto& t : sheet.texts) {
    // Searching backwards from position 0 can match only at the very start, so a prefix found
    // later in the text does not count.
    if (t.text.rfind(prefix, 0) == 0) out.push_back(&t);
  }
  return out;
}

// The worked example: printable area 20 x 28 cm.
struct WorkedRow {
  // The box side, 3 or 4; the side of the whole grid is its square.
  int gridSize;
  int perPage;
  double cellSide;
  double digitPoints;
  std::vector<Corner> places;
};

// The grid sides are 17, 11.05 and 7.225 cm for one, two and four per page. A lone grid is centred
// at 14 cm down and 10.5 across; with two or four, the centres lie 7.5 and 20.5 cm down. The
// layout numbers and the recorded drawing are checked separately.
TEST(PrintLayout, MatchesTheWorkedExampleOnA20By28Area) {
  // Left to right, then top to bottom, which is the order of drawing. Both grid sizes share these
  // places because the side is 7.225 cm either way; only the cells get smaller.
  const std::vector<Corner> fourPlaces = {
      {3.8875, 2.6375}, {3.8875, 11.1375}, {16.8875, 2.6375}, {16.8875, 11.1375}};
  const std::vector<WorkedRow> rows = {
      {3, 1, 17.0 / 9, 37.7778, {{5.5, 2}}},
      {3, 2, 11.05 / 9, 24.5556, {{1.975, 4.975}, {14.975, 4.975}}},
      {3, 4, 7.225 / 9, 16.0556, fourPlaces},
      {4, 4, 7.225 / 16, 9.03125, fourPlaces},
  };
  for (const WorkedRow& row : rows) {
    SCOPED_TRACE("grid " + std::to_string(row.gridSize) + ", per page " +
                 std::to_string(row.perPage));
    const int U = row.gridSize * row.gridSize;
    const PageLayout layout = ComputePageLayout(20, 28, row.perPage, U);
    EXPECT_NEAR(layout.cellSide, row.cellSide, 1e-3);
    EXPECT_NEAR(layout.halfWidth, 8.5, 1e-9);

    // Level names are off so that the first text on the sheet is a digit, as the size check below
    // needs.
    PrintSettings p = Settings(row.perPage, row.perPage, 0);
    // A 16 x 16 grid needs 256 characters, which kPuzzle does not have. The only such row prints
    // four puzzles, hence four entries.
    if (U == 16) p.printPuzzleList.assign(4, std::string(256, 'G'));
    RecordingSurface surface(20, 28);
    PrintPuzzles(surface, p, row.gridSize);
    ASSERT_EQ(surface.sheets.size(), 1u);
    const RecordedSheet& sheet = surface.sheets[0];
    const auto corners = GridCorners(sheet, U);
    ASSERT_EQ(corners.size(), row.places.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
      EXPECT_NEAR(corners[i].y, row.places[i].y, 1e-3);
      EXPECT_NEAR(corners[i].x, row.places[i].x, 1e-3);
    }
    // Grid side: the outer frame's right line, bold digits at c x 20 points.
    const RecordedLine& rightEdge = sheet.lines[static_cast<std::size_t>(U)];
    EXPECT_NEAR(rightEdge.x1 - sheet.lines[0].x1, row.cellSide * U, 1e-3);
    EXPECT_NEAR(rightEdge.y2 - rightEdge.y1, row.cellSide * U, 1e-3);
    const RecordedText& digit = sheet.texts.front();
    EXPECT_NEAR(digit.points, row.digitPoints, 1e-3);
    EXPECT_TRUE(digit.bold);
  }
}

TEST(PrintLayout, DrawsLinesDigitsAndLabelOfOneGrid) {
  PrintSettings p = Settings(1, 1, 1, "2");
  RecordingSurface surface(20, 28);
  PrintPuzzles(surface, p, 3);
  ASSERT_EQ(surface.sheets.size(), 1u);
  const RecordedSheet& sheet = surface.sheets[0];
  const double c = 17.0 / 9;

  // Ten vertical lines, then ten horizontal ones; block borders 8 dots, the others 1.
  ASSERT_EQ(sheet.lines.size(), 20u);
  for (int j = 0; j <= 9; ++j) {
    const RecordedLine& v = sheet.lines[static_cast<std::size_t>(j)];
    const RecordedLine& h = sheet.lines[static_cast<std::size_t>(10 + j)];
    const int dots = j % 3 == 0 ? 8 : 1;
    EXPECT_EQ(v.widthDots, dots);
    EXPECT_EQ(h.widthDots, dots);
    EXPECT_TRUE(v.solid);
    EXPECT_NEAR(v.x1, 2 + j * c, 1e-9);
    EXPECT_NEAR(v.x2, v.x1, 1e-9);
    EXPECT_NEAR(v.y1, 5.5, 1e-9);
    EXPECT_NEAR(v.y2, 22.5, 1e-9);
    EXPECT_NEAR(h.y1, 5.5 + j * c, 1e-9);
    EXPECT_NEAR(h.x1, 2, 1e-9);
    EXPECT_NEAR(h.x2, 19, 1e-9);
  }

  // The label under the grid at digit size / 2.5, then the digits centred in their cells.
  ASSERT_GE(sheet.texts.size(), 1u);
  const RecordedText& label = sheet.texts[0];
  EXPECT_EQ(label.text, "level : Moderate");
  // 17 / 9 x 20 gives digits of 37.78 points, so the label has 15.11.
  const double labelPoints = c * 20 / 2.5;
  EXPECT_NEAR(label.points, labelPoints, 1e-9);
  // A text's x is its left edge, so centring takes half its width off the grid's middle at 10.5.
  EXPECT_NEAR(label.x, 2 + 17.0 / 2 - RecordingSurface::WidthOf(label.text, labelPoints) / 2, 1e-9);
  EXPECT_NEAR(label.y, 22.5 + RecordingSurface::HeightAt(labelPoints), 1e-9);

  std::string drawn;
  // Skips the label at the front and the page number at the back. Adding to i, instead of
  // subtracting from the unsigned size, cannot wrap round on an empty list.
  for (std::size_t i = 1; i + 1 < sheet.texts.size(); ++i)
    drawn += sheet.texts[i].text;
  std::string expected = kPuzzle;
  std::erase(expected, '0');
  EXPECT_EQ(drawn, expected);
  const RecordedText& first = sheet.texts[1];  // "5" in row 0, column 0
  const double points = c * 20;
  EXPECT_NEAR(first.points, points, 1e-9);
  EXPECT_NEAR(first.x, 2 + c / 2 - RecordingSurface::WidthOf("5", points) / 2, 1e-9);
  EXPECT_NEAR(first.y, 5.5 + c / 2 - RecordingSurface::HeightAt(points) / 2, 1e-9);
  const RecordedText& last = sheet.texts[sheet.texts.size() - 2];  // "9" in row 8, column 8
  EXPECT_EQ(last.text, "9");
  EXPECT_NEAR(last.x, 2 + 8 * c + c / 2 - RecordingSurface::WidthOf("9", points) / 2, 1e-9);
  EXPECT_NEAR(last.y, 5.5 + 8 * c + c / 2 - RecordingSurface::HeightAt(points) / 2, 1e-9);

  // One grid fills the page, so its number is centred on hw.
  const RecordedText& footer = sheet.texts.back();
  EXPECT_EQ(footer.text, "Page 1");
  EXPECT_EQ(footer.points, 8);
  EXPECT_FALSE(footer.bold);
  EXPECT_NEAR(footer.x, 8.5 - RecordingSurface::WidthOf("Page 1", 8) / 2, 1e-9);
  // The text's top lies two text heights above the bottom edge of the page.
  EXPECT_NEAR(footer.y, 28 - 2 * RecordingSurface::HeightAt(8), 1e-9);
  EXPECT_TRUE(surface.ScaleIsCentimetres());
}

// Five puzzles split into 2, 2 and 1, so the last page is only partly filled, which changes where
// its number goes.
TEST(PrintLayout, FivePuzzlesAtTwoPerPageMakeThreeSheets) {
  PrintSettings p = Settings(5, 2, 0);
  RecordingSurface surface(20, 28);
  PrintPuzzles(surface, p, 3);
  ASSERT_EQ(surface.sheets.size(), 3u);
  const double centred = 8.5 - RecordingSurface::WidthOf("Page 1", 8) / 2;
  // On the partly filled page the number ends at 8.5, so its whole width is taken off instead of
  // half.
  const double endingAtHw = 8.5 - RecordingSurface::WidthOf("Page 3", 8);
  const std::vector<std::pair<std::string, double>> footers = {
      {"Page 1", centred}, {"Page 2", centred}, {"Page 3", endingAtHw}};
  for (std::size_t s = 0; s < 3; ++s) {
    SCOPED_TRACE("sheet " + std::to_string(s + 1));
    const auto pageTexts = TextsStartingWith(surface.sheets[s], "Page");
    ASSERT_EQ(pageTexts.size(), 1u);
    EXPECT_EQ(pageTexts[0]->text, footers[s].first);
    EXPECT_NEAR(pageTexts[0]->x, footers[s].second, 1e-9);
    // Compares addresses, not wording, to show that this very entry is the last one drawn.
    EXPECT_EQ(&surface.sheets[s].texts.back(), pageTexts[0]);  // the footer comes last
  }
  EXPECT_EQ(GridCorners(surface.sheets[0], 9).size(), 2u);
  EXPECT_EQ(GridCorners(surface.sheets[1], 9).size(), 2u);
  const auto lastGrids = GridCorners(surface.sheets[2], 9);
  ASSERT_EQ(lastGrids.size(), 1u);
  EXPECT_NEAR(lastGrids[0].y, 1.975, 1e-9);  // the upper place
  // No new page after the partly filled last page; the job ends once.
  EXPECT_EQ(std::count(surface.trace.begin(), surface.trace.end(), "new page"), 2);
  EXPECT_EQ(surface.trace.back(), "end");
  EXPECT_EQ(surface.DocumentsEnded(), 1);
}

// A page that becomes full is followed by a page change even when no puzzle is left. Nothing is
// drawn after it, so it shows in the trace but adds no recorded sheet.
TEST(PrintLayout, FourPuzzlesAtFourPerPageLeaveTheFollowingPageEmpty) {
  PrintSettings p = Settings(4, 4, 0);
  RecordingSurface surface(20, 28);
  PrintPuzzles(surface, p, 3);
  ASSERT_EQ(surface.sheets.size(), 1u);
  const auto footers = TextsStartingWith(surface.sheets[0], "Page");
  ASSERT_EQ(footers.size(), 1u);
  EXPECT_EQ(footers[0]->text, "Page 1");
  EXPECT_NEAR(footers[0]->x, 8.5 - RecordingSurface::WidthOf("Page 1", 8) / 2, 1e-9);
  const std::vector<std::string> tail(surface.trace.end() - 3, surface.trace.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"text Page 1", "new page", "end"}));
}

// One level digit per puzzle: 0, 4 and 6 read as Easy, Hard and Hardest. Three puzzles on a page
// for four keep all labels on one sheet.
TEST(PrintLayout, LabelsOnlyWhenShowLevelNamesIsOne) {
  for (int show : {0, 1}) {
    PrintSettings p = Settings(3, 4, show, "046");
    RecordingSurface surface(20, 28);
    PrintPuzzles(surface, p, 3);
    ASSERT_EQ(surface.sheets.size(), 1u);
    std::vector<std::string> labels;
    for (const RecordedText* t : TextsStartingWith(surface.sheets[0], "level : ")) {
      labels.push_back(t->text);
    }
    if (show == 1) {
      EXPECT_EQ(labels,
                (std::vector<std::string>{"level : Easy", "level : Hard", "level : Hardest"}));
    } else {
      EXPECT_TRUE(labels.empty());
    }
  }
}

TEST(PrintLayout, MissingOrForeignLevelDigitsReadAsLevelZero) {
  PrintSettings p = Settings(3, 4, 1, "9");  // entry 1 has a foreign digit, 2 and 3 none
  RecordingSurface surface(20, 28);
  PrintPuzzles(surface, p, 3);
  const auto labels = TextsStartingWith(surface.sheets.at(0), "level : ");
  ASSERT_EQ(labels.size(), 3u);
  for (const RecordedText* t : labels)
    EXPECT_EQ(t->text, "level : Easy");
}

TEST(PrintLayout, EmptyPuzzlesPrintGridLinesOnly) {
  PrintSettings p = Settings(3, 4, 0);
  p.printPuzzleList = {"", std::string(81, '0'), "12"};  // empty, all "0", and cut short
  RecordingSurface surface(20, 28);
  PrintPuzzles(surface, p, 3);
  ASSERT_EQ(surface.sheets.size(), 1u);
  EXPECT_EQ(surface.sheets[0].lines.size(), 3u * 20u);
  std::vector<std::string> texts;
  for (const auto& t : surface.sheets[0].texts)
    texts.push_back(t.text);
  // The two digits come from the entry cut short, whose absent cells count as empty; the other two
  // entries add no text.
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "Page 1"}));
}

TEST(PrintLayout, PrintsTheLettersOfSixteenBySixteen) {
  PrintSettings p = Settings(1, 2, 0);
  std::string puzzle(256, '0');
  const std::string symbols = "123456789ABCDEFG";
  for (int k = 0; k < 16; ++k)
    puzzle[static_cast<std::size_t>(k * 17)] = symbols[k];  // diagonal
  p.printPuzzleList = {puzzle};
  RecordingSurface surface(20, 28);
  PrintPuzzles(surface, p, 4);
  const RecordedSheet& sheet = surface.sheets.at(0);
  ASSERT_EQ(sheet.lines.size(), 34u);
  for (int j = 0; j <= 16; ++j) {
    EXPECT_EQ(sheet.lines[static_cast<std::size_t>(j)].widthDots, j % 4 == 0 ? 8 : 1);
  }
  // Sixteen digits and the page number.
  ASSERT_EQ(sheet.texts.size(), 17u);
  const double c = 11.05 / 16;
  for (int k = 0; k < 16; ++k) {
    const RecordedText& t = sheet.texts[static_cast<std::size_t>(k)];
    EXPECT_EQ(t.text, std::string(1, symbols[k]));
    EXPECT_NEAR(t.x, 4.975 + k * c + c / 2 - RecordingSurface::WidthOf(t.text, c * 20) / 2, 1e-9);
  }
}

TEST(PrintLayout, NothingIsPrintedForACountBelowOne) {
  for (int count : {0, -3}) {
    PrintSettings p = Settings(0, 1, 0);
    // Set afterwards because Settings would turn -3 into a huge list size.
    p.printCount = count;
    RecordingSurface surface;
    PrintPuzzles(surface, p, 3);
    EXPECT_TRUE(surface.trace.empty());
    EXPECT_EQ(surface.DocumentsEnded(), 0);
  }
}

// Calls DrawPuzzle directly to choose the corner freely. With top 11 the grid ends at 29, past 28;
// with left 3 it ends at 21, past 20. Each direction is dropped independently, so the last case
// has no lines at all.
TEST(PrintLayout, AGridThatDoesNotFitLosesTheLinesOfOneDirection) {
  struct Case {
    double top, left;
    std::size_t lines;
    // With all 20 lines present it tells which direction comes first; with none it is not read.
    bool vertical;  // which direction is left
  };
  // Page 20 x 28, grid side 9 x 2 = 18: its bottom passing the page height drops the vertical
  // lines, its right edge passing the page width drops the horizontal ones.
  const std::vector<Case> cases = {
      {5, 1, 20, true}, {11, 1, 10, false}, {5, 3, 10, true}, {11, 3, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("top " + std::to_string(c.top) + ", left " + std::to_string(c.left));
    RecordingSurface surface(20, 28);
    surface.SetFontSize(40);
    DrawPuzzle(surface, Settings(1, 1, 0), 3, c.top, c.left, 2, kPuzzle, Level::Easy);
    if (c.lines == 0) {
      ASSERT_EQ(surface.sheets.size(), 1u);
      EXPECT_TRUE(surface.sheets[0].lines.empty());
    } else {
      ASSERT_EQ(surface.sheets.at(0).lines.size(), c.lines);
      const RecordedLine& firstLine = surface.sheets[0].lines[0];
      // Equal x at both ends means a vertical line.
      EXPECT_EQ(firstLine.x1 == firstLine.x2, c.vertical);
    }
    // Neither a label nor a page number is among the texts here, so the count is that of the
    // givens alone.
    EXPECT_EQ(surface.sheets.at(0).texts.size(), 30u);  // the 30 givens are still drawn
  }
}

}  // namespace
}  // namespace vadivu
