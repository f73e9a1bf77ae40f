// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/print_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "desktop/current_printer.h"
#include "desktop/qt_test_app.h"
#include "printing/print_layout.h"
#include "printing/recording_surface.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

// Works the print window from its layout through to the sheets it prints. Open builds it with two
// callbacks: one supplies a made-up puzzle and notes the level asked for, the other prints the
// program's print settings onto a recording surface. Tests click controls, then compare the
// settings, levels, sheets and messages. Activation recurs throughout: showing the window or
// coming back from another one reloads its controls from the settings and resets the random order
// box. Tests of opening and reuse go through ShowPrintWindow instead, where closing leads to a
// deferred delete.
class PrintWindowTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the printer is held by pointer and created here,
  // after TestApp.
  PrintWindowTest() : program(windows) {
    test::TestApp();
    program.settings.boxSide = 3;
    InitPrintSettings(program.print);
    printer = std::make_unique<CurrentPrinter>();
  }

  // A window whose puzzles are "<level digit>" x 81 and whose printing goes to a recording
  // surface.
  PrintWindow& Open() {
    window = std::make_unique<PrintWindow>(
        nullptr, program, *printer,
        [this](vadivu::Level chosen) {
          const int level = LevelNumber(chosen);
          asked.push_back(level);
          // Level 0 gives 81 ones and level 4 gives 81 fives, so a puzzle's digit tells its level.
          return std::string(81, static_cast<char>('1' + level));
        },
        [this] { PrintPuzzles(surface, program.print, 3); });
    window->show();
    return *window;
  }

  // Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
  // a pointer. A missing control is reported, but the caller still receives null.
  template <typename T>
  T* Find(const char* name) {
    T* w = window->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // The temporary name string lives until the end of the whole expression, so its c_str() stays
  // valid during the search.
  QCheckBox* Level(int i) { return Find<QCheckBox>(("chkPuzzlev" + std::to_string(i)).c_str()); }
  QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
      items << combo->itemText(i);
    return items;
  }

  // The program needs windows first. The print window is declared after the program and printer it
  // uses, so it is destroyed before them.
  ScriptedWindowSystem windows;
  Program program;
  std::unique_ptr<CurrentPrinter> printer;
  std::unique_ptr<PrintWindow> window;
  RecordingSurface surface;
  std::vector<int> asked;
};

// Gives the window the focus as the person's click on it would.
void FocusOn(QWidget* w) {
  // Activation is only requested here; the focus events arrive through the event loop, and
  // handling them can post more, hence several rounds.
  w->activateWindow();
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// Opens the combo box's list with the mouse (on its arrow) and chooses the item with that text.
void PickByMouse(QComboBox* combo, const QString& text) {
  // Six pixels in from the right edge lands on the arrow. For a 49 x 21 box that is the point (43,
  // 10). In an editable box a click on the text would only place the cursor.
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
  QApplication::processEvents();
  // A failed ASSERT leaves only this helper, not the calling test, so callers still check the
  // box's text afterwards.
  ASSERT_TRUE(combo->view()->isVisible()) << "the list did not open";
  const int row = combo->findText(text);
  // findText gives -1 when no item has the text.
  ASSERT_GE(row, 0) << text.toStdString();
  QAbstractItemView* list = combo->view();
  const QModelIndex index = list->model()->index(row, 0);
  list->scrollTo(index);
  // The offscreen platform delivers no pointer moves to the open list, so the item is chosen
  // with the keyboard there; opening the list with the mouse is what used to reset the window.
  list->setCurrentIndex(index);
  QTest::keyClick(list, Qt::Key_Return);
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  ASSERT_FALSE(combo->view()->isVisible()) << "the list stayed open";
}

TEST_F(PrintWindowTest, ControlsSitAtTheirPlaces) {
  PrintWindow& w = Open();
  EXPECT_EQ(w.windowTitle(), "Print puzzles");
  EXPECT_EQ(w.size(), QSize(294, 268));
  // Places are relative to each control's parent. The level box chkPuzzlev6 at (144, 64) sits in a
  // frame at (8, 8), so in the window it is at (152, 72).
  struct Control {
    const char* name;
    QRect place;
    QString caption;
  };
  const std::vector<Control> controls = {
      {"chkPuzzlev0", {8, 16, 105, 17}, "Easy"},
      {"chkPuzzlev1", {8, 40, 105, 17}, "Mild"},
      {"chkPuzzlev2", {8, 64, 105, 17}, "Moderate"},
      {"chkPuzzlev3", {8, 88, 105, 17}, "Difficult"},
      {"chkPuzzlev4", {144, 16, 105, 17}, "Hard"},
      {"chkPuzzlev5", {144, 40, 105, 17}, "Harder"},
      {"chkPuzzlev6", {144, 64, 105, 17}, "Hardest"},
      {"chkDoRandom", {16, 128, 137, 17}, "Print in random order"},
      {"chkShowNames", {152, 128, 121, 17}, "Show level names"},
      {"Label1", {48, 160, 137, 17}, "Number of puzzles to print"},
      {"cmbPuzNum", {192, 160, 49, 21}, ""},
      {"Label2", {48, 192, 137, 17}, "Number of puzzles on page"},
      {"cmbPuzPage", {192, 192, 49, 21}, ""},
      {"btnCancel", {16, 224, 73, 33}, "Cancel"},
      {"btnPrint", {104, 224, 73, 33}, "Print"},
      {"btnSettings", {192, 224, 89, 33}, "Printer settings"},
  };
  for (const Control& c : controls) {
    QWidget* widget = Find<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.place) << c.name;
    // Stays empty for the two combo boxes, which are neither buttons nor labels; the table gives
    // them an empty caption to match.
    QString caption;
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) caption = b->text();
    if (auto* l = qobject_cast<QLabel*>(widget)) caption = l->text();
    EXPECT_EQ(caption, c.caption) << c.name;
  }
  auto* frame = Find<QGroupBox>("fraLevels");
  EXPECT_EQ(frame->geometry(), QRect(8, 8, 265, 113));
  EXPECT_EQ(frame->title(), "Print puzzle level");
  EXPECT_EQ(Level(6)->parentWidget(), frame);
}

TEST_F(PrintWindowTest, ActivationShowsTheSettings) {
  // Set before the window opens, because showing it is what copies the settings into the controls.
  program.print.printCount = 12;
  program.print.puzzlesPerPage = 4;
  program.print.showLevelNames = 1;
  Open();
  auto* count = Find<QComboBox>("cmbPuzNum");
  auto* perPage = Find<QComboBox>("cmbPuzPage");
  EXPECT_TRUE(count->isEditable());
  EXPECT_FALSE(perPage->isEditable());
  ASSERT_EQ(count->count(), 500);
  EXPECT_EQ(count->itemText(0), "1");
  EXPECT_EQ(count->itemText(499), "500");
  EXPECT_EQ(count->currentText(), "12");
  EXPECT_EQ(Items(perPage), QStringList({"1", "2", "4"}));
  EXPECT_EQ(perPage->currentText(), "4");
  EXPECT_TRUE(Find<QCheckBox>("chkShowNames")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("chkDoRandom")->isEnabled());

  // Sixteen by sixteen: one or two to a page only.
  program.settings.boxSide = 4;
  // Four to a page is not offered at this size, so the setting is moved to a value the shorter
  // list contains.
  program.print.puzzlesPerPage = 2;
  program.print.showLevelNames = 0;
  window->Activate();
  EXPECT_EQ(Items(perPage), QStringList({"1", "2"}));
  EXPECT_EQ(perPage->currentText(), "2");
  EXPECT_FALSE(Find<QCheckBox>("chkShowNames")->isChecked());
}

TEST_F(PrintWindowTest, RandomOrderIsOfferedForSeveralLevelsUntilTheNextActivation) {
  Open();
  auto* random = Find<QCheckBox>("chkDoRandom");
  Level(1)->click();
  EXPECT_EQ(window->SelectedLevels(), "1");
  EXPECT_FALSE(random->isEnabled());
  Level(5)->click();
  // The ticked levels' digits joined in ascending order: levels 1 and 5 give "15", though each was
  // clicked on its own.
  EXPECT_EQ(window->SelectedLevels(), "15");
  EXPECT_TRUE(random->isEnabled());
  random->click();
  Level(1)->click();  // back to one level: disabled, the tick stays
  EXPECT_FALSE(random->isEnabled());
  EXPECT_TRUE(random->isChecked());
  Level(1)->click();
  EXPECT_TRUE(random->isEnabled());

  // Coming back to the window: unticked and disabled, the level ticks stay.
  window->Activate();
  // Disabled although levels 1 and 5 are both still ticked: activation switches the box off
  // whatever the ticks say, and the next click on a level works it out again.
  EXPECT_FALSE(random->isEnabled());
  EXPECT_FALSE(random->isChecked());
  EXPECT_TRUE(Level(1)->isChecked());
  EXPECT_TRUE(Level(5)->isChecked());
  Level(3)->click();
  EXPECT_TRUE(random->isEnabled());
}

TEST_F(PrintWindowTest, ReturningFromAnotherProgramWindowActivatesTheWindow) {
  Open();
  QWidget mainWindow;
  mainWindow.show();
  auto focusOn = FocusOn;
  // Focus comes before the ticks, since the activation it causes would clear the random order box.
  focusOn(window.get());
  Level(0)->click();
  Level(2)->click();
  auto* random = Find<QCheckBox>("chkDoRandom");
  random->click();
  ASSERT_TRUE(random->isChecked());
  focusOn(&mainWindow);
  ASSERT_TRUE(random->isChecked());  // leaving the window changes nothing
  focusOn(window.get());
  EXPECT_FALSE(random->isChecked());
  EXPECT_FALSE(random->isEnabled());
  EXPECT_TRUE(Level(2)->isChecked());

  // A message box the window opens is no other window: closing it activates nothing.
  Level(3)->click();
  // The return left the random order box disabled, and a disabled box ignores click(). Ticking a
  // third level enables it again.
  random->click();
  ASSERT_TRUE(random->isChecked());
  QMessageBox box(QMessageBox::NoIcon, "", "Which levels do i need to print", QMessageBox::Ok,
                  window.get());
  // exec() blocks in its own event loop, so the timer that accepts the box must be started
  // beforehand.
  QTimer::singleShot(20, &box, [&box] { box.accept(); });
  box.exec();
  focusOn(window.get());
  EXPECT_TRUE(random->isChecked());
}

TEST_F(PrintWindowTest, ListsChosenByMouseLeaveTheOtherControlsAlone) {
  Open();
  FocusOn(window.get());
  Level(1)->click();
  Level(4)->click();
  auto* random = Find<QCheckBox>("chkDoRandom");
  random->click();
  ASSERT_TRUE(random->isChecked());
  auto* count = Find<QComboBox>("cmbPuzNum");
  auto* perPage = Find<QComboBox>("cmbPuzPage");

  // Each choice differs from the one before, so every pick is a real change. Ending on 1 sets up
  // the check after the count is picked.
  for (const char* choice : {"2", "4", "1"}) {
    SCOPED_TRACE(std::string(choice) + " on a page");
    PickByMouse(perPage, choice);
    EXPECT_EQ(perPage->currentText(), choice);
    EXPECT_TRUE(random->isEnabled());
    EXPECT_TRUE(random->isChecked());
    EXPECT_EQ(count->currentText(), "1");
  }
  PickByMouse(count, "12");
  EXPECT_EQ(count->currentText(), "12");
  EXPECT_EQ(perPage->currentText(), "1");
  EXPECT_TRUE(random->isChecked());
  PickByMouse(perPage, "4");

  // Printing takes what the lists show.
  Find<QPushButton>("btnPrint")->click();
  EXPECT_EQ(program.print.printCount, 12);
  EXPECT_EQ(program.print.puzzlesPerPage, 4);
  // One request for each of the 12 puzzles, shared between the two ticked levels.
  EXPECT_EQ(asked.size(), 12u);
}

TEST_F(PrintWindowTest, PrintMorePuzzlesBringsTheOpenWindowForward) {
  QWidget owner;
  owner.show();
  QPointer<PrintWindow> first = ShowPrintWindow(&owner, program, *printer);
  ASSERT_NE(first, nullptr);
  first->findChild<QCheckBox*>("chkPuzzlev3")->click();
  FocusOn(&owner);
  QPointer<PrintWindow> second = ShowPrintWindow(&owner, program, *printer);
  // The second call returns the window already open, with its tick kept, and adds no second child
  // to the owner.
  EXPECT_EQ(second, first);
  EXPECT_EQ(owner.findChildren<PrintWindow*>().size(), 1);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->findChild<QCheckBox*>("chkPuzzlev3")->isChecked());

  // Once closed, the next one is a new window.
  first->findChild<QPushButton*>("btnCancel")->click();
  // The cancelled window may still be waiting for its deferred delete, and it must not be handed
  // out again. The clear tick on level 3 shows that this one is fresh.
  QPointer<PrintWindow> third = ShowPrintWindow(&owner, program, *printer);
  EXPECT_NE(third, first);
  EXPECT_FALSE(third->findChild<QCheckBox*>("chkPuzzlev3")->isChecked());
  third->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(third.isNull());
}

TEST_F(PrintWindowTest, ShowNamesAndCountBoxActAtOnce) {
  Open();
  Find<QCheckBox>("chkShowNames")->click();
  EXPECT_EQ(program.print.showLevelNames, 1);
  Find<QCheckBox>("chkShowNames")->click();
  EXPECT_EQ(program.print.showLevelNames, 0);
  auto* count = Find<QComboBox>("cmbPuzNum");
  // Emptying the count box puts "1" back at once, so it never stays blank.
  count->setEditText("");
  EXPECT_EQ(count->currentText(), "1");
}

TEST_F(PrintWindowTest, PrintCollectsInLevelOrderPrintsAndCloses) {
  Open();
  Level(0)->click();
  Level(4)->click();
  // The count box is editable and takes free text; the page box is not, so setCurrentText has to
  // match an item in its list.
  Find<QComboBox>("cmbPuzNum")->setEditText("10");
  Find<QComboBox>("cmbPuzPage")->setCurrentText("4");
  Find<QCheckBox>("chkShowNames")->click();
  Find<QPushButton>("btnPrint")->click();

  EXPECT_FALSE(window->isVisible());
  // Ten puzzles over two levels make five each. They are asked for in level order because random
  // order is not ticked.
  EXPECT_EQ(asked, (std::vector<int>{0, 0, 0, 0, 0, 4, 4, 4, 4, 4}));
  EXPECT_EQ(program.print.printCount, 10);
  EXPECT_EQ(program.print.puzzlesPerPage, 4);
  EXPECT_EQ(program.print.printLevels, "0000044444");
  // Ten puzzles at four to a page fill sheets of 4, 4 and 2.
  ASSERT_EQ(surface.sheets.size(), 3u);
  std::vector<std::string> labels;
  for (const auto& sheet : surface.sheets) {
    for (const auto& t : sheet.texts) {
      // rfind from position 0 matches only at the start of the text, so this picks out the level
      // labels among everything printed.
      if (t.text.rfind("level : ", 0) == 0) labels.push_back(t.text);
    }
  }
  ASSERT_EQ(labels.size(), 10u);
  EXPECT_EQ(labels.front(), "level : Easy");
  // Indexes 4 and 5 lie on either side of the change from Easy to Hard.
  EXPECT_EQ(labels[4], "level : Easy");
  EXPECT_EQ(labels[5], "level : Hard");
  EXPECT_EQ(windows.Trace().front(), "show frmCollecting");
  EXPECT_EQ(windows.Trace().back(), "yield");
}

TEST_F(PrintWindowTest, PrintWithoutLevelsAsksAndStaysOpen) {
  Open();
  Find<QComboBox>("cmbPuzNum")->setEditText("7");
  Find<QComboBox>("cmbPuzPage")->setCurrentText("2");
  Find<QPushButton>("btnPrint")->click();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(windows.Messages(), std::vector<std::string>{"Which levels do i need to print"});
  // Count and puzzles per page are stored even though printing is refused for want of a level.
  EXPECT_EQ(program.print.printCount, 7);
  EXPECT_EQ(program.print.puzzlesPerPage, 2);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(surface.trace.empty());

  // Drops the first message, so the next check sees only what the second attempt reports.
  windows.Clear();
  Level(2)->click();
  Find<QComboBox>("cmbPuzNum")->setEditText("501");
  Find<QPushButton>("btnPrint")->click();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(
      windows.Messages(),
      std::vector<std::string>{"The number of puzzles to print must be a number from 1 to 500"});
  // 501 is one above the limit. It is refused without being stored, so the 7 from the first
  // attempt remains.
  EXPECT_EQ(program.print.printCount, 7);
}

TEST_F(PrintWindowTest, ShowPrintWindowOpensItModelessCentredOnItsOwner) {
  QWidget owner;
  owner.setGeometry(100, 100, 600, 500);
  owner.show();
  // This local pointer hides the fixture's member of the same name, which stays empty here because
  // Open is not called.
  QPointer<PrintWindow> window = ShowPrintWindow(&owner, program, *printer);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->frameGeometry().center(), owner.frameGeometry().center());
  EXPECT_EQ(window->findChild<QCheckBox*>("chkPuzzlev2")->text(), "Moderate");
  window->findChild<QPushButton*>("btnCancel")->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());  // closing destroys it
}

TEST_F(PrintWindowTest, CancelCloses) {
  Open();
  Find<QPushButton>("btnCancel")->click();
  EXPECT_FALSE(window->isVisible());
  // Cancelling collects nothing: no puzzle was asked for.
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace vadivu
