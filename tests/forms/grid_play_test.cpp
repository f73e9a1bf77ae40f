// SPDX-License-Identifier: GPL-3.0-or-later
// Play on the main window's grid without a window: moving with the keys, typing that keeps the
// givens of a puzzle, Delete, notes, highlights, copy and paste.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "forms/grid_form_fixture.h"
#include "forms/grid_navigation.h"

namespace vadivu::test {
namespace {

constexpr char kIllegal[] = "Illigal puzzle file";

TEST(NavigateFrom, ArrowsStopAtTheEdgesHomeAndEndGoToTheEnds) {
  struct Case {
    int unitSize;
    int from;
    PlayKey key;
    int to;
  };
  const std::vector<Case> cases = {
      {9, 41, PlayKey::Left, 40},       {9, 41, PlayKey::Right, 42},
      {9, 41, PlayKey::Up, 32},         {9, 41, PlayKey::Down, 50},
      {9, 1, PlayKey::Left, 1},         {9, 1, PlayKey::Up, 1},
      {9, 9, PlayKey::Right, 9},        {9, 10, PlayKey::Left, 10},
      {9, 81, PlayKey::Down, 81},       {9, 81, PlayKey::Right, 81},
      {9, 73, PlayKey::Down, 73},       {9, 41, PlayKey::RowStart, 37},
      {9, 41, PlayKey::RowEnd, 45},     {9, 41, PlayKey::FirstCell, 1},
      {9, 41, PlayKey::LastCell, 81},   {9, 0, PlayKey::Right, 1},
      {16, 16, PlayKey::Right, 16},     {16, 17, PlayKey::Left, 17},
      {16, 256, PlayKey::Down, 256},    {16, 100, PlayKey::RowEnd, 112},
      {16, 100, PlayKey::RowStart, 97}, {16, 5, PlayKey::LastCell, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unitSize) + " from " + std::to_string(c.from));
    EXPECT_EQ(NavigateFrom(c.from, c.key, c.unitSize), c.to);
  }
}

TEST(CellAccessibleName, NamesRowAndColumnNumbers) {
  EXPECT_EQ(CellAccessibleName(1, 9), "row 1 column 1");
  EXPECT_EQ(CellAccessibleName(81, 9), "row 9 column 9");
  EXPECT_EQ(CellAccessibleName(17, 16), "row 2 column 1");
  EXPECT_EQ(CellAccessibleName(256, 16), "row 16 column 16");
}

// The focus frame (both kinds) and the mistake mark stand out from every shade they can lie on
// (3:1, as for any mark that is no text) and from each other; the mark is no text colour, so a
// marked given or entry keeps the colour that says where it came from.
TEST(CellLook, FocusFramesAndTheMistakeMarkShowOnEveryShade) {
  for (Look look : {Look::Light, Look::Dark}) {
    SCOPED_TRACE(look == Look::Dark ? "dark" : "light");
    const std::vector<std::pair<const char*, Rgb>> marks = {
        {"focus", FocusFrameRgb(look, false)},
        {"notes focus", FocusFrameRgb(look, true)},
        {"mistake", MistakeMarkRgb(look)}};
    for (const auto& [name, mark] : marks) {
      SCOPED_TRACE(name);
      for (CellShade shade :
           {CellShade::Plain, CellShade::Unit, CellShade::SameSymbol, CellShade::HintCell,
            CellShade::HintUnit, CellShade::Selected, CellShade::Mistake})
        EXPECT_GE(ContrastRatio(mark, CellShadeRgb(shade, look)), 3.0);
      for (CellColour colour : {CellColour::Grey, CellColour::Red, CellColour::Black})
        EXPECT_NE(mark, CellColourRgb(colour, look));
    }
    EXPECT_NE(marks[0].second, marks[1].second);
    EXPECT_NE(marks[0].second, marks[2].second);
    EXPECT_NE(marks[1].second, marks[2].second);
  }
  EXPECT_EQ(NotePixels(3), 10);
  EXPECT_EQ(NotePixels(4), 7);
}

// The lightness a person sees (CIE L*, 0 black to 100 white), from the relative luminance that
// the contrast ratio against black gives away.
double PerceivedLightness(Rgb colour) {
  const double luminance = 0.05 * ContrastRatio(colour, {0, 0, 0}) - 0.05;
  return luminance > 216.0 / 24389 ? 116 * std::cbrt(luminance) - 16 : luminance * 24389 / 27;
}

// The hint's cell stands out of the hint's row and column at a glance: the two greens lie far
// apart in lightness (the cell the stronger: darker on the light grid, lighter on the dark one),
// and every text of a cell, and the notes, read on both.
TEST(CellLook, TheHintsCellAndItsUnitAreFarApartInLightnessAndTheirTextReads) {
  struct Case {
    Look look;
    double cellAboveUnit;  // the sign of the cell's lightness less the unit's
  };
  for (const Case& c : {Case{Look::Light, -1}, Case{Look::Dark, 1}}) {
    SCOPED_TRACE(c.look == Look::Dark ? "dark" : "light");
    const Rgb cell = CellShadeRgb(CellShade::HintCell, c.look);
    const Rgb unit = CellShadeRgb(CellShade::HintUnit, c.look);
    const double apart = PerceivedLightness(cell) - PerceivedLightness(unit);
    EXPECT_GE(apart * c.cellAboveUnit, 9.0) << apart;
    // Both are green: green is their strongest channel.
    for (Rgb shade : {cell, unit})
      EXPECT_GT(shade.green, std::max(shade.red, shade.blue));
    // The unit is a wash near the plain shade, nearer to it than the cell is.
    const double plain = PerceivedLightness(CellShadeRgb(CellShade::Plain, c.look));
    EXPECT_LT(std::abs(PerceivedLightness(unit) - plain),
              std::abs(PerceivedLightness(cell) - plain));
    for (Rgb text :
         {CellColourRgb(CellColour::Grey, c.look), CellColourRgb(CellColour::Red, c.look),
          CellColourRgb(CellColour::Black, c.look), NoteRgb(c.look)}) {
      EXPECT_GE(ContrastRatio(text, cell), 4.5);
      EXPECT_GE(ContrastRatio(text, unit), 4.5);
    }
  }
  // The measure itself: white is 100, black 0, mid grey about 53.6.
  EXPECT_NEAR(PerceivedLightness({255, 255, 255}), 100.0, 0.01);
  EXPECT_NEAR(PerceivedLightness({0, 0, 0}), 0.0, 0.01);
  EXPECT_NEAR(PerceivedLightness({128, 128, 128}), 53.6, 0.1);
}

// The mark of a solved grid is the look's own green: it stands out on every shade of that look's
// grid, and on the dark grid it is a light green, not the deep one that suits white cells.
TEST(CellLook, TheSolvedMarkIsAGreenThatShowsOnTheGridOfEachLook) {
  for (Look look : {Look::Light, Look::Dark}) {
    SCOPED_TRACE(look == Look::Dark ? "dark" : "light");
    const Rgb mark = SolvedMarkRgb(look);
    EXPECT_GT(mark.green, std::max(mark.red, mark.blue));
    for (CellShade shade :
         {CellShade::Plain, CellShade::Unit, CellShade::SameSymbol, CellShade::HintCell,
          CellShade::HintUnit, CellShade::Selected, CellShade::Mistake})
      EXPECT_GE(ContrastRatio(mark, CellShadeRgb(shade, look)), 3.0);
  }
  EXPECT_NE(SolvedMarkRgb(Look::Light), SolvedMarkRgb(Look::Dark));
  // Lighter than the light look's green on the dark grid, so it is no dim line there.
  EXPECT_GT(PerceivedLightness(SolvedMarkRgb(Look::Dark)),
            PerceivedLightness(SolvedMarkRgb(Look::Light)) + 20);
}

TEST(CellLook, EveryTextColourReadsOnEveryShadeAtFourAndAHalfToOneInBothLooks) {
  const std::vector<CellColour> colours = {CellColour::Grey, CellColour::Red, CellColour::Black};
  const std::vector<CellShade> shades = {
      CellShade::Plain,    CellShade::Unit,     CellShade::SameSymbol, CellShade::HintCell,
      CellShade::HintUnit, CellShade::Selected, CellShade::Mistake};
  for (Look look : {Look::Light, Look::Dark}) {
    SCOPED_TRACE(look == Look::Dark ? "dark" : "light");
    for (CellShade shade : shades) {
      const Rgb back = CellShadeRgb(shade, look);
      for (CellColour colour : colours) {
        SCOPED_TRACE(std::to_string(static_cast<int>(colour)) + " on " +
                     std::to_string(static_cast<int>(shade)));
        EXPECT_GE(ContrastRatio(CellColourRgb(colour, look), back), 4.5);
      }
      EXPECT_GE(ContrastRatio(NoteRgb(look), back), 4.5);
    }
    // Every meaning keeps a colour of its own: the three text colours (where a value came
    // from) and the seven shades (plain, the focused cell's units, its symbol, the hint cell and
    // the hint's lines, the focused cell's selection, a mistake) differ from each other.
    for (std::size_t i = 0; i < colours.size(); ++i) {
      for (std::size_t j = i + 1; j < colours.size(); ++j)
        EXPECT_NE(CellColourRgb(colours[i], look), CellColourRgb(colours[j], look));
    }
    for (std::size_t i = 0; i < shades.size(); ++i) {
      for (std::size_t j = i + 1; j < shades.size(); ++j)
        EXPECT_NE(CellShadeRgb(shades[i], look), CellShadeRgb(shades[j], look));
    }
  }
  // The dark look is dark: light text on dark cells.
  EXPECT_LT(ContrastRatio(CellShadeRgb(CellShade::Plain, Look::Dark), {0, 0, 0}), 2.0);
  // The formula itself: black on white is 21:1, pure red on white about 4:1.
  EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
  EXPECT_NEAR(ContrastRatio({255, 0, 0}, {255, 255, 255}), 4.0, 0.01);
}

TEST_F(GridFormTest, KeysMoveTheFocusAndStopAtTheEdges) {
  form.CellFocused(1);
  form.Navigate(PlayKey::Left);
  EXPECT_EQ(form.FocusedCell(), 1);
  form.Navigate(PlayKey::Right);
  form.Navigate(PlayKey::Down);
  EXPECT_EQ(form.FocusedCell(), 11);
  form.Navigate(PlayKey::RowEnd);
  EXPECT_EQ(form.FocusedCell(), 18);
  form.Navigate(PlayKey::LastCell);
  EXPECT_EQ(form.FocusedCell(), 81);
  form.Navigate(PlayKey::Down);
  EXPECT_EQ(form.FocusedCell(), 81);
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
  EXPECT_FALSE(form.History().CanUndo());  // moving is no step
}

TEST_F(GridFormTest, TypingMovesOnAndArrowsLandWhereTheNextValueGoes) {
  form.CellFocused(1);
  form.TypeInCell(1, "5");
  EXPECT_EQ(form.FocusedCell(), 2);
  form.Navigate(PlayKey::Right);
  form.Navigate(PlayKey::Right);
  form.TypeInCell(form.FocusedCell(), "3");
  EXPECT_EQ(form.board().ReadGridText().substr(0, 5), "50030");
  EXPECT_EQ(form.FocusedCell(), 5);
}

TEST_F(GridFormTest, APastedPuzzleKeepsItsGivensFromTyping) {
  Paste(form, kEasyPuzzle);  // 3 0 2 0 9 5 1 0 0 ...
  ASSERT_EQ(form.board().ReadGridText(), kEasyPuzzle);
  EXPECT_TRUE(form.board().IsGiven(1));
  EXPECT_FALSE(form.board().IsGiven(2));
  EXPECT_EQ(form.board().CellColourOf(1), CellColour::Red);

  // Typing onto a given is refused like a character that is no symbol; the focus goes on to
  // the next cell that is no given.
  form.CellFocused(1);
  form.TypeInCell(1, "8");
  EXPECT_EQ(form.board().CellText(1), "3");
  EXPECT_EQ(form.FocusedCell(), 2);
  EXPECT_TRUE(windows.events.empty());

  // A run of typed values skips the givens between them.
  form.TypeInCell(2, "7");
  EXPECT_EQ(form.FocusedCell(), 4);  // past the given 2 in cell 3
  form.TypeInCell(4, "4");
  EXPECT_EQ(form.FocusedCell(), 8);  // past 9, 5 and 1
  EXPECT_EQ(form.board().ReadGridText().substr(0, 9), "372495100");

  // Delete and Backspace leave a given alone and keep the focus.
  form.CellFocused(3);
  form.EraseCell(3);
  EXPECT_EQ(form.board().CellText(3), "2");
  EXPECT_EQ(form.FocusedCell(), 3);
  // A right click on a given opens no menu: there is nothing to choose. On the person's 7
  // beside it the menu offers what the cell's row, column and block leave.
  program.settings.rightClickEnabled = true;
  windows.Clear();
  windows.QueuePopupChoice(0);
  form.CellRightClicked(3);
  EXPECT_EQ(form.board().CellText(3), "2");
  EXPECT_EQ(form.FocusedCell(), 3);
  EXPECT_TRUE(windows.events.empty());
  form.CellRightClicked(2);
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::Popup);
  EXPECT_EQ(windows.events[0].text, "6|7*|8");
  EXPECT_EQ(form.board().CellText(2), "6");  // the choice waiting since the click on the given
}

TEST_F(GridFormTest, ResetGridKeepsThePuzzlesGivensAndClearLeavesATypedPuzzleFree) {
  Paste(form, kEasyPuzzle);
  form.TypeInCell(2, "7");
  SolveCommand(form);
  ResetGrid(form);  // the cells that held values when Solve was pressed come back
  EXPECT_TRUE(form.board().IsGiven(1));
  EXPECT_FALSE(form.board().IsGiven(2));  // the person's 7, still theirs
  EXPECT_FALSE(form.board().IsGiven(4));
  form.TypeInCell(2, "8");
  EXPECT_EQ(form.board().CellText(2), "8");

  ClearCommand(form);
  form.TypeInCell(1, "5");
  form.TypeInCell(1, "6");  // after Clear every cell is the person's own
  EXPECT_EQ(form.board().CellText(1), "6");
  EXPECT_FALSE(form.board().IsGiven(1));
}

TEST_F(GridFormTest, DeleteEmptiesTheCellAndKeepsTheFocus) {
  form.TypeInCell(10, "4");
  form.CellFocused(10);
  form.EraseCell(10);
  EXPECT_EQ(form.board().CellText(10), "");
  EXPECT_EQ(form.FocusedCell(), 10);
  EXPECT_EQ(form.board().RowLabel(2), "123456789");
}

TEST_F(GridFormTest, NotesToggleInEmptyCellsAndGiveWayToPlacedValues) {
  form.SetNotesMode(true);
  form.CellFocused(1);
  form.TypeInCell(1, "1");
  form.TypeInCell(1, "4");
  form.TypeInCell(1, "x");  // no symbol: nothing
  EXPECT_EQ(form.board().NotesOf(1).Text(), "14");
  EXPECT_EQ(form.FocusedCell(), 1);  // the focus stays for the next note
  form.TypeInCell(1, "4");
  EXPECT_EQ(form.board().NotesOf(1).Text(), "1");
  EXPECT_EQ(form.board().CellText(1), "");
  for (const char* note : {"1", "4", "7"}) {
    form.TypeInCell(2, note);   // same row
    form.TypeInCell(10, note);  // same column and block
    form.TypeInCell(81, note);  // elsewhere
  }
  form.SetNotesMode(false);
  form.TypeInCell(1, "4");  // placing a value: its own notes go, and 4 from its peers'
  EXPECT_TRUE(form.board().NotesOf(1).IsEmpty());
  EXPECT_EQ(form.board().NotesOf(2).Text(), "17");
  EXPECT_EQ(form.board().NotesOf(10).Text(), "17");
  EXPECT_EQ(form.board().NotesOf(81).Text(), "147");

  form.SetNotesMode(true);
  form.TypeInCell(1, "5");  // a filled cell takes no notes
  EXPECT_TRUE(form.board().NotesOf(1).IsEmpty());
  form.SetNotesMode(false);
  form.EraseCell(2);  // Delete on an empty cell drops its notes
  EXPECT_TRUE(form.board().NotesOf(2).IsEmpty());
  ClearCommand(form);
  EXPECT_TRUE(form.board().NotesOf(81).IsEmpty());
}

TEST_F(GridFormTest, FillInAllNotesWritesThePossibilitiesOfEveryEmptyCell) {
  for (int gridSize : {3, 4}) {
    SCOPED_TRACE(gridSize);
    UseGridSize(gridSize);
    form.TypeInCell(1, "1");
    form.TypeInCell(form.board().UnitSize() + 2, "2");
    FillInAllNotes(form);
    for (int k = 1; k <= form.board().CellCount(); ++k) {
      if (!form.board().CellText(k).empty()) {
        EXPECT_TRUE(form.board().NotesOf(k).IsEmpty());
        continue;
      }
      EXPECT_EQ(form.board().NotesOf(k).Text(), form.board().Possibilities(k).Text()) << k;
    }
    const std::string all = program.solver.Geo().symbols;
    EXPECT_EQ(form.board().NotesOf(3).Text(), all.substr(2));  // row A and block 1 hold 1 and 2
    EXPECT_EQ(form.board().NotesOf(form.board().CellCount()).Text(), all);
  }
}

TEST_F(GridFormTest, HighlightsShadeTheFocusedUnitsEqualSymbolsAndTheLastHint) {
  Paste(form, kEasyPuzzle);
  form.CellFocused(1);  // a 3 in row A, column 1, block 1
  auto shade = [&](int k) { return form.board().ShadeOf(k); };
  EXPECT_EQ(shade(1), CellShade::SameSymbol);
  EXPECT_EQ(shade(5), CellShade::Unit);    // row A
  EXPECT_EQ(shade(73), CellShade::Unit);   // column 1
  EXPECT_EQ(shade(21), CellShade::Unit);   // block 1
  EXPECT_EQ(shade(41), CellShade::Plain);  // elsewhere
  for (int k = 1; k <= 81; ++k) {
    if (kEasyPuzzle[k - 1] == '3') {
      EXPECT_EQ(shade(k), CellShade::SameSymbol) << k;
    }
  }
  form.CellFocused(2);  // empty: units only
  EXPECT_EQ(shade(1), CellShade::Unit);
  EXPECT_EQ(shade(41), CellShade::Plain);

  windows.QueueAnswer(kAnswerYes);
  HintCommand(form);
  const std::vector<std::string> messages = windows.Messages();
  ASSERT_EQ(messages.size(), 1u);
  // "Row r column c could only be s": the hinted cell and its row and column.
  int row = 0;
  int column = 0;
  ASSERT_EQ(std::sscanf(messages[0].c_str(), "Row %d column %d", &row, &column), 2);
  const int hinted = (row - 1) * 9 + column;
  EXPECT_EQ(shade(hinted), CellShade::HintCell);
  for (int k = 1; k <= 81; ++k) {
    if (k == hinted) continue;
    const bool inUnit = (k - 1) / 9 == row - 1 || (k - 1) % 9 == column - 1;
    EXPECT_EQ(shade(k), inUnit ? CellShade::HintUnit : CellShade::Plain) << k;
  }
  form.Navigate(PlayKey::Left);  // moving on ends the hint's highlight
  EXPECT_NE(shade(hinted), CellShade::HintCell);

  SetHighlights(form, false);
  for (int k = 1; k <= 81; ++k)
    EXPECT_EQ(shade(k), CellShade::Plain);
  EXPECT_FALSE(program.settings.highlights);
}

TEST_F(GridFormTest, CopyWritesOneLineWithDotsForEmptyCells) {
  EXPECT_EQ(CopyText(form.board()), std::string(81, '.'));
  Paste(form, kEasyPuzzle);
  std::string expected = kEasyPuzzle;
  for (char& ch : expected) {
    if (ch == '0') ch = '.';
  }
  EXPECT_EQ(CopyText(form.board()), expected);
  UseGridSize(4);
  form.TypeInCell(256, "G");
  EXPECT_EQ(CopyText(form.board()), std::string(255, '.') + "G");
}

// The 16 x 16 puzzle of the screenshots: one line, "0" for empty cells.
const std::string k16 =
    "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000"
    "40050090001D000000A74300F00000100000000D200000000A00000900DC6G000000E40004002009000CD130BG"
    "000A00548170C0E002090060000043G0003005010A0E00CA00G4200790000085300E060D0B00F7";

std::string Rows(const std::string& puzzle, int unitSize, const std::string& separator,
                 const std::string& empty) {
  std::string out;
  for (int r = 0; r < unitSize; ++r) {
    for (int c = 0; c < unitSize; ++c) {
      const char ch = puzzle[static_cast<std::size_t>(r * unitSize + c)];
      if (c > 0) out += separator;
      out += ch == '0' ? empty : std::string(1, ch);
    }
    out += "\n";
  }
  return out;
}

TEST_F(GridFormTest, PasteReadsEveryCommonFormAndRefusesTheRest) {
  std::string dots = kEasyPuzzle;
  std::string stars = kEasyPuzzle;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    if (dots[i] == '0') dots[i] = '.';
    if (stars[i] == '0') stars[i] = '*';
  }
  const std::string boxed =
      "+-------+-------+-------+\n"
      "| 3 . 2 | . 9 5 | 1 . . |\n"
      "| . . 5 | . 8 6 | . 2 3 |\n"
      "| . . 1 | . . . | . . 4 |\n"
      "+-------+-------+-------+\n"
      "| . . . | . 4 . | . . 2 |\n"
      "| . . . | . . . | . . . |\n"
      "| . 4 . | . 1 2 | . 6 . |\n"
      "+-------+-------+-------+\n"
      "| 6 5 . | 8 . . | 9 . . |\n"
      "| . . 4 | . . . | . . . |\n"
      "| . 1 8 | . . . | . 5 . |\n"
      "+-------+-------+-------+\n";
  std::string lower16 = Rows(k16, 16, "|", "0");
  for (char& ch : lower16)
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  struct Case {
    const char* name;
    int gridSize;
    std::string text;
    std::string expected;  // "" when refused
  };
  const std::vector<Case> cases = {
      {"zeros", 3, kEasyPuzzle, kEasyPuzzle},
      {"dots", 3, dots, kEasyPuzzle},
      {"stars", 3, stars, kEasyPuzzle},
      {"line with CR LF", 3, dots + "\r\n", kEasyPuzzle},
      {"nine rows", 3, Rows(kEasyPuzzle, 9, "", "0"), kEasyPuzzle},
      {"nine rows spaced", 3, Rows(kEasyPuzzle, 9, " ", "."), kEasyPuzzle},
      {"boxed", 3, boxed, kEasyPuzzle},
      {"16 one line", 4, k16, k16},
      {"16 rows", 4, Rows(k16, 16, " ", "."), k16},
      {"16 lower case (symbols are capitals)", 4, lower16, ""},
      {"too short", 3, dots.substr(1), ""},
      {"too long", 3, dots + ".", ""},
      {"words", 3, "not a puzzle", ""},
      {"letters in 9 x 9", 3, "A" + dots.substr(1), ""},
      {"9 x 9 into 16 x 16", 4, kEasyPuzzle, ""},
      {"16 x 16 into 9 x 9", 3, k16, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseGridSize(c.gridSize);
    form.TypeInCell(form.board().CellCount(), "1");
    const std::string before = form.board().ReadGridText();
    windows.Clear();
    Paste(form, c.text);
    if (c.expected.empty()) {
      EXPECT_EQ(windows.Messages(), std::vector<std::string>{kIllegal});
      EXPECT_EQ(form.board().ReadGridText(), before);  // the grid is left alone
      continue;
    }
    EXPECT_TRUE(windows.Messages().empty());
    EXPECT_EQ(form.board().ReadGridText(), c.expected);
    for (int k = 1; k <= form.board().CellCount(); ++k) {
      const bool filled = c.expected[static_cast<std::size_t>(k - 1)] != '0';
      EXPECT_EQ(form.board().IsGiven(k), filled) << k;
      EXPECT_EQ(form.board().CellColourOf(k), filled ? CellColour::Red : CellColour::Black) << k;
    }
    EXPECT_EQ(form.board().LevelLabel(), "Level : ");
  }
}

TEST_F(GridFormTest, APastedConflictIsRefusedCellByCellAsInALoadedFile) {
  Paste(form, "55" + std::string(79, '.'));
  EXPECT_EQ(windows.Messages(),
            std::vector<std::string>{"the digit 5 is not possible here.\r\nIt must already have "
                                     "been used in this row,column or 3x3 block"});
  EXPECT_EQ(form.board().ReadGridText(), "5" + std::string(80, '0'));
  EXPECT_TRUE(form.board().IsGiven(1));
  EXPECT_FALSE(form.board().IsGiven(2));
}

// With "Mark clashes in place" a typed symbol that its row, column or block holds already stays
// in its cell, in the mistake look, with the cells it clashes with outlined; no box, the cursor
// stays, the game's count includes it and Undo takes it away. A file or a paste still refuses a
// clash as the change handler always did.
TEST_F(GridFormTest, AClashTypedWithTheOptionOnStaysInPlaceMarked) {
  Paste(form, kEasyPuzzle);
  program.game.Follow(form.board());
  program.settings.clashInPlace = true;
  form.CellFocused(2);
  windows.Clear();
  form.TypeInCell(2, "3");  // A1 holds the 3 of row 1 (and of block 1)
  program.game.Follow(form.board());
  EXPECT_TRUE(windows.Messages().empty());
  EXPECT_EQ(form.board().CellText(2), "3");
  EXPECT_EQ(form.FocusedCell(), 2);
  EXPECT_EQ(form.board().ShadeOf(2), CellShade::Mistake);
  std::vector<int> outlined;
  for (int k = 1; k <= 81; ++k)
    if (form.board().IsOutlined(k)) outlined.push_back(k);
  EXPECT_EQ(outlined, std::vector<int>{1});
  EXPECT_EQ(program.game.Marked(), std::vector<int>{2});
  EXPECT_EQ(program.game.Line(), "1 mistake");
  EXPECT_EQ(form.board().RowLabel(1), "4678");  // the row's label counts what it holds

  // A second clash: row 2 holds its 5 in column 3.
  form.CellFocused(11);
  form.TypeInCell(11, "5");
  program.game.Follow(form.board());
  EXPECT_EQ(program.game.Marked(), (std::vector<int>{2, 11}));
  EXPECT_EQ(program.game.Line(), "2 mistakes");

  form.Undo();
  program.game.Follow(form.board(), true);
  form.Undo();
  program.game.Follow(form.board(), true);
  EXPECT_EQ(form.board().CellText(2), "");
  EXPECT_NE(form.board().ShadeOf(2), CellShade::Mistake);
  EXPECT_FALSE(form.board().IsOutlined(1));
  EXPECT_TRUE(program.game.Marked().empty());

  // Typed over with the right symbol, the clash is gone.
  form.TypeInCell(2, "3");
  form.TypeInCell(2, "7");
  program.game.Follow(form.board());
  EXPECT_EQ(form.board().CellText(2), "7");
  EXPECT_NE(form.board().ShadeOf(2), CellShade::Mistake);
  EXPECT_FALSE(form.board().IsOutlined(1));

  // A paste is no typing: the box refuses the clash as before.
  windows.Clear();
  Paste(form, "55" + std::string(79, '.'));
  EXPECT_EQ(windows.Messages().size(), 1u);
  EXPECT_EQ(form.board().CellText(2), "");

  // Off (the default), a typed clash gets the classic box and leaves the cell empty.
  program.settings.clashInPlace = false;
  Paste(form, kEasyPuzzle);
  windows.Clear();
  form.TypeInCell(2, "3");
  EXPECT_EQ(windows.Messages().size(), 1u);
  EXPECT_EQ(form.board().CellText(2), "");
}

}  // namespace
}  // namespace vadivu::test
