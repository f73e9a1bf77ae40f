// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/options_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <vector>

#include "desktop/qt_test_app.h"
#include "desktop/screenshot.h"
#include "forms/grid_commands.h"
#include "forms/program.h"
#include "support/sample_puzzles.h"
#include "support/scripted_window_system.h"
#include "support/test_files.h"

namespace vadivu {
namespace {

// Checks the options window against the program's settings and the grid form: what it shows on
// opening, which controls act at once, which wait for OK, and how the book is filled. A test opens
// the window through the fixture, clicks its controls and reads the settings, board or recorded
// window events. A closed window is destroyed by a deferred delete, so that event must be
// delivered before the tracking pointer is expected to be null. Answers to message boxes are
// queued before the click that asks.
constexpr char kWarning[] =
    "This option will fill the book until 15 puzzles of every level is reached\r\n"
    "it will do that for the active GRIDSIZE\r\n"
    "WARNING. This can take a long time (especially by 4x4)\r\n"
    "Do you like to continue";

class OptionsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    form.StartUp();
  }
  // The QPointer turns null once its window is destroyed, so this deletes a window left open and
  // does nothing after a completed close. It runs before the members go, while the form and
  // program still exist.
  void TearDown() override { delete window.data(); }

  // The returned reference is valid only until the window is destroyed. Close one window before
  // opening the next, since the fixture tracks just the latest.
  OptionsWindow& Open() {
    window = ShowOptionsWindow(nullptr, form);
    return *window;
  }
  // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
  // pending deletes are sent by hand. The caller's reference dangles afterwards.
  static void Close(OptionsWindow& window) {  // the close box
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Declaration order matters: the program is built on windows and the form on the program, and
  // they are destroyed in reverse.
  ScriptedWindowSystem windows;
  Program program{windows};
  GridForm form{program};
  QPointer<OptionsWindow> window;
};

TEST_F(OptionsWindowTest, LoadsTheOptions) {
  OptionsWindow& start = Open();
  EXPECT_EQ(start.windowTitle(), "Options");
  // The classic form of 312 x 239 with its controls in their places; the newer switches stand
  // below it, under a separator, each wholly below the classic form.
  EXPECT_EQ(start.size(), QSize(312, 336));
  EXPECT_EQ(start.OkButton()->geometry(), QRect(96, 192, 105, 33));
  EXPECT_EQ(start.GuessingBox()->geometry(), QRect(32, 104, 249, 17));
  EXPECT_EQ(start.AutoCreateBox()->geometry(), QRect(32, 128, 193, 17));
  EXPECT_EQ(start.RightClickBox()->geometry(), QRect(32, 152, 193, 17));
  EXPECT_EQ(start.GridSizeButton(0)->parentWidget()->geometry(), QRect(32, 24, 97, 65));
  const QWidget* separator = start.findChild<QWidget*>("linMore");
  ASSERT_NE(separator, nullptr);
  // The classic form fills rows 0 to 238, so 239 is the first row beneath it.
  EXPECT_EQ(separator->geometry().top(), 239);
  const std::vector<const QWidget*> newer = {
      start.HighlightsBox(), start.ShowTimerBox(), start.ShowMistakesBox(), start.ClashInPlaceBox(),
      start.AppearanceButton(Appearance::System)->parentWidget()};
  for (const QWidget* control : newer) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_GT(control->geometry().top(), 239);
    EXPECT_LE(control->geometry().bottom(), start.height());
    // Each caption fits its box.
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
      EXPECT_LE(box->sizeHint().width(), box->width());
    }
  }
  EXPECT_FALSE(start.ClashInPlaceBox()->isChecked());  // off by default
  EXPECT_TRUE(start.GridSizeButton(0)->isChecked());
  EXPECT_FALSE(start.GuessingBox()->isChecked());
  EXPECT_FALSE(start.AutoCreateBox()->isChecked());
  EXPECT_FALSE(start.RightClickBox()->isChecked());
  EXPECT_EQ(start.CreateBookButton()->text(), "Create\nbook");
  EXPECT_EQ(start.CreateBookButton()->geometry(), QRect(232, 120, 57, 33));
  test::SaveScreenshot(start, "options_window");
  Close(start);

  // Button 0 stands for a box side of 3 and button 1 for 4, so the reopened window must have
  // button 1 checked.
  program.settings.boxSide = 4;
  RepaintGrid(form);
  program.settings.useGuessing = true;
  program.settings.autoCreate = true;
  program.settings.rightClickEnabled = true;
  OptionsWindow& reopened = Open();
  EXPECT_TRUE(reopened.GridSizeButton(1)->isChecked());
  EXPECT_TRUE(reopened.GuessingBox()->isChecked());
  EXPECT_TRUE(reopened.AutoCreateBox()->isChecked());
  EXPECT_TRUE(reopened.RightClickBox()->isChecked());
}

TEST_F(OptionsWindowTest, SwitchesActAtOnceAndOutliveTheCloseBox) {
  OptionsWindow& options = Open();
  options.RightClickBox()->click();
  EXPECT_TRUE(program.settings.rightClickEnabled);
  options.GuessingBox()->click();
  EXPECT_TRUE(program.settings.useGuessing);
  options.AutoCreateBox()->click();
  EXPECT_TRUE(program.settings.autoCreate);
  // A second click unticks the box, so the checks after closing cover a switch left off as well as
  // switches left on.
  options.GuessingBox()->click();
  EXPECT_FALSE(program.settings.useGuessing);
  options.ClashInPlaceBox()->click();
  EXPECT_TRUE(program.settings.clashInPlace);
  Close(options);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(program.settings.rightClickEnabled);
  EXPECT_TRUE(program.settings.autoCreate);
  EXPECT_FALSE(program.settings.useGuessing);
}

// "Show mistakes as I type" marks a wrong entry the moment it is ticked and clears the mark the
// moment it is unticked, with the window still open, as the other switches act at once.
TEST_F(OptionsWindowTest, ShowMistakesAsITypeMarksAndClearsAtOnce) {
  Paste(form, test::kEasyPuzzle);
  program.game.Follow(form.board());
  form.TypeInCell(4, "7");  // A4 holds 4 in the only solution; 7 breaks no rule there
  program.game.Follow(form.board());
  ASSERT_EQ(form.board().CellText(4), "7");
  // The entry must be unmarked before the box is ticked; otherwise the mark seen later would not
  // prove that the click set it.
  ASSERT_NE(form.board().ShadeOf(4), CellShade::Mistake);
  OptionsWindow& options = Open();
  options.ShowMistakesBox()->click();
  EXPECT_TRUE(program.settings.showMistakesAsTyped);
  EXPECT_EQ(form.board().ShadeOf(4), CellShade::Mistake);
  EXPECT_EQ(program.game.Line(), "1 mistake");
  options.ShowMistakesBox()->click();
  EXPECT_FALSE(program.settings.showMistakesAsTyped);
  EXPECT_NE(form.board().ShadeOf(4), CellShade::Mistake);
  EXPECT_EQ(program.game.Line(), "");
  Close(options);
}

TEST_F(OptionsWindowTest, GridSizeChangesOnlyOnOk) {
  OptionsWindow& closed = Open();
  // Choosing a size only changes the button. The close box drops the choice, so the side stays 3
  // and the board keeps its 81 cells.
  closed.GridSizeButton(1)->click();
  Close(closed);
  EXPECT_EQ(program.settings.boxSide, 3);
  EXPECT_EQ(form.board().CellCount(), 81);

  // A known entry in the grid: if OK rebuilt the grid without a size change, this 5 would be lost.
  form.SetCellText(1, "5");
  OptionsWindow& unchanged = Open();
  unchanged.OkButton()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(form.board().CellText(1), "5");  // OK without a change leaves the grid alone

  OptionsWindow& changed = Open();
  changed.GridSizeButton(1)->click();
  changed.OkButton()->click();
  EXPECT_EQ(program.settings.boxSide, 4);
  // Side 4 gives 16 x 16 = 256 cells. The text of 256 zeros shows that the earlier 5 is gone too.
  EXPECT_EQ(form.board().CellCount(), 256);
  EXPECT_EQ(form.board().ReadGridText(), std::string(256, '0'));
  EXPECT_EQ(form.board().RowLabel(1), "123456789ABCDEFG");
}

TEST_F(OptionsWindowTest, CreateBookAnsweredNoLeavesTheBookUntouched) {
  namespace fs = std::filesystem;
  const fs::path book = fs::temp_directory_path() / "vadivu_options_window_book.sbk";
  const std::string content = "[3Easy]\r\n1=HIJxxxxxx\r\n";
  // Binary mode writes the CR LF pairs unchanged, so the later comparison with the file is byte
  // for byte.
  std::ofstream(book, std::ios::binary) << content;
  program.creator.bookPath = book.string();

  OptionsWindow& options = Open();  // with the real book filling behind the button
  // The question is asked inside the click, so the answer has to be waiting already.
  windows.QueueAnswer(kAnswerNo);
  options.CreateBookButton()->click();
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::Message);
  EXPECT_EQ(windows.events[0].text, kWarning);
  EXPECT_EQ(windows.events[0].buttons, Buttons::YesNo);
  EXPECT_EQ(windows.events[0].icon, Icon::None);
  EXPECT_EQ(windows.events[0].title, "Create book");
  EXPECT_TRUE(options.isVisible());
  EXPECT_EQ(test::ReadFile(book), content);
  fs::remove(book);
}

TEST_F(OptionsWindowTest, CreateBookHidesTheWindowWhileTheBookFills) {
  OptionsWindow& options = Open();
  std::vector<std::string> trace;
  // Stands in for the real filling, so no book is written. It copies the window system's trace at
  // the moment it is called and adds whether the window was visible then. The click runs it before
  // returning, which makes capturing the locals by reference valid.
  options.createBookAction = [&] {
    trace = windows.Trace();
    trace.push_back(options.isVisible() ? "filled while visible" : "filled while hidden");
  };
  windows.QueueAnswer(kAnswerYes);
  options.CreateBookButton()->click();
  // Two entries come from the window system and the last from the action. The yield directly
  // before the filling follows the question, and by then the window is hidden; it is visible again
  // once the click returns.
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[1], "yield");
  EXPECT_EQ(trace[2], "filled while hidden");
  EXPECT_TRUE(options.isVisible());
}

}  // namespace
}  // namespace vadivu
