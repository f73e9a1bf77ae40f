// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the growing main window: one scale for the whole form from the window's
// size, centred; the zoom steps; the largest scale that fits a screen; windows kept on it.
#include "forms/form_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vadivu::test {
namespace {

// The forms at 100 % as the main window holds them below its menu bar (9 x 9 and 16 x 16).
constexpr PixelSize kSmallForm{505, 462};
constexpr PixelSize kLargeForm{643, 651};

TEST(ScaleToFit, OneFactorForTheWholeFormCentredInTheSpareRoom) {
  struct Case {
    PixelSize form;
    PixelSize area;
    FormScale expected;
  };
  const std::vector<Case> cases = {
      {kSmallForm, {505, 462}, {1.0, 0, 0}},      // the classic size
      {kSmallForm, {1010, 924}, {2.0, 0, 0}},     // twice as large
      {kSmallForm, {1515, 924}, {2.0, 252, 0}},   // wider than the form: margins left and right
      {kSmallForm, {1010, 1200}, {2.0, 0, 138}},  // taller: margins above and below
      {kSmallForm, {606, 2000}, {1.2, 0, 722}},   // the narrow side decides
      {kLargeForm, {1286, 1302}, {2.0, 0, 0}},   {kLargeForm, {1600, 1166}, {1166.0 / 651, 224, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.area.width) + " x " + std::to_string(c.area.height));
    const FormScale scale = ScaleToFit(c.form, c.area);
    EXPECT_DOUBLE_EQ(scale.factor, c.expected.factor);
    EXPECT_EQ(scale.left, c.expected.left);
    EXPECT_EQ(scale.top, c.expected.top);
    // The scaled form lies inside the area, and its proportions are the form's.
    const PixelSize used = ScaledSize(c.form, scale.factor);
    EXPECT_LE(scale.left + used.width, c.area.width);
    EXPECT_LE(scale.top + used.height, c.area.height);
    EXPECT_NEAR(static_cast<double>(used.width) / used.height,
                static_cast<double>(c.form.width) / c.form.height, 0.01);
  }
  // Never below the smallest usable scale, however small the area.
  EXPECT_DOUBLE_EQ(ScaleToFit(kSmallForm, {10, 10}).factor, kMinimumScale);
}

TEST(ScaleAt, TheFactorIsKeptAndTheFormCentredOnlyWhereThereIsRoom) {
  struct Case {
    const char* name;
    PixelSize area;
    FormScale expected;
  };
  // The small form at 150 % is 758 x 693.
  const std::vector<Case> cases = {
      {"exactly its size", {758, 693}, {1.5, 0, 0}},
      {"room to spare both ways", {858, 793}, {1.5, 50, 50}},
      {"room to spare, an odd pixel", {759, 694}, {1.5, 0, 0}},
      {"too low: the panel shows before the window grows", {758, 578}, {1.5, 0, 0}},
      {"too narrow but taller", {600, 793}, {1.5, 0, 50}},
      {"too small both ways", {100, 100}, {1.5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FormScale scale = ScaleAt(kSmallForm, c.area, 1.5);
    EXPECT_EQ(scale, c.expected);
  }
  // Where the area has room for the form, ScaleToFit's factor places it as ScaleToFit does.
  const PixelSize area{1515, 924};
  EXPECT_EQ(ScaleAt(kSmallForm, area, 2.0), ScaleToFit(kSmallForm, area));
}

TEST(StatusLine, GrowsWithTheFormFromItsOwnSizeUpToTwiceIt) {
  struct Case {
    double form;
    double line;
    int height;  // of a line 20 pixels high at 100 %
  };
  const std::vector<Case> cases = {
      {1.0, 1.0, 20}, {1.5, 1.5, 30}, {1.37, 1.37, 27},         {2.0, 2.0, 40},
      {4.0, 2.0, 40}, {0.5, 1.0, 20}, {kMinimumScale, 1.0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_DOUBLE_EQ(StatusLineFactor(c.form), c.line);
    EXPECT_EQ(StatusLineHeight(20, c.form), c.height);
  }
}

TEST(ScaleToFitAboveLine, TheFormAndItsGrowingStatusLineShareTheRoom) {
  struct Case {
    std::string what;
    PixelSize room;
    int line;
    FormScale expected;
  };
  // The small form is 505 x 462; a line of 20 at 100 % is 40 high at 200 %.
  const std::vector<Case> cases = {
      {"the classic size", {505, 482}, 20, {1.0, 0, 0}},
      {"twice as large, the line too", {1010, 964}, 20, {2.0, 0, 0}},
      // Room for the form at 200 % and the line at 100 %: the line grows, the form gives way.
      {"a line that grows takes its room", {1010, 944}, 20, {905.0 / 462, 10, 0}},
      {"wider: the height decides", {1515, 964}, 20, {2.0, 252, 0}},
      {"taller: the width decides", {1010, 1200}, 20, {2.0, 0, 118}},
      {"the line stops growing at 200 %", {2020, 1888}, 20, {4.0, 0, 0}},
      {"a small window keeps the line's own size", {253, 251}, 20, {0.5, 0, 0}},
      {"no line", {1010, 924}, 0, {2.0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FormScale scale = ScaleToFitAboveLine(kSmallForm, c.line, c.room);
    EXPECT_DOUBLE_EQ(scale.factor, c.expected.factor);
    EXPECT_EQ(scale.left, c.expected.left);
    EXPECT_EQ(scale.top, c.expected.top);
    // The form and the line at that factor fit the room.
    const PixelSize used = ScaledSize(kSmallForm, scale.factor);
    EXPECT_LE(scale.left + used.width, c.room.width);
    EXPECT_LE(scale.top + used.height + StatusLineHeight(c.line, scale.factor), c.room.height);
  }
  // At any height of the room the form takes what the line leaves: two pixels more of the form
  // would no longer fit with the line at that size.
  for (int height = 900; height <= 1000; ++height) {
    SCOPED_TRACE(height);
    const double factor = ScaleToFitAboveLine(kSmallForm, 20, {2000, height}).factor;
    const double more = factor + 2.0 / kSmallForm.height;
    EXPECT_LE(ScaledSize(kSmallForm, factor).height + StatusLineHeight(20, factor), height);
    EXPECT_GT(ScaledSize(kSmallForm, more).height + StatusLineHeight(20, more), height);
  }
  // With no line, as ScaleToFit, down to the smallest usable scale.
  for (PixelSize area : {PixelSize{1515, 924}, PixelSize{606, 2000}, PixelSize{10, 10}})
    EXPECT_EQ(ScaleToFitAboveLine(kSmallForm, 0, area), ScaleToFit(kSmallForm, area));
}

TEST(ScaleRect, EdgesScaleOnTheirOwnSoTouchingCellsStillTouch) {
  struct Case {
    PixelRect rect;
    FormScale scale;
    PixelRect expected;
  };
  const std::vector<Case> cases = {
      {{104, 18, 32, 32}, {1.0, 0, 0}, {104, 18, 32, 32}},
      {{104, 18, 32, 32}, {2.0, 0, 0}, {208, 36, 64, 64}},
      {{104, 18, 32, 32}, {2.0, 252, 10}, {460, 46, 64, 64}},
      {{136, 18, 32, 32}, {1.3, 0, 0}, {177, 23, 41, 42}},  // 176.8 .. 218.4
      {{168, 18, 32, 32}, {1.3, 0, 0}, {218, 23, 42, 42}},  // starts where the last ended
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rect.left) + " at " + std::to_string(c.scale.factor));
    EXPECT_EQ(ScaleRect(c.rect, c.scale), c.expected);
  }
  // A whole row of a 9 x 9 block at an odd scale: no gaps, no overlaps.
  for (double factor : {0.74, 1.1, 1.25, 1.37, 1.5, 2.3}) {
    for (int c = 0; c < 2; ++c) {
      const PixelRect left = ScaleRect({104 + 32 * c, 18, 32, 32}, {factor, 3, 0});
      const PixelRect right = ScaleRect({104 + 32 * (c + 1), 18, 32, 32}, {factor, 3, 0});
      EXPECT_EQ(left.left + left.width, right.left) << factor;
    }
  }
}

TEST(ZoomSteps, CtrlPlusAndCtrlMinusWalkTheStepsAndStopAtTheEnds) {
  struct Case {
    int from;
    int next;
    int previous;
  };
  const std::vector<Case> cases = {
      {100, 125, 100}, {125, 150, 100}, {137, 150, 125}, {200, 250, 175},
      {400, 400, 300}, {74, 100, 100},  {450, 450, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(NextZoomStep(c.from), c.next);
    EXPECT_EQ(PreviousZoomStep(c.from), c.previous);
  }
}

TEST(FitScale, AWindowNeverOutgrowsTheScreensAvailableArea) {
  // Frame and caption (8 x 34) and a menu bar of 21.
  constexpr PixelSize kChrome{8, 55};
  struct Case {
    std::string what;
    double wanted;
    PixelSize form;
    PixelSize available;
    double expected;  // 0: only check that it fits
  };
  const std::vector<Case> cases = {
      {"9 x 9 at 100 % on a desktop", 1.0, kSmallForm, {1600, 1170}, 1.0},
      {"9 x 9 at 200 % on a desktop", 2.0, kSmallForm, {1600, 1170}, 2.0},
      {"9 x 9 at 400 % is held to the screen's height",
       4.0,
       kSmallForm,
       {1600, 1170},
       (1170.0 - 55) / 462},
      // 1280 x 1024 at a device-pixel ratio of 2 offers 640 x 512 (less a task bar).
      {"16 x 16 at 200 % on 1280 x 1024", 1.0, kLargeForm, {640, 488}, 0},
      {"16 x 16 at 100 % on 1280 x 1024", 1.0, kLargeForm, {1280, 1000}, 1.0},
      {"a tiny screen still gets a usable window", 1.0, kLargeForm, {100, 80}, kMinimumScale},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double fit = FitScale(c.wanted, c.form, kChrome, c.available);
    EXPECT_LE(fit, c.wanted);
    if (c.expected > 0) {
      EXPECT_NEAR(fit, c.expected, 0.003);
    }
    if (fit > kMinimumScale) {
      const PixelSize window = ScaledSize(c.form, fit);
      EXPECT_LE(window.width + kChrome.width, c.available.width);
      EXPECT_LE(window.height + kChrome.height, c.available.height);
    }
  }
  // The 16 x 16 window on the small screen is scaled down, and not by more than it must.
  const double small = FitScale(1.0, kLargeForm, kChrome, {640, 488});
  EXPECT_LT(small, 1.0);
  EXPECT_GT(ScaledSize(kLargeForm, small).height + kChrome.height, 488 - 2);
}

TEST(PlaceInside, WindowsOpenOverTheirOwnerAndInsideTheScreen) {
  const PixelRect screen{0, 0, 1280, 1000};
  struct Case {
    std::string what;
    PixelSize window;
    PixelRect over;
    PixelRect expected;
  };
  const std::vector<Case> cases = {
      {"centred on the owner", {300, 200}, {100, 100, 500, 400}, {200, 200, 300, 200}},
      {"centred on the screen", {300, 200}, screen, {490, 400, 300, 200}},
      {"owner near the right edge", {400, 300}, {1100, 100, 400, 300}, {880, 100, 400, 300}},
      {"owner above the top", {400, 300}, {100, -200, 400, 300}, {100, 0, 400, 300}},
      {"larger than the screen: shrunk to it", {1400, 1200}, {0, 0, 500, 400}, {0, 0, 1280, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceInside(c.window, c.over, screen), c.expected);
  }
  // A screen that does not start at the origin (a second monitor, a task bar at the top).
  EXPECT_EQ(PlaceInside({300, 200}, {1280, 0, 500, 100}, {1280, 30, 1024, 738}),
            (PixelRect{1380, 30, 300, 200}));
}

// A window that grows or shrinks keeps its top-left corner where the person put it, and moves
// only as far as it must to stay on the screen.
TEST(PlaceFromCorner, AWindowKeepsItsCornerUnlessItWouldLeaveTheScreen) {
  const PixelRect screen{0, 0, 1280, 1000};
  struct Case {
    std::string what;
    PixelSize window;
    int left;
    int top;
    PixelRect expected;
  };
  const std::vector<Case> cases = {
      {"grows down in place", {500, 620}, 300, 200, {300, 200, 500, 620}},
      {"shrinks in place", {500, 500}, 300, 200, {300, 200, 500, 500}},
      {"grows past the bottom: up by as much", {500, 620}, 300, 500, {300, 380, 500, 620}},
      {"grows past the right edge: left by as much", {700, 500}, 700, 100, {580, 100, 700, 500}},
      {"a corner above the screen comes down", {500, 500}, 300, -40, {300, 0, 500, 500}},
      {"larger than the screen: shrunk to it", {1400, 1200}, 50, 60, {0, 0, 1280, 1000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceFromCorner(c.window, c.left, c.top, screen), c.expected);
  }
  EXPECT_EQ(PlaceFromCorner({300, 200}, 1300, 10, {1280, 30, 1024, 738}),
            (PixelRect{1300, 30, 300, 200}));
}

}  // namespace
}  // namespace vadivu::test
