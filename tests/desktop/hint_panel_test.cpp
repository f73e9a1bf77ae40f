// SPDX-License-Identifier: GPL-3.0-or-later
// The hint panel in the real main window: H opens it below the grid, each press tells one stage
// more and shades the grid, "Put it in place" writes the symbol, and the window makes room for
// the panel without changing the grid's scale.
#include "desktop/hint_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <cmath>
#include <memory>

#include "desktop/cell_edit.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/qt_looks.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "forms/grid_commands.h"
#include "support/sample_puzzles.h"

namespace vadivu::test {
namespace {

class HintPanelTest : public ::testing::Test {
 protected:
  HintPanelTest() {
    TestApp();
    window.reset(CreateMainWindow(program, windows));
    ShowMainWindow(window.get());
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  HintPanel* Panel() const { return Hints(*window); }
  bool PanelShown() const { return Panel()->isVisible(); }
  QColor Base(int k) const { return Cell(*window, k)->palette().color(QPalette::Base); }
  static QColor Shade(CellShade shade) {
    const Rgb c = CellShadeRgb(shade, CurrentLook());
    return {c.red, c.green, c.blue};
  }
  // H, typed into the focused cell, as the keyboard sends it.
  void PressH() {
    QTest::keyClick(window->focusWidget(), Qt::Key_H);
    QApplication::processEvents();
  }
  std::string ShownText() const { return Panel()->Stages()->toPlainText().toStdString(); }

  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window;
};

TEST_F(HintPanelTest, StageByStageWithShadesThenPutInPlace) {
  Paste(window->Form(), kEasyPuzzle);
  QTest::mouseClick(Cell(*window, 41), Qt::LeftButton);
  const QSize before = window->size();
  EXPECT_FALSE(PanelShown());

  PressH();  // where to look: row 2
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(ShownText(), "Row 2 has a cell with only one possibility left.");
  EXPECT_EQ(Cell(*window, 41)->text(), "");  // H typed nothing
  for (int k = 10; k <= 18; ++k)
    EXPECT_EQ(Base(k), Shade(CellShade::HintUnit)) << k;
  EXPECT_EQ(Base(1), Shade(CellShade::Plain));
  EXPECT_TRUE(Panel()->MoreButton()->isEnabled());
  EXPECT_FALSE(Panel()->AcceptButton()->isEnabled());
  // The window grew by the panel; the grid kept its scale.
  EXPECT_GT(window->height(), before.height());
  EXPECT_DOUBLE_EQ(window->Scale(), 1.0);

  PressH();  // the cell
  EXPECT_EQ(ShownText(),
            "Row 2 has a cell with only one possibility left.\n"
            "Row 2 column 7 is the cell: the symbols already placed in its row, column and block "
            "leave it only one possibility.");
  EXPECT_EQ(Base(16), Shade(CellShade::HintCell));
  EXPECT_EQ(Base(10), Shade(CellShade::HintUnit));

  QTest::mouseClick(Panel()->MoreButton(), Qt::LeftButton);  // the symbol and the sentence
  EXPECT_EQ(ShownText(),
            "Row 2 has a cell with only one possibility left.\n"
            "Row 2 column 7 is the cell: the symbols already placed in its row, column and block "
            "leave it only one possibility.\n"
            "Row 2 column 7 could only be 7");
  EXPECT_FALSE(Panel()->MoreButton()->isEnabled());
  ASSERT_TRUE(Panel()->AcceptButton()->isEnabled());
  EXPECT_EQ(Panel()->AcceptButton()->text(), "Put it in place");

  QTest::mouseClick(Panel()->AcceptButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(Cell(*window, 16)->text(), "7");
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(window->size(), before);      // the room of the panel given back
  Action(*window, "mnuUndo")->trigger();  // one step
  EXPECT_EQ(Cell(*window, 16)->text(), "");
}

TEST_F(HintPanelTest, AWrongEntryIsOfferedForRemovalAndAChangeClosesThePanel) {
  Paste(window->Form(), kEasyPuzzle);
  window->Form().TypeInCell(2, "6");
  Action(*window, "mnuHintSteps")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(ShownText(), "The 6 in row 1 column 2 is not part of the solution.");
  EXPECT_EQ(Base(2), Shade(CellShade::Mistake));
  EXPECT_TRUE(Cell(*window, 2)->Mistake());  // the mark over the tint
  EXPECT_EQ(Panel()->AcceptButton()->text(), "Remove it");
  EXPECT_FALSE(Panel()->MoreButton()->isEnabled());
  QTest::mouseClick(Panel()->AcceptButton(), Qt::LeftButton);
  EXPECT_EQ(Cell(*window, 2)->text(), "");

  // A hint, then the grid changed under it: the panel goes with its marks.
  Action(*window, "mnuHintSteps")->trigger();
  ASSERT_TRUE(PanelShown());
  Action(*window, "mnuHintSteps")->trigger();  // the cell: row 2 column 7
  ASSERT_EQ(Base(16), Shade(CellShade::HintCell));
  window->Form().TypeInCell(16, "7");
  QApplication::processEvents();
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(Panel()->Session().Active());
  EXPECT_NE(Base(16), Shade(CellShade::HintCell));
}

TEST_F(HintPanelTest, CloseEndsTheHintInTheSixteenGrid) {
  program.settings.boxSide = 4;
  RepaintGrid(window->Form());
  QApplication::processEvents();
  Paste(window->Form(),
        "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D0"
        "0040050090001D000000A74300F00000100000000D200000000A00000900DC6G000000E400040020090"
        "00CD130BG00EA00548170C0E002090060000043G0003005010A0E00CA00G4200790000085300E060D0B"
        "00F7");
  QApplication::processEvents();
  const QSize before = window->size();
  Action(*window, "mnuHintSteps")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(ShownText(), "There is a hidden single in block 4.");
  EXPECT_EQ(Base(63), Shade(CellShade::HintUnit));  // row 4 column 15, in block 4
  QTest::mouseClick(Panel()->CloseButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(window->size(), before);
  EXPECT_NE(Base(63), Shade(CellShade::HintUnit));
}

// Where the classic methods stall, the panel teaches the advanced step; its last stage offers
// "Remove them", which strikes the step's eliminations from the notes and closes the panel.
TEST_F(HintPanelTest, AStuckGridEndsWithRemoveThem) {
  Paste(window->Form(),
        "009023000640097003320001790004009050000000000060700430083100040190000365406930100");
  FillInAllNotes(window->Form());
  QTest::mouseClick(Cell(*window, 41), Qt::LeftButton);
  PressH();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(ShownText(), "Look for a Finned X-Wing on 7 in column 3, column 8, row 5 and row 9.");
  EXPECT_EQ(Base(1), Shade(CellShade::Plain));
  EXPECT_EQ(Base(3), Shade(CellShade::HintUnit));  // column 3
  EXPECT_FALSE(Panel()->AcceptButton()->isEnabled());
  PressH();
  PressH();
  EXPECT_FALSE(Panel()->MoreButton()->isEnabled());
  EXPECT_TRUE(Panel()->AcceptButton()->isEnabled());
  EXPECT_EQ(Panel()->AcceptButton()->text(), "Remove them");
  ASSERT_TRUE(window->Form().board().NotesOf(74).Contains(6));
  QTest::mouseClick(Panel()->AcceptButton(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(PanelShown());
  // 7 left the notes of row 9 column 2.
  EXPECT_FALSE(window->Form().board().NotesOf(74).Contains(6));
}

// The panel is as tall as the stages told need: a one-line stage shows whole with no empty
// room under it and no scroll bar, and each stage more makes it (and the window) taller.
TEST_F(HintPanelTest, ThePanelIsAsTallAsItsTextNeeds) {
  Paste(window->Form(), kEasyPuzzle);
  QTest::mouseClick(Cell(*window, 41), Qt::LeftButton);
  QTextBrowser* stages = Panel()->Stages();
  auto fits = [&](const char* what) {
    SCOPED_TRACE(what);
    QApplication::processEvents();
    const int text = static_cast<int>(std::ceil(stages->document()->size().height()));
    EXPECT_FALSE(stages->verticalScrollBar()->isVisible());
    EXPECT_GE(stages->viewport()->height(), text);
    EXPECT_LE(stages->viewport()->height(), text + 2);  // no empty part
  };
  PressH();
  ASSERT_TRUE(PanelShown());
  fits("one stage");
  const int oneStage = window->height();
  PressH();
  fits("two stages");
  PressH();
  fits("three stages");
  EXPECT_GT(window->height(), oneStage);
  QTest::keyClick(window->focusWidget(), Qt::Key_Escape);  // Escape closes it
  QApplication::processEvents();
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(Panel()->Session().Active());
  // With no panel Escape does nothing at all.
  QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(window->Form().board().ReadGridText(), kEasyPuzzle);
}

}  // namespace
}  // namespace vadivu::test
