// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/statistics_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>

#include "desktop/qt_looks.h"
#include "desktop/qt_test_app.h"
#include "desktop/screenshot.h"
#include "forms/statistics.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

// The window works on the fixture's own statistics object, so a test can change the records behind
// it and see a reset made through it. It has no parent, so TearDown deletes it; the QPointer is
// null when a test has already closed it, and the delete then does nothing.
class StatisticsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    statistics.RecordStarted(9, 0);
    statistics.RecordStarted(9, 0);
    statistics.RecordStarted(9, 0);
    // Times are in seconds and the last argument tells whether help was used: 548 is 9:08 and 252
    // is 4:12.
    statistics.RecordSolved(9, 0, 548, true);
    statistics.RecordSolved(9, 0, 252, false);
    statistics.RecordStarted(16, kOtherLevel);
    statistics.RecordSolved(16, kOtherLevel, 3723, false);
    window = ShowStatisticsWindow(nullptr, statistics, windows);
  }
  void TearDown() override {
    delete window.data();
    // The look belongs to the whole application, so without this a test that changed it would pass
    // it on to the next one.
    ApplyAppearance(Appearance::Light);
  }

  // The texts of one row of a table, from "Played" to "Streak".
  QStringList Row(int unitSize, int slot) const {
    QStringList texts;
    const QTableWidget* table = window->Table(unitSize);
    for (int column = 0; column < table->columnCount(); ++column)
      texts << table->item(slot, column)->text();
    return texts;
  }

  ScriptedWindowSystem windows;
  Statistics statistics;
  QPointer<StatisticsWindow> window;
};

TEST_F(StatisticsWindowTest, ShowsEverySizeAndLevel) {
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), "Statistics");
  ASSERT_EQ(window->Tabs()->count(), 2);
  EXPECT_EQ(window->Tabs()->tabText(0), "9 x 9");
  EXPECT_EQ(window->Tabs()->tabText(1), "16 x 16");
  const QTableWidget* table = window->Table(9);
  ASSERT_EQ(table->rowCount(), 8);
  EXPECT_EQ(table->verticalHeaderItem(0)->text(), "Easy");
  EXPECT_EQ(table->verticalHeaderItem(6)->text(), "Hardest");
  EXPECT_EQ(table->verticalHeaderItem(7)->text(), "Other");
  QStringList headers;
  for (int column = 0; column < table->columnCount(); ++column)
    headers << table->horizontalHeaderItem(column)->text();
  EXPECT_EQ(headers,
            (QStringList{"Played", "Solved", "With help", "Best time", "Average time", "Streak"}));
  const QString none = QString::fromUtf8("\u2013");
  // Three starts and two solves, one of them with help. The best time is 252 s, or 4:12; the
  // average is (548 + 252) / 2 = 400 s, or 6:40.
  EXPECT_EQ(Row(9, 0), (QStringList{"3", "2", "1", "4:12", "6:40", "1"}));
  // A level without games shows a dash for both times, while its counts and streak read 0.
  EXPECT_EQ(Row(9, 1), (QStringList{"0", "0", "0", none, none, "0"}));
  // kOtherLevel is the row here as well as the level in SetUp. 3723 s is 3600 + 2 * 60 + 3, so the
  // time gains an hours part: 1:02:03.
  EXPECT_EQ(Row(16, kOtherLevel), (QStringList{"1", "1", "0", "1:02:03", "1:02:03", "1"}));
  // Every cell shows whole, without scrolling.
  for (int unitSize : {9, 16}) {
    // A tab's page is laid out when it is shown, so each one is made current and its events are
    // handled before its table is measured.
    window->Tabs()->setCurrentIndex(unitSize == 9 ? 0 : 1);
    QCoreApplication::processEvents();
    QTableWidget* t = window->Table(unitSize);
    EXPECT_EQ(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The right edge of the last column in viewport coordinates. Together the checks on it allow 0
    // to 3 free pixels beside the columns; bottom does the same for the rows.
    const int right = t->horizontalHeader()->sectionViewportPosition(t->columnCount() - 1) +
                      t->columnWidth(t->columnCount() - 1);
    EXPECT_LE(right, t->viewport()->width());
    const int bottom = t->rowViewportPosition(t->rowCount() - 1) + t->rowHeight(t->rowCount() - 1);
    EXPECT_LE(bottom, t->viewport()->height());
    // ... and no empty room is left below or beside them.
    EXPECT_LT(t->viewport()->width() - right, 4);
    EXPECT_LT(t->viewport()->height() - bottom, 4);
    // The table fills its tab.
    EXPECT_LT(t->parentWidget()->width() - t->width(), 4);
    EXPECT_LT(t->parentWidget()->height() - t->height(), 4);
  }
  window->Tabs()->setCurrentIndex(0);
  test::SaveScreenshot(*window, "statistics_window_light");
}

TEST_F(StatisticsWindowTest, ShowingAgainBringsTheOpenWindowForwardRefreshed) {
  QWidget owner;
  StatisticsWindow* first = ShowStatisticsWindow(&owner, statistics, windows);
  statistics.RecordStarted(9, 0);
  StatisticsWindow* second = ShowStatisticsWindow(&owner, statistics, windows);
  EXPECT_EQ(first, second);
  // Three starts from SetUp and one recorded while the window was open, which shows only if the
  // table is filled again.
  EXPECT_EQ(second->Table(9)->item(0, 0)->text(), "4");
}

TEST_F(StatisticsWindowTest, ResetAsksFirstAndNoKeepsEverything) {
  QSignalSpy reset(window.data(), &StatisticsWindow::StatisticsReset);
  const Statistics before = statistics;
  // Queued before the click, because click() runs the button's handler at once and the question is
  // answered inside it.
  windows.QueueAnswer(kAnswerNo);
  window->ResetButton()->click();
  ASSERT_EQ(windows.events.size(), 1u);
  const WindowEvent& question = windows.events[0];
  EXPECT_EQ(question.kind, WindowEvent::Kind::Message);
  EXPECT_EQ(question.text,
            "Reset the statistics of every grid size and level?\r\n"
            "Games played, solved, best times and streaks are all set back to 0; this cannot be "
            "undone.");
  EXPECT_EQ(question.buttons, Buttons::YesNo);
  EXPECT_EQ(question.icon, Icon::None);
  EXPECT_EQ(question.title, "Statistics");
  EXPECT_EQ(statistics, before);
  EXPECT_EQ(Row(9, 0).front(), "3");
  EXPECT_EQ(reset.count(), 0);

  windows.QueueAnswer(kAnswerYes);
  window->ResetButton()->click();
  EXPECT_EQ(windows.events.size(), 2u);
  EXPECT_EQ(statistics, Statistics{});
  EXPECT_EQ(Row(9, 0).front(), "0");
  EXPECT_EQ(Row(16, kOtherLevel).front(), "0");
  EXPECT_EQ(reset.count(), 1);
}

TEST_F(StatisticsWindowTest, CloseClosesTheWindow) {
  window->CloseButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(StatisticsWindowTest, FollowsTheDarkLook) {
  ApplyAppearance(Appearance::Dark);
  // Lets the table that is already open take up the new palette before it is read.
  QCoreApplication::processEvents();
  const QPalette palette = window->Table(9)->palette();
  // Lightness runs from 0 to 255, so the two bounds ask for a dark ground and light text without
  // fixing exact colours.
  EXPECT_LT(palette.color(QPalette::Base).lightness(), 100);
  EXPECT_GT(palette.color(QPalette::Text).lightness(), 155);
  // The cells use the palette's colours, not colours of their own.
  EXPECT_FALSE(window->Table(9)->item(0, 0)->data(Qt::ForegroundRole).isValid());
  EXPECT_FALSE(window->Table(9)->item(0, 0)->data(Qt::BackgroundRole).isValid());
  test::SaveScreenshot(*window, "statistics_window_dark");
}

}  // namespace
}  // namespace vadivu
