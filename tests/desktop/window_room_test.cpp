// SPDX-License-Identifier: GPL-3.0-or-later
// A part of the main window that needs room of its own (the hint panel below the grid, the
// number pad beside it) comes and goes on a normal window zoomed to 150 %: the window grows by
// the part and shrinks back, the grid keeps its zoom and its place, and 150 % stays the zoom kept
// for the next start; the window's top-left corner stays where it was. ctest runs these cases
// once more under a virtual X server, where a window's new size arrives a while after it was
// asked for and the window's layout can run in between, and once under a window manager, which
// places the frames of windows itself.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMenuBar>
#include <QPoint>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "desktop/cell_edit.h"
#include "desktop/hint_panel.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "forms/grid_commands.h"
#include "support/sample_puzzles.h"

namespace vadivu::test {
namespace {

// Long enough for any window system to answer a resize; a window that is right answers at once.
constexpr int kSettleMs = 5000;

// Counts the times a widget changes its size.
class ResizeCounter : public QObject {
 public:
  explicit ResizeCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) ++count;
    return false;
  }
};

struct ZoomedWindow {
  // A 9 x 9 game at the zoom kept from the last run, the number pad shown or not.
  ZoomedWindow(int zoomPercent, bool numberPad) {
    TestApp();
    program.settings.zoomPercent = zoomPercent;
    program.settings.numberPadShown = numberPad;
    window.reset(CreateMainWindow(program, windows));
    Paste(window->Form(), kEasyPuzzle);
    ShowMainWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  QDockWidget* Dock() const { return window->findChild<QDockWidget*>("HintDock"); }
  // The window's size for its form at factor: the form, the menu bar, the status line (as high
  // as it is at that factor) and, while it shows, the hint panel with the dock's separator.
  QSize SizeFor(double factor) const {
    const PixelSize form = ScaledSize(window->FormSize(), factor);
    int panel = 0;
    if (Dock()->isVisible()) {
      panel = Dock()->height() + window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent,
                                                              nullptr, window.get());
    }
    return {form.width,
            form.height + window->menuBar()->height() + window->StatusHeightAt(factor) + panel};
  }
  // Where the grid's cells are drawn in the window: left, top, right, bottom.
  std::string Grid() const {
    const CellEdit* last = Cell(*window, window->Form().board().CellCount());
    const QPoint from = Cell(*window, 1)->mapTo(window.get(), QPoint(0, 0));
    const QPoint to = last->mapTo(window.get(), QPoint(last->width(), last->height()));
    std::ostringstream out;
    out << from.x() << ", " << from.y() << ", " << to.x() << ", " << to.y();
    return out.str();
  }
  // Waits until the window shows its form at factor in a window of exactly that size.
  bool SettlesAt(double factor) {
    return QTest::qWaitFor(
        [&] { return window->Scale() == factor && window->size() == SizeFor(factor); }, kSettleMs);
  }
  std::string Seen() const {
    std::ostringstream out;
    out << "window " << window->width() << " x " << window->height() << ", scale "
        << window->Scale() << ", kept zoom " << program.settings.zoomPercent << ", panel "
        << (Dock()->isVisible() ? Dock()->height() : 0);
    return out.str();
  }

  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window;
};

TEST(WindowMakesRoom, APartThatComesGrowsTheWindowAndTheZoomStays) {
  struct Case {
    const char* name;
    bool numberPad;  // shown from the start
    std::function<void(MainWindow&)> show;
    std::function<void(MainWindow&)> hide;
    bool growsDown;  // or to the right
  };
  auto openPanel = [](MainWindow& w) { Action(w, "mnuHintSteps")->trigger(); };  // H
  auto closePanel = [](MainWindow& w) { Hints(w)->CloseButton()->click(); };
  auto togglePad = [](MainWindow& w) {
    Action(w, "mnuNumberPad")->trigger();
  };  // View / Number pad
  const Case cases[] = {
      {"the hint panel", false, openPanel, closePanel, true},
      {"the hint panel beside the number pad", true, openPanel, closePanel, true},
      {"the number pad", false, togglePad, togglePad, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZoomedWindow run(150, c.numberPad);
    ASSERT_TRUE(run.SettlesAt(1.5)) << run.Seen();
    const QSize before = run.window->size();
    const std::string grid = run.Grid();

    // The grid does not change size on the way either, not even for a moment.
    const ResizeCounter cellResized(Cell(*run.window, 1));

    c.show(*run.window);
    EXPECT_TRUE(run.SettlesAt(1.5)) << run.Seen();
    if (c.growsDown) {
      EXPECT_EQ(run.window->width(), before.width());
      EXPECT_GT(run.window->height(), before.height());
    } else {
      EXPECT_GT(run.window->width(), before.width());
      EXPECT_EQ(run.window->height(), before.height());
    }
    EXPECT_EQ(run.Grid(), grid);
    EXPECT_EQ(run.program.settings.zoomPercent, 150);

    c.hide(*run.window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.window->size() == before; }, kSettleMs))
        << run.Seen();
    EXPECT_DOUBLE_EQ(run.window->Scale(), 1.5);
    EXPECT_EQ(run.Grid(), grid);
    EXPECT_EQ(run.program.settings.zoomPercent, 150);
    EXPECT_EQ(cellResized.count, 0);
  }
}

TEST(WindowMakesRoom, ZoomStepsInARowAndAResizeAfterThemAreFollowed) {
  ZoomedWindow run(100, false);
  ASSERT_TRUE(run.SettlesAt(1.0)) << run.Seen();
  // Two steps before the window system has answered the first: each goes one step further.
  run.window->Zoom().ZoomIn();
  run.window->Zoom().ZoomIn();
  EXPECT_TRUE(run.SettlesAt(1.5)) << run.Seen();
  EXPECT_EQ(run.program.settings.zoomPercent, 150);

  // A window made smaller from outside, as by its frame, draws the grid smaller.
  run.window->resize(run.SizeFor(1.25));
  EXPECT_TRUE(run.SettlesAt(1.25)) << run.Seen();
  EXPECT_EQ(run.program.settings.zoomPercent, 125);
}

// H opens the hint panel and Escape closes it, three times over; a zoom step in and back; the
// number pad shown and hidden: the frame's top-left corner never moves.
TEST(WindowMakesRoom, TheWindowsCornerStaysWherePartsComeAndGoAndTheZoomSteps) {
  ZoomedWindow run(100, false);
  ASSERT_TRUE(run.SettlesAt(1.0)) << run.Seen();
  run.window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(run.window.get()));
  Cell(*run.window, 41)->setFocus();
  // A window manager may take a while to place a frame; the corner is read once it is still.
  QTest::qWait(300);
  const QPoint corner = run.window->frameGeometry().topLeft();
  const QSize before = run.window->size();
  auto cornerStays = [&](const char* after) {
    QTest::qWait(300);
    EXPECT_EQ(run.window->frameGeometry().topLeft(), corner) << after << ": " << run.Seen();
  };
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    QTest::keyClick(run.window->focusWidget(), Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return run.Dock()->isVisible(); }, kSettleMs));
    EXPECT_TRUE(run.SettlesAt(1.0)) << run.Seen();
    cornerStays("the panel opened");
    QTest::keyClick(run.window->focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.window->size() == before; }, kSettleMs))
        << run.Seen();
    EXPECT_FALSE(run.Dock()->isVisible());
    EXPECT_FALSE(Hints(*run.window)->Session().Active());
    cornerStays("the panel closed");
  }
  run.window->Zoom().ZoomIn();
  EXPECT_TRUE(run.SettlesAt(1.25)) << run.Seen();
  cornerStays("a zoom step in");
  run.window->Zoom().ZoomOut();
  EXPECT_TRUE(run.SettlesAt(1.0)) << run.Seen();
  cornerStays("a zoom step out");
  Action(*run.window, "mnuNumberPad")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.window->width() > before.width(); }, kSettleMs));
  cornerStays("the number pad shown");
  Action(*run.window, "mnuNumberPad")->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return run.window->size() == before; }, kSettleMs));
  cornerStays("the number pad hidden");
}

}  // namespace
}  // namespace vadivu::test
