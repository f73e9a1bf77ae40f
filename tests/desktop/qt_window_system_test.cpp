// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt back end of the window system: message boxes, progress windows, the status window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "desktop/progress_window.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "desktop/status_window.h"

namespace vadivu::test {
namespace {

// Drives a QtWindowSystem against real Qt widgets, a new one for each test. ShowMessage and
// ShowPopupMenu block until they are answered, so a BoxAnswerer or MenuChooser has to exist before
// the call; its timer then fires inside the box's or menu's event loop. Progress, status and
// notice windows return at once, and the tests reach them through accessors that give nullptr
// after closing. Where a test checks that a closed widget is really gone, it delivers Qt's
// deferred deletions itself.
class QtWindowSystemTest : public ::testing::Test {
 protected:
  QtWindowSystemTest() { TestApp(); }
  QtWindowSystem windows;
};

TEST_F(QtWindowSystemTest, MessageBoxesShowTextIconTitleAndButtons) {
  // The first three fields go to ShowMessage and press is the button the answerer clicks; the
  // remaining fields are what must come back or be seen in the box.
  struct Case {
    Buttons buttons;
    Icon icon;
    std::string title;
    QMessageBox::StandardButton press;
    int result;
    std::string shownTitle;
    QMessageBox::Icon shownIcon;
    std::vector<std::string> shownButtons;
  };
  // An empty title is shown as "Vadivu". The "&" in a button's text marks its keyboard shortcut
  // and is part of what text() returns.
  const std::vector<Case> cases = {
      {Buttons::OK,
       Icon::None,
       "",
       QMessageBox::Ok,
       kAnswerOK,
       "Vadivu",
       QMessageBox::NoIcon,
       {"OK"}},
      {Buttons::YesNo,
       Icon::Error,
       "",
       QMessageBox::No,
       kAnswerNo,
       "Vadivu",
       QMessageBox::Critical,
       {"&Yes", "&No"}},
      {Buttons::YesNo,
       Icon::None,
       "Create book",
       QMessageBox::Yes,
       kAnswerYes,
       "Create book",
       QMessageBox::NoIcon,
       {"&Yes", "&No"}},
      {Buttons::OK,
       Icon::Information,
       "Section Not Found.",
       QMessageBox::Ok,
       kAnswerOK,
       "Section Not Found.",
       QMessageBox::Information,
       {"OK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownTitle);
    // Made anew for each case because it counts the boxes it has seen, and made before
    // ShowMessage, which does not return until a button is pressed.
    BoxAnswerer answers({c.press});
    const int result =
        windows.ShowMessage("File already exists\r\rOverwrite\r\nnow", c.buttons, c.icon, c.title);
    EXPECT_EQ(result, c.result);
    // Stops here if no box was recorded, since the lines below read seen[0].
    ASSERT_EQ(answers.seen.size(), 1u);
    // A lone "\r" becomes one newline and the pair "\r\n" also becomes just one, so "\r\r" gives
    // an empty line and "\r\n" does not.
    EXPECT_EQ(answers.seen[0].text, "File already exists\n\nOverwrite\nnow");
    EXPECT_EQ(answers.seen[0].title, c.shownTitle);
    EXPECT_EQ(answers.seen[0].icon, c.shownIcon);
    EXPECT_EQ(answers.seen[0].buttons, c.shownButtons);
  }
}

TEST_F(QtWindowSystemTest, ProgressWindowsHaveTheirCaptionTextAndSize) {
  struct Case {
    ProgressWindow window;
    QString caption;
    QStringList texts;
    QSize size;
  };
  const std::vector<Case> cases = {
      {ProgressWindow::Solving, "Solving puzzle", {"Trying to solve puzzle"}, {305, 63}},
      {ProgressWindow::Checking, "Check", {"Checking level"}, {204, 69}},
      {ProgressWindow::NewPuzzle,
       "Create new puzzle",
       {"Creating new puzzle", "One moment please"},
       {312, 123}},
      {ProgressWindow::Collecting,
       "Collecting puzzles",
       {"Collecting puzzles", "One moment please"},
       {291, 99}},
      {ProgressWindow::Printing, "Print puzzles", {"Printing puzzles"}, {249, 66}},
      {ProgressWindow::Making,
       "Making puzzles",
       {"Making new puzzles", "One moment please"},
       {312, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    windows.ShowProgress(c.window);
    QWidget* w = windows.ProgressWidget(c.window);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), c.caption);
    EXPECT_EQ(w->size(), c.size);
    // Without a close button the user cannot dismiss the window from its title bar; it goes when
    // CloseProgress is called.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    QStringList texts;
    for (QLabel* label : w->findChildren<QLabel*>()) {
      texts << label->text();
      // families() lists the fonts asked for, not the one Qt found, so this holds on a machine
      // without that font.
      EXPECT_TRUE(label->font().families().contains("MS Sans Serif"));
    }
    // The comparison is ordered, so the labels have to be children of the window in the order in
    // which they are read.
    EXPECT_EQ(texts, c.texts);
    windows.CloseProgress(c.window);
    // The accessor must give nullptr straight after closing, without a turn of the event loop; w
    // is not used after this.
    EXPECT_EQ(windows.ProgressWidget(c.window), nullptr);
  }
}

// The Making window counts the puzzles, keeps the rest of the program still, and its Cancel
// stops the running job until the window closes; closing the program stops it for good.
TEST_F(QtWindowSystemTest, TheMakingWindowCountsAndCancels) {
  windows.ShowProgress(ProgressWindow::Making);
  auto* making =
      qobject_cast<ProgressWindowWidget*>(windows.ProgressWidget(ProgressWindow::Making));
  ASSERT_NE(making, nullptr);
  EXPECT_EQ(making->windowModality(), Qt::ApplicationModal);
  QPushButton* cancel = making->findChild<QPushButton*>("cmdCancel");
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), "Cancel");
  EXPECT_EQ(making->CancelButton(), cancel);

  // The arguments are level, puzzles made and puzzles wanted: 4, 3 and 15 read "Hard: 3 of 15
  // puzzles made". The line takes the place of "One moment please", so there are still two labels.
  windows.ReportMaking(4, 3, 15);
  QStringList texts;
  for (QLabel* label : making->findChildren<QLabel*>())
    texts << label->text();
  EXPECT_EQ(texts, (QStringList{"Making new puzzles", "Hard: 3 of 15 puzzles made"}));

  EXPECT_FALSE(windows.StopRequested());
  // click() runs the connected handlers before it returns, so the request can be checked on the
  // next line.
  cancel->click();
  EXPECT_TRUE(windows.StopRequested());
  windows.CloseProgress(ProgressWindow::Making);
  EXPECT_FALSE(windows.StopRequested());  // the next job runs

  // Unlike the Cancel click above, a stop requested this way must survive CloseProgress.
  windows.RequestStop();
  windows.CloseProgress(ProgressWindow::Making);
  EXPECT_TRUE(windows.StopRequested());
}

// A progress window shown while the Making window is up (the "Check" window of a save's
// grading) never covers it, whichever opens first; without it, every window is centred.
TEST_F(QtWindowSystemTest, AProgressWindowNeverCoversTheMakingWindow) {
  windows.ShowProgress(ProgressWindow::Checking);
  // Kept as a copy, because the widget is closed on the next line; it is the reference for a
  // window shown by itself, here and at the end of the test.
  const QRect alone = windows.ProgressWidget(ProgressWindow::Checking)->frameGeometry();
  windows.CloseProgress(ProgressWindow::Checking);
  windows.ShowProgress(ProgressWindow::Making);
  const QRect making = windows.ProgressWidget(ProgressWindow::Making)->frameGeometry();
  // The two windows differ in size, so their centres are compared rather than their edges.
  EXPECT_EQ(making.center().x(), alone.center().x());
  for (const ProgressWindow w : {ProgressWindow::Checking, ProgressWindow::Solving}) {
    windows.ShowProgress(w);
    const QRect shown = windows.ProgressWidget(w)->frameGeometry();
    EXPECT_FALSE(shown.intersects(making)) << ProgressWindowName(w);
    // QRect::bottom() is the last row inside the rectangle: a top of 100 and a height of 150 give
    // 249. Adding 1 gives the first free row, so the frames touch without overlapping.
    EXPECT_EQ(shown.top(), making.bottom() + 1) << ProgressWindowName(w);
    windows.CloseProgress(w);
  }
  windows.CloseProgress(ProgressWindow::Making);
  windows.ShowProgress(ProgressWindow::Checking);
  EXPECT_EQ(windows.ProgressWidget(ProgressWindow::Checking)->frameGeometry(), alone);
  windows.CloseProgress(ProgressWindow::Checking);
}

TEST_F(QtWindowSystemTest, TheStatusWindowOpensOnceAndReplacesItsText) {
  windows.ShowStatusWindow("line one\r\nline two\r\n");
  StatusWindow* status = windows.Status();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->windowTitle(), "Status");
  EXPECT_EQ(status->size(), QSize(905, 546));
  EXPECT_EQ(status->TextBox()->geometry(), QRect(0, 0, 905, 505));
  EXPECT_EQ(status->TextBox()->toPlainText(), "line one\nline two\n");
  // QFontInfo describes the font really in use, so a substitute that is not fixed pitch would fail
  // here.
  EXPECT_TRUE(QFontInfo(status->TextBox()->font()).fixedPitch());
  auto* close = status->findChild<QPushButton*>("btnClose");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->geometry(), QRect(400, 512, 113, 33));
  EXPECT_EQ(close->text(), "Close");
  // Sizeable: the text takes the room, "Close" stays centred under it.
  status->resize(1205, 746);
  // Lets events left over from the resize be handled before the geometry is read.
  QApplication::processEvents();
  // The window grew by 300 by 200 and the text box takes all of it: 905 + 300 = 1205 and 505 + 200
  // = 705.
  EXPECT_EQ(status->TextBox()->geometry(), QRect(0, 0, 1205, 705));
  // The button moves by half the added width and all of the added height: 400 + 150 = 550 and 512
  // + 200 = 712, with its size unchanged.
  EXPECT_EQ(close->geometry(), QRect(550, 712, 113, 33));
  status->resize(905, 546);

  windows.ShowStatusWindow("again");
  EXPECT_EQ(windows.Status(), status);  // brought forward, not made anew
  EXPECT_EQ(status->TextBox()->toPlainText(), "again");

  close->click();
  // Deferred deletions wait for the event loop, which this test does not run, so they are
  // delivered by hand. The status pointer must not be used after this.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(windows.Status(), nullptr);
}

// A notice is a window without buttons that waits for nobody: the work goes on while it shows,
// a second notice replaces its text, and "" closes it.
TEST_F(QtWindowSystemTest, ANoticeShowsWithoutStoppingAnythingAndGoesOnRequest) {
  // The escaped bytes are the UTF-8 form of the ellipsis, which has to arrive in the box as one
  // character.
  windows.ShowNotice("Waiting for the book: another Vadivu is changing it \xE2\x80\xA6");
  auto* notice = qobject_cast<QMessageBox*>(windows.Notice());
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_FALSE(notice->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(notice->buttons().isEmpty());
  EXPECT_EQ(notice->text(),
            QString::fromUtf8("Waiting for the book: another Vadivu is changing it …"));
  windows.ShowNotice("second");
  EXPECT_EQ(windows.Notice(), notice);
  EXPECT_EQ(notice->text(), "second");
  // A QPointer turns null when its object is deleted, so it can still be asked after the raw
  // pointer has become invalid.
  const QPointer<QMessageBox> gone = notice;
  windows.ShowNotice("");
  EXPECT_EQ(windows.Notice(), nullptr);
  // Has to come before the deferred deletion is delivered: the box is hidden by now but still
  // exists.
  EXPECT_FALSE(notice->isVisible());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
}

TEST_F(QtWindowSystemTest, PopupMenusReturnTheChosenIndexOrMinusOne) {
  MenuChooser chooser("Save in Book");
  // The index counts from 0, so the second item gives 1.
  EXPECT_EQ(windows.ShowPopupMenu({{"Save as File", false}, {"Save in Book", false}}), 1);
  EXPECT_EQ(chooser.shown, (std::vector<std::string>{"Save as File", "Save in Book"}));
  // No item has an empty caption, so this chooser closes the menu. The first chooser is still
  // polling, but its done flag keeps it away from this second menu.
  MenuChooser cancel("");
  EXPECT_EQ(windows.ShowPopupMenu({{"1", false}, {"2", true}}), -1);
  // The star is added by MenuChooser for a checked item and shows that the true in {"2", true}
  // reached the menu.
  EXPECT_EQ(cancel.shown, (std::vector<std::string>{"1", "2*"}));
}

}  // namespace
}  // namespace vadivu::test
