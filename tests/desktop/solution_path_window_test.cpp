// SPDX-License-Identifier: GPL-3.0-or-later
// The "Explain this puzzle" window from the real main window: Edit / Explain this puzzle opens
// it for the puzzle on the grid, its list names the steps, the keys walk the list and the grid
// drawn follows the chosen step; Close ends it.
#include "desktop/solution_path_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "desktop/main_window.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "forms/grid_commands.h"

namespace vadivu::test {
namespace {

// A hard puzzle the classic methods cannot finish: a Finned X-Wing is its tenth step.
constexpr char kHardPuzzle[] =
    "009023000640000003020001790004009050000000000060700400083100040100000065000930100";

TEST(SolutionPathWindowTest, ListsTheStepsAndTheKeysWalkTheGridBeforeEach) {
  TestApp();
  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window(CreateMainWindow(program, windows));
  ShowMainWindow(window.get());
  Paste(window->Form(), kHardPuzzle);

  auto* action = window->findChild<QAction*>("mnuExplain");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "E&xplain this puzzle");
  action->trigger();
  QApplication::processEvents();
  auto* explain = window->findChild<SolutionPathWindow*>();
  ASSERT_NE(explain, nullptr);
  EXPECT_TRUE(explain->isVisible());
  EXPECT_EQ(explain->windowTitle(), "Explain this puzzle");
  // It opens in front of the main window, as the active window.
  EXPECT_EQ(QApplication::activeWindow(), explain);

  // One entry a step, numbered, with its technique; the last shows the grid reached.
  const SolutionPath& path = explain->Path();
  ASSERT_TRUE(path.Solved());
  QListWidget* list = explain->Steps();
  const std::size_t steps = path.Steps().size();
  ASSERT_EQ(static_cast<std::size_t>(list->count()), steps + 1);
  EXPECT_EQ(list->item(0)->text().toStdString(), "1. " + path.Steps()[0].technique);
  EXPECT_EQ(list->item(9)->text(), "10. Finned X-Wing");
  EXPECT_EQ(list->item(static_cast<int>(steps))->text(), "Solved");

  // The first step is chosen: the grid before it holds the givens only.
  PathGrid* grid = explain->Grid();
  EXPECT_EQ(grid->ShownStep(), 0u);
  for (int cell = 1; cell <= 81; ++cell) {
    EXPECT_EQ(grid->Shown()[static_cast<std::size_t>(cell)].IsSingle(),
              kHardPuzzle[cell - 1] != '0')
        << cell;
  }
  EXPECT_EQ(explain->Sentence()->text().toStdString(), path.Steps()[0].text);

  // Down steps on, the grid after the step before; End and Home go to the ends.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(grid->ShownStep(), 1u);
  EXPECT_EQ(grid->Shown(), path.Before(1));
  EXPECT_NE(path.Before(1), path.Before(0));
  EXPECT_EQ(explain->Sentence()->text().toStdString(), path.Steps()[1].text);
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(grid->ShownStep(), steps);
  EXPECT_EQ(explain->Sentence()->text(), "The puzzle is solved without a guess.");
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(grid->ShownStep(), steps - 1);
  QTest::keyClick(list, Qt::Key_Home);
  EXPECT_EQ(grid->ShownStep(), 0u);
  QTest::keyClick(list, Qt::Key_PageDown);
  EXPECT_GT(grid->ShownStep(), 1u);

  // Drawn in the look in force without trouble, at a larger size too, the grid as large as its
  // area allows and centred in it, across and down.
  for (const QSize size : {explain->size() * 2, QSize(explain->width() * 3, explain->height())}) {
    explain->resize(size);
    QApplication::processEvents();
    EXPECT_FALSE(grid->grab().isNull());
    const QRect area = grid->GridRect();
    EXPECT_EQ(area.width(), std::min(grid->width(), grid->height()));
    EXPECT_EQ(area.height(), area.width());
    EXPECT_LE(std::abs(area.left() - (grid->width() - area.right() - 1)), 1);
    EXPECT_LE(std::abs(area.top() - (grid->height() - area.bottom() - 1)), 1);
  }

  QPointer<SolutionPathWindow> open(explain);
  explain->CloseButton()->click();
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(open.isNull());
}

}  // namespace
}  // namespace vadivu::test
