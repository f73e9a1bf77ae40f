// SPDX-License-Identifier: GPL-3.0-or-later
// Play on the real main window through the keyboard, the mouse and the clipboard: arrows,
// typing, Undo and Redo, notes, copy and paste, the cells' accessible names, and the game kept
// from one run to the next.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QLabel>
#include <QMenuBar>
#include <QtTest/QTest>
#include <memory>
#include <tuple>
#include <vector>

#include "creation/temp_folder.h"
#include "desktop/cell_edit.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "forms/grid_commands.h"
#include "support/sample_puzzles.h"

namespace vadivu::test {
namespace {

// One run of the program: its own window system, program object and main window.
struct GameRun {
  explicit GameRun(const QString& resumePath = {}) {
    TestApp();
    window.reset(CreateMainWindow(program, windows));
    if (!resumePath.isEmpty()) window->ResumeFrom(resumePath);
    ShowMainWindow(window.get());
    window->activateWindow();
    // The menus' shortcuts answer only in the active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QString Text(int k) const { return Cell(*window, k)->text(); }
  QWidget* Focus() const { return window->focusWidget(); }
  void Click(int k) { QTest::mouseClick(Cell(*window, k), Qt::LeftButton); }
  // A key as the keyboard sends it, to the focused widget, so the menus' shortcuts see it.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, mods);
  }
  void Type(char ch) { QTest::keyClick(Focus(), ch); }

  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window;
};

TEST(MainWindowPlay, TheEditMenuStandsBesideFile) {
  GameRun run;
  const QList<QAction*> menus = run.window->menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");
  EXPECT_EQ(menus[2]->text(), "&View");
  std::vector<std::string> items;
  for (QAction* a : menus[1]->menu()->actions()) {
    items.push_back(a->isSeparator()
                        ? "-"
                        : a->text().toStdString() + " " + a->shortcut().toString().toStdString());
  }
  EXPECT_EQ(items, (std::vector<std::string>{
                       "&Undo Ctrl+Z", "&Redo Ctrl+Shift+Z", "-", "&Copy Ctrl+C", "&Paste Ctrl+V",
                       "-", "&Notes mode N", "&Fill in all notes ", "-", "&Hint step by step H",
                       "E&xplain this puzzle ", "-", "Check for &mistakes Ctrl+M"}));
  EXPECT_EQ(Action(*run.window, "mnuRedo")->shortcuts().size(), 2);
  EXPECT_EQ(Action(*run.window, "mnuRedo")->shortcuts()[1], QKeySequence("Ctrl+Y"));
  EXPECT_FALSE(Action(*run.window, "mnuUndo")->isEnabled());
  EXPECT_FALSE(Action(*run.window, "mnuRedo")->isEnabled());
}

// Whatever the desktop's own keys for these commands are, they reach the commands too; the
// program's own keys stay, the first of them the one the menu shows.
TEST(MainWindowPlay, TheMenuCommandsAnswerTheDesktopsStandardKeys) {
  GameRun run;
  const QList<QAction*> menus = run.window->menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  auto action = [&](int menu, const QString& text) -> QAction* {
    for (QAction* a : menus[menu]->menu()->actions()) {
      if (a->text() == text) return a;
    }
    return nullptr;
  };
  const std::vector<std::tuple<int, QString, QKeySequence::StandardKey>> commands = {
      {0, "&Load\u2026", QKeySequence::Open},   {0, "&Save\u2026", QKeySequence::Save},
      {0, "&Print\u2026", QKeySequence::Print}, {0, "E&xit", QKeySequence::Quit},
      {1, "&Undo", QKeySequence::Undo},         {1, "&Redo", QKeySequence::Redo},
      {1, "&Copy", QKeySequence::Copy},         {1, "&Paste", QKeySequence::Paste},
  };
  for (const auto& [menu, text, standard] : commands) {
    QAction* a = action(menu, text);
    ASSERT_NE(a, nullptr) << text.toStdString();
    // A desktop without a key of its own for a command (Quit on some) adds none.
    const QKeySequence key(standard);
    if (!key.isEmpty()) {
      EXPECT_TRUE(a->shortcuts().contains(key)) << text.toStdString();
    }
  }
}

TEST(MainWindowPlay, ArrowsTypingUndoAndRedoOnTheKeyboard) {
  GameRun run;
  run.Click(1);
  ASSERT_EQ(run.Focus(), Cell(*run.window, 1));
  run.Type('5');
  EXPECT_EQ(run.Focus(), Cell(*run.window, 2));
  run.Key(Qt::Key_Right);
  run.Key(Qt::Key_Right);
  EXPECT_EQ(run.Focus(), Cell(*run.window, 4));
  run.Type('3');
  EXPECT_EQ(run.Text(4), "3");
  EXPECT_EQ(run.Focus(), Cell(*run.window, 5));
  EXPECT_TRUE(Action(*run.window, "mnuUndo")->isEnabled());

  run.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(run.Text(4), "");
  EXPECT_EQ(run.Text(1), "5");
  EXPECT_TRUE(Action(*run.window, "mnuRedo")->isEnabled());
  run.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(run.Text(4), "3");
  run.Key(Qt::Key_Z, Qt::ControlModifier);
  run.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(run.Text(1), "");
  run.Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(run.Text(1), "5");

  // Home and End keep to the row; with Ctrl they go to the first and last cell; the arrows
  // stop at the edges.
  run.Click(13);
  run.Key(Qt::Key_Home);
  EXPECT_EQ(run.Focus(), Cell(*run.window, 10));
  run.Key(Qt::Key_Left);
  EXPECT_EQ(run.Focus(), Cell(*run.window, 10));
  run.Key(Qt::Key_End);
  EXPECT_EQ(run.Focus(), Cell(*run.window, 18));
  run.Key(Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(run.Focus(), Cell(*run.window, 81));
  run.Key(Qt::Key_Down);
  EXPECT_EQ(run.Focus(), Cell(*run.window, 81));
  run.Key(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(run.Focus(), Cell(*run.window, 1));

  // Focus entering a cell selects its value, so a typed symbol replaces it; Delete empties it
  // and the focus stays.
  EXPECT_EQ(Cell(*run.window, 1)->selectedText(), "5");
  run.Type('6');
  EXPECT_EQ(run.Text(1), "6");
  run.Key(Qt::Key_Left);
  run.Key(Qt::Key_Delete);
  EXPECT_EQ(run.Text(1), "");
  EXPECT_EQ(run.Focus(), Cell(*run.window, 1));
  EXPECT_EQ(RowLabel(*run.window, 1)->text(), "123456789");
}

TEST(MainWindowPlay, PasteTakesAPuzzleFromTheClipboardAndCopyPutsTheGridThere) {
  GameRun run;
  run.Click(40);
  QGuiApplication::clipboard()->setText(
      "3 . 2 | . 9 5 | 1 . .\n. . 5 | . 8 6 | . 2 3\n. . 1 | . . . | . . 4\n"
      "------+-------+------\n. . . | . 4 . | . . 2\n. . . | . . . | . . .\n"
      ". 4 . | . 1 2 | . 6 .\n------+-------+------\n6 5 . | 8 . . | 9 . .\n"
      ". . 4 | . . . | . . .\n. 1 8 | . . . | . 5 .\n");
  run.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(run.window->Form().board().ReadGridText(), kEasyPuzzle);
  // The pasted values are givens: typing does not replace them, and moves on past them.
  run.Click(1);
  run.Type('8');
  EXPECT_EQ(run.Text(1), "3");
  EXPECT_EQ(run.Focus(), Cell(*run.window, 2));

  QGuiApplication::clipboard()->clear();
  run.Key(Qt::Key_C, Qt::ControlModifier);
  std::string line = kEasyPuzzle;
  for (char& ch : line) {
    if (ch == '0') ch = '.';
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), line);

  // The paste is one step.
  run.Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(run.window->Form().board().ReadGridText(), std::string(81, '0'));

  // Text that holds no puzzle is refused and leaves the grid alone.
  run.window->Form().TypeInCell(81, "9");
  QGuiApplication::clipboard()->setText("hello");
  BoxAnswerer answers({QMessageBox::Ok});
  run.Key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].text, "Illigal puzzle file");
  EXPECT_EQ(run.Text(81), "9");
}

TEST(MainWindowPlay, NTogglesNotesModeAndTheNotesShowInTheCell) {
  GameRun run;
  run.Click(1);
  run.Key(Qt::Key_N);
  EXPECT_TRUE(Action(*run.window, "mnuNotes")->isChecked());
  EXPECT_TRUE(run.window->Form().NotesMode());
  run.Type('2');
  run.Type('9');
  EXPECT_EQ(run.Text(1), "");
  EXPECT_EQ(Cell(*run.window, 1)->Notes(), (1u << 1) | (1u << 8));
  EXPECT_EQ(Cell(*run.window, 1)->accessibleDescription(), "notes 2 9");
  run.Key(Qt::Key_N);
  EXPECT_FALSE(run.window->Form().NotesMode());
  run.Type('9');  // a value: the notes give way
  EXPECT_EQ(run.Text(1), "9");
  EXPECT_EQ(Cell(*run.window, 1)->Notes(), 0u);
}

TEST(MainWindowPlay, EveryCellHasAnAccessibleNameAndValue) {
  GameRun run;
  run.window->Form().TypeInCell(1, "7");
  for (int k : {1, 2, 81}) {
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(Cell(*run.window, k));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), CellAccessibleName(k, 9));
    EXPECT_EQ(cell->text(QAccessible::Value), run.Text(k));
  }
  EXPECT_EQ(Cell(*run.window, 1)->accessibleName(), "row 1 column 1");
  EXPECT_EQ(Cell(*run.window, 81)->accessibleName(), "row 9 column 9");
}

TEST(MainWindowPlay, HighlightsShadeTheCellsBackground) {
  GameRun run;
  Paste(run.window->Form(), kEasyPuzzle);
  run.Click(1);
  auto base = [&](int k) { return Cell(*run.window, k)->palette().color(QPalette::Base); };
  auto rgb = [](Rgb c) { return QColor(c.red, c.green, c.blue); };
  EXPECT_EQ(base(5), rgb(CellShadeRgb(CellShade::Unit, Look::Light)));
  EXPECT_EQ(base(41), rgb(CellShadeRgb(CellShade::Plain, Look::Light)));
  EXPECT_EQ(base(18), rgb(CellShadeRgb(CellShade::SameSymbol, Look::Light)));  // the 3 of row B
  EXPECT_EQ(Cell(*run.window, 1)->palette().color(QPalette::Text),
            rgb(CellColourRgb(CellColour::Red, Look::Light)));
}

// The game is kept in a file when the window closes and comes back at the next start.
TEST(MainWindowPlay, TheGameComesBackAfterExit) {
  TempFolder folder;
  const QString path = QString::fromStdString(folder.File("config/vadivu/game.txt"));
  {
    GameRun run(path);
    run.Click(1);
    run.Type('5');
    run.Key(Qt::Key_Right);
    run.Key(Qt::Key_Right);
    run.Type('3');
    EXPECT_EQ(run.Text(4), "3");
    run.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(run.Text(4), "");
    run.Key(Qt::Key_Q, Qt::ControlModifier);  // Exit
    EXPECT_FALSE(run.window->isVisible());
  }
  GameRun next(path);
  EXPECT_EQ(next.Text(1), "5");
  EXPECT_EQ(next.Text(4), "");
  EXPECT_EQ(RowLabel(*next.window, 1)->text(), "12346789");
}

}  // namespace
}  // namespace vadivu::test
