// SPDX-License-Identifier: GPL-3.0-or-later
// A middle click pastes the X11 selection into a text box. In a cell it must pass the same
// checks as typing. Only a platform with a selection (X11) can show it: ctest runs these cases
// once more under a virtual X server; elsewhere they are skipped.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "desktop/cell_edit.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "forms/grid_commands.h"
#include "support/sample_puzzles.h"

namespace vadivu::test {
namespace {

TEST(CellEditSelection, AMiddleClickPasteGoesThroughTheEntryChecks) {
  TestApp();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "this platform has no selection";
  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window(CreateMainWindow(program, windows));
  ShowMainWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  GridForm& form = window->Form();
  Paste(form, kEasyPuzzle);  // row A: 3 . 2 | . 9 5 | 1 . .

  struct Case {
    const char* name;
    int cell;
    const char* selection;
    std::string formText;                 // the cell's value in the form and in the window
    std::vector<std::string> boxes = {};  // the texts of the boxes shown
  };
  const std::vector<Case> cases = {
      {"a possible symbol", 2, "7", "7"},
      {"with blanks around it", 8, " 8\n", "8"},
      {"onto a given", 1, "8", "3"},
      {"a word", 9, "hello", ""},
      {"the paste of a whole puzzle", 9, kEasyPuzzle, ""},
      {"a symbol the row holds",
       4,
       "3",
       "",
       {"the digit 3 is not possible here.\nIt must already have been used in this row,column "
        "or 3x3 block"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clipboard->setText(QString::fromUtf8(c.selection), QClipboard::Selection);
    ASSERT_EQ(clipboard->text(QClipboard::Selection).toStdString(), c.selection);
    BoxAnswerer answers(std::vector<QMessageBox::StandardButton>(c.boxes.size(), QMessageBox::Ok));
    QTest::mouseClick(Cell(*window, c.cell), Qt::MiddleButton);
    std::vector<std::string> shown;
    for (const SeenBox& box : answers.seen)
      shown.push_back(box.text);
    EXPECT_EQ(shown, c.boxes);
    EXPECT_EQ(form.board().CellText(c.cell), c.formText);
    EXPECT_EQ(Cell(*window, c.cell)->text().toStdString(), c.formText);
  }
  EXPECT_EQ(form.board().ReadGridText().substr(0, 9), "372095180");
  form.Undo();  // each accepted paste is one step, as a typed value is
  EXPECT_EQ(form.board().ReadGridText().substr(0, 9), "372095100");
}

}  // namespace
}  // namespace vadivu::test
