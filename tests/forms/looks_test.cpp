// SPDX-License-Identifier: GPL-3.0-or-later
// The looks: the appearance option, the rule that follows the desktop, and the windows' own
// colours readable in both looks.
#include "forms/looks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vadivu::test {
namespace {

TEST(Looks, SystemFollowsTheLightnessOfTheDesktopsWindowColour) {
  struct Case {
    Appearance appearance;
    Rgb desktopWindow;
    Look expected;
  };
  const std::vector<Case> cases = {
      {Appearance::System, {239, 239, 239}, Look::Light},  // a common light desktop
      {Appearance::System, {49, 54, 59}, Look::Dark},      // a common dark desktop
      {Appearance::System, {128, 128, 128}, Look::Light},  // the middle counts as light
      {Appearance::System, {127, 127, 127}, Look::Dark},
      {Appearance::System, {255, 0, 0}, Look::Light},  // pure red: lightness one half
      {Appearance::System, {200, 0, 0}, Look::Dark},
      {Appearance::Light, {30, 30, 30}, Look::Light},  // a choice overrides the desktop
      {Appearance::Dark, {255, 255, 255}, Look::Dark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AppearanceName(c.appearance)) + " on " +
                 std::to_string(c.desktopWindow.red) + "," + std::to_string(c.desktopWindow.green) +
                 "," + std::to_string(c.desktopWindow.blue));
    EXPECT_EQ(LookFor(c.appearance, c.desktopWindow), c.expected);
  }
  // Each look's own window colour reads as that look, so the look in force can be read back.
  EXPECT_EQ(LookFor(Appearance::System, WindowColoursFor(Look::Light).window), Look::Light);
  EXPECT_EQ(LookFor(Appearance::System, WindowColoursFor(Look::Dark).window), Look::Dark);
}

TEST(Looks, AppearanceNamesReadBack) {
  for (Appearance a : {Appearance::System, Appearance::Light, Appearance::Dark})
    EXPECT_EQ(AppearanceFromName(AppearanceName(a)), a);
  EXPECT_EQ(AppearanceName(Appearance::Dark), "Dark");
  EXPECT_EQ(AppearanceFromName("dark"), std::nullopt);
  EXPECT_EQ(AppearanceFromName(""), std::nullopt);
}

TEST(Looks, EveryWindowTextReadsOnItsBackgroundAtFourAndAHalfToOneInBothLooks) {
  for (Look look : {Look::Light, Look::Dark}) {
    SCOPED_TRACE(look == Look::Dark ? "dark" : "light");
    const WindowColours& c = WindowColoursFor(look);
    struct Pair {
      const char* what;
      Rgb text;
      Rgb back;
    };
    const std::vector<Pair> pairs = {
        {"window text", c.windowText, c.window},
        {"text box", c.text, c.base},
        {"text box, other line", c.text, c.alternateBase},
        {"button and the row and column labels", c.buttonText, c.button},
        {"selection", c.highlightedText, c.highlight},
        {"link", c.link, c.base},
        {"tool tip", c.toolTipText, c.toolTipBase},
        {"placeholder", c.placeholderText, c.base},
    };
    for (const Pair& p : pairs) {
      SCOPED_TRACE(p.what);
      EXPECT_GE(ContrastRatio(p.text, p.back), 4.5);
    }
    EXPECT_NE(c.disabledText, c.windowText);  // a switched-off control looks switched off
  }
  EXPECT_NE(WindowColoursFor(Look::Light).window, WindowColoursFor(Look::Dark).window);
}

// The grid's colours tell the truth at a glance in both looks: a mistake (a wrong entry named by
// a hint, found by the check or as typed, a clash shown in place) has a tint of its own over the
// whole cell, reddish and never green, that stands out of the plain cell, with a mark that stands
// out of the tint; every text of a cell reads on it. The first stage of a hint shades its unit
// clearly off the plain cells (1.3:1), and the hint's cell more strongly still.
TEST(Looks, TheMistakeLookAndTheHintsShadesStandOutOfThePlainCell) {
  for (Look look : {Look::Light, Look::Dark}) {
    SCOPED_TRACE(look == Look::Dark ? "dark" : "light");
    const Rgb plain = CellShadeRgb(CellShade::Plain, look);
    const Rgb tint = CellShadeRgb(CellShade::Mistake, look);
    const Rgb mark = MistakeMarkRgb(look);
    struct Pair {
      const char* what;
      Rgb a;
      Rgb b;
      double least;
    };
    const std::vector<Pair> pairs = {
        {"mistake tint on the plain cell", tint, plain, 1.3},
        {"mistake mark on its tint", mark, tint, 3.0},
        {"mistake mark on the plain cell", mark, plain, 3.0},
        {"grey text on the mistake tint", CellColourRgb(CellColour::Grey, look), tint, 4.5},
        {"red text on the mistake tint", CellColourRgb(CellColour::Red, look), tint, 4.5},
        {"black text on the mistake tint", CellColourRgb(CellColour::Black, look), tint, 4.5},
        {"notes on the mistake tint", NoteRgb(look), tint, 4.5},
        {"focus frame on the mistake tint", FocusFrameRgb(look, false), tint, 3.0},
        {"hint's unit on the plain cell", CellShadeRgb(CellShade::HintUnit, look), plain, 1.3},
        {"hint's cell on the plain cell", CellShadeRgb(CellShade::HintCell, look), plain, 1.5},
    };
    for (const Pair& p : pairs) {
      SCOPED_TRACE(p.what);
      EXPECT_GE(ContrastRatio(p.a, p.b), p.least);
    }
    // The cell stage is the stronger one.
    EXPECT_GT(ContrastRatio(CellShadeRgb(CellShade::HintCell, look), plain),
              ContrastRatio(CellShadeRgb(CellShade::HintUnit, look), plain) + 0.2);
    // Reddish, never green: red is the strongest channel of the tint and of the mark.
    for (Rgb colour : {tint, mark}) {
      EXPECT_GT(colour.red, colour.green);
      EXPECT_GT(colour.red, colour.blue);
    }
    // No other shade is the mistake's.
    for (CellShade shade : {CellShade::Plain, CellShade::Unit, CellShade::SameSymbol,
                            CellShade::HintCell, CellShade::HintUnit, CellShade::Selected})
      EXPECT_NE(CellShadeRgb(shade, look), tint);
  }
}

}  // namespace
}  // namespace vadivu::test
