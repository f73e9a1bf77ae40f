// SPDX-License-Identifier: GPL-3.0-or-later
// The main window grows and shrinks: one scale for the whole form from the window's size,
// zoom steps, maximised and full screen, the screen's limits, the size kept; and the looks.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <cstdlib>
#include <memory>

#include "desktop/cell_edit.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/options_window.h"
#include "desktop/qt_looks.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "desktop/status_line.h"
#include "desktop/window_place.h"
#include "forms/grid_commands.h"

namespace vadivu::test {
namespace {

QColor Colour(Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

class MainWindowScaleTest : public ::testing::Test {
 protected:
  MainWindowScaleTest() {
    TestApp();
    window.reset(CreateMainWindow(program, windows));
    ShowMainWindow(window.get());
    QApplication::processEvents();
  }
  ~MainWindowScaleTest() override {
    window.reset();
    ApplyAppearance(Appearance::System);  // the next test starts with the desktop's colours
  }

  // The window's size for its form at a whole-number percentage, menu bar and status line (at
  // that zoom) included.
  QSize SizeAt(int percent) {
    const PixelSize form = ScaledSize(window->FormSize(), percent / 100.0);
    return {form.width,
            form.height + window->menuBar()->height() + window->StatusHeightAt(percent / 100.0)};
  }
  void ResizeTo(QSize size) {
    window->resize(size);
    QApplication::processEvents();
  }
  QRect Place(MainButton button) { return Button(*window, button)->geometry(); }

  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowScaleTest, AResizedWindowScalesTheWholeFormAndItsFonts) {
  ASSERT_EQ(window->size(), SizeAt(100));
  EXPECT_DOUBLE_EQ(window->Scale(), 1.0);

  ResizeTo(SizeAt(200));
  EXPECT_DOUBLE_EQ(window->Scale(), 2.0);
  EXPECT_EQ(Cell(*window, 1)->geometry(), QRect(208, 36, 64, 64));
  EXPECT_EQ(Cell(*window, 81)->geometry(), QRect(760, 588, 64, 64));
  EXPECT_EQ(Place(MainButton::Create), QRect(16, 32, 146, 50));
  EXPECT_EQ(RowLabel(*window, 1)->geometry(), QRect(844, 56, 242, 26));
  EXPECT_EQ(LevelLabel(*window)->geometry(), QRect(2 * 215, 0, 194, 34));
  // Text is drawn at the larger size, not magnified.
  EXPECT_DOUBLE_EQ(Cell(*window, 1)->font().pointSizeF(), 32);
  EXPECT_DOUBLE_EQ(Button(*window, MainButton::Solve)->font().pointSizeF(), 13.5);
  EXPECT_DOUBLE_EQ(RowLabel(*window, 1)->font().pointSizeF(), 16.5);
  EXPECT_EQ(program.settings.zoomPercent, 200);  // kept for the next start

  // Wider than the form's proportions: the form keeps its shape, centred between margins.
  const QSize wide(SizeAt(200).width() + 300, SizeAt(200).height());
  ResizeTo(wide);
  EXPECT_DOUBLE_EQ(window->Scale(), 2.0);
  EXPECT_EQ(Cell(*window, 1)->geometry(), QRect(150 + 208, 36, 64, 64));
  EXPECT_EQ(Place(MainButton::Create), QRect(150 + 16, 32, 146, 50));

  // Back to the classic size: every control where it was.
  ResizeTo(SizeAt(100));
  EXPECT_DOUBLE_EQ(window->Scale(), 1.0);
  EXPECT_EQ(Cell(*window, 81)->geometry(), QRect(380, 294, 32, 32));
  EXPECT_EQ(Place(MainButton::TestLevel), QRect(8, 336, 73, 25));
  EXPECT_DOUBLE_EQ(Cell(*window, 1)->font().pointSizeF(), 16);
  EXPECT_EQ(program.settings.zoomPercent, 100);
  // It does not shrink below that on a screen that holds it.
  EXPECT_EQ(window->minimumSize(), SizeAt(100));
}

TEST_F(MainWindowScaleTest, ZoomStepsGrowAndShrinkTheWindowAndActualSizeGoesBack) {
  window->Zoom().ZoomIn();
  QApplication::processEvents();
  EXPECT_EQ(window->size(), SizeAt(125));
  EXPECT_DOUBLE_EQ(window->Scale(), 1.25);
  EXPECT_EQ(Cell(*window, 1)->geometry(), QRect(130, 23, 40, 40));
  EXPECT_EQ(program.settings.zoomPercent, 125);
  window->Zoom().ZoomIn();
  QApplication::processEvents();
  EXPECT_EQ(window->size(), SizeAt(150));
  window->Zoom().ZoomOut();
  QApplication::processEvents();
  EXPECT_EQ(window->size(), SizeAt(125));
  window->Zoom().ActualSize();
  QApplication::processEvents();
  EXPECT_EQ(window->size(), SizeAt(100));
  window->Zoom().ZoomOut();  // 100 % is the smallest step
  QApplication::processEvents();
  EXPECT_EQ(window->size(), SizeAt(100));

  // The View menu carries the commands with their keys.
  QMenu* view = window->menuBar()->actions().at(2)->menu();
  std::vector<std::string> items;
  for (QAction* a : view->actions()) {
    items.push_back(a->isSeparator()
                        ? "-"
                        : a->text().toStdString() + " " + a->shortcut().toString().toStdString());
  }
  EXPECT_EQ(items, (std::vector<std::string>{"Zoom &in Ctrl++", "Zoom &out Ctrl+-",
                                             "&Actual size Ctrl+0", "-", "&Full screen F11", "-",
                                             "&Pause Pause", "&Number pad ", "&Statistics "}));
}

// The status line's text grows with the grid, its height with it, and the window counts that
// height in its size: at each zoom the form is drawn at exactly that zoom above the line.
TEST_F(MainWindowScaleTest, TheStatusLineGrowsWithTheZoomWithinBounds) {
  Paste(window->Form(),
        "302095100005086023001000004000040002000000000040012060650800900004000000018000050");
  window->Form().SetNotesMode(true);  // the bold notes-mode word shows too
  QApplication::processEvents();
  StatusLine* line = Status(*window);
  const double textAt100 = line->Time()->font().pointSizeF();
  const int heightAt100 = line->height();
  ASSERT_GT(textAt100, 0);
  struct Case {
    int percent;
    double text;  // the size of the line's text, as a multiple of its size at 100 %
  };
  // Up and down; past 200 % the line keeps the size it has there (240 % is about the largest
  // 9 x 9 window on the test screen).
  const std::vector<Case> cases = {{150, 1.5}, {200, 2.0}, {240, 2.0}, {125, 1.25}, {100, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    window->Zoom().ZoomTo(c.percent / 100.0);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(window->Scale(), c.percent / 100.0);
    EXPECT_DOUBLE_EQ(line->Time()->font().pointSizeF(), textAt100 * c.text);
    EXPECT_DOUBLE_EQ(line->Message()->font().pointSizeF(), textAt100 * c.text);
    EXPECT_DOUBLE_EQ(line->NotesIndicator()->font().pointSizeF(), textAt100 * c.text);
    EXPECT_TRUE(line->NotesIndicator()->font().bold());
    // The line is as high as the window counts it, and its text has room in it.
    EXPECT_EQ(window->statusBar()->height(), window->StatusHeightAt(c.percent / 100.0));
    EXPECT_EQ(window->size(), SizeAt(c.percent));
    EXPECT_NEAR(line->height(), heightAt100 * c.text, 1);
    EXPECT_GE(line->Time()->height(), QFontMetrics(line->Time()->font()).height());
    EXPECT_GE(line->NotesIndicator()->height(),
              QFontMetrics(line->NotesIndicator()->font()).height());
  }
}

TEST_F(MainWindowScaleTest, TheWindowNeverOutgrowsTheScreen) {
  const QRect available = AvailableArea(window.get());
  ASSERT_EQ(available.size(), QSize(1600, 1200));  // the test screen
  program.settings.boxSide = 4;
  RepaintGrid(window->Form());
  QApplication::processEvents();
  EXPECT_EQ(window->size(), SizeAt(100));  // the new grid keeps the scale
  EXPECT_EQ(Cell(*window, 256)->geometry(), QRect(494, 408, 24, 24));

  window->Zoom().ZoomTo(4.0);
  QApplication::processEvents();
  EXPECT_LT(window->Scale(), 2.0);
  EXPECT_GT(window->Scale(), 1.5);
  EXPECT_TRUE(available.contains(window->frameGeometry())) << window->frameGeometry().y();
  // The cells of the last row and column are on the screen too.
  const QRect last(Cell(*window, 256)->mapToGlobal(QPoint(0, 0)), Cell(*window, 256)->size());
  EXPECT_TRUE(available.contains(last));

  // The kept size of a larger screen is fitted to this one at the next start.
  program.settings.zoomPercent = 400;
  std::unique_ptr<MainWindow> next(CreateMainWindow(program, windows));
  ShowMainWindow(next.get());
  QApplication::processEvents();
  EXPECT_TRUE(available.contains(next->frameGeometry()));
  EXPECT_GT(next->Scale(), 2.0);  // the 9 x 9 grid of a new start
}

TEST_F(MainWindowScaleTest, MaximisedAndFullScreenFillTheRoomAndAreKept) {
  window->showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(window->isMaximized());
  EXPECT_TRUE(program.settings.maximised);
  EXPECT_GT(window->Scale(), 2.0);
  // Square: each edge is rounded on its own (so touching cells touch), which may leave a cell a
  // pixel wider than high at a scale that is no zoom step.
  EXPECT_LE(std::abs(Cell(*window, 1)->width() - Cell(*window, 1)->height()), 1);

  Action(*window, "mnuFullScreen")->trigger();  // F11
  QApplication::processEvents();
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_TRUE(Action(*window, "mnuFullScreen")->isChecked());
  Action(*window, "mnuFullScreen")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(window->isFullScreen());
  EXPECT_TRUE(window->isMaximized());  // back to what it was

  window->Zoom().ZoomIn();  // a zoom step makes it a normal window again
  QApplication::processEvents();
  EXPECT_FALSE(window->isMaximized());
  EXPECT_FALSE(program.settings.maximised);
}

TEST_F(MainWindowScaleTest, DarkFromTheOptionsWindowRecoloursTheCellsAndSystemGoesBack) {
  Paste(window->Form(),
        "302095100005086023001000004000040002000000000040012060650800900004000000018000050");
  ASSERT_EQ(CurrentLook(), Look::Light);  // the test platform's desktop is light
  OptionsWindow* options = ShowOptionsWindow(window.get(), window->Form());
  ASSERT_TRUE(options->AppearanceButton(Appearance::System)->isChecked());
  options->AppearanceButton(Appearance::Dark)->click();
  QApplication::processEvents();
  EXPECT_EQ(program.settings.chosenAppearance, Appearance::Dark);
  EXPECT_EQ(CurrentLook(), Look::Dark);
  EXPECT_EQ(Cell(*window, 41)->palette().color(QPalette::Base),
            Colour(CellShadeRgb(CellShade::Plain, Look::Dark)));
  EXPECT_EQ(Cell(*window, 1)->palette().color(QPalette::Text),
            Colour(CellColourRgb(CellColour::Red, Look::Dark)));
  EXPECT_EQ(Cell(*window, 2)->palette().color(QPalette::PlaceholderText),
            Colour(NoteRgb(Look::Dark)));
  // The frames of the cells are drawn from a light grey, so the cells of a block stay apart.
  EXPECT_GT(Cell(*window, 2)->palette().color(QPalette::Window).lightness(), 128);
  EXPECT_EQ(RowLabel(*window, 1)->palette().color(QPalette::Button),
            Colour(WindowColoursFor(Look::Dark).button));
  // The options window itself is dark too.
  EXPECT_EQ(options->palette().color(QPalette::Window),
            Colour(WindowColoursFor(Look::Dark).window));

  options->AppearanceButton(Appearance::System)->click();
  QApplication::processEvents();
  EXPECT_EQ(CurrentLook(), Look::Light);
  EXPECT_EQ(QApplication::palette(), DesktopPalette());
  EXPECT_EQ(Cell(*window, 41)->palette().color(QPalette::Base),
            Colour(CellShadeRgb(CellShade::Plain, Look::Light)));
  options->close();
}

TEST_F(MainWindowScaleTest, OtherWindowsOpenOverTheMainWindowInsideTheScreen) {
  window->move(1400, 900);  // mostly off the bottom right corner
  QApplication::processEvents();
  OptionsWindow* options = ShowOptionsWindow(window.get(), window->Form());
  QApplication::processEvents();
  const QRect available = AvailableArea(window.get());
  EXPECT_TRUE(available.contains(options->frameGeometry()));
  EXPECT_TRUE(window->frameGeometry().intersects(options->frameGeometry()));
  options->close();

  windows.ShowStatusWindow("log");
  QApplication::processEvents();
  ASSERT_NE(windows.Status(), nullptr);
  EXPECT_TRUE(available.contains(windows.Status()->frameGeometry()));
  windows.Status()->close();
}

}  // namespace
}  // namespace vadivu::test
