// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, driven through its widgets on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QtTest/QTest>
#include <chrono>
#include <memory>

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include "creation/temp_folder.h"
#include "desktop/cell_edit.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/options_window.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "desktop/status_window.h"
#include "forms/grid_commands.h"
#include "support/sample_puzzles.h"
#include "support/test_files.h"
#include "support/watchdog.h"

namespace vadivu::test {
namespace {

// The colour a cell's text shows in.
QColor TextColour(vadivu::CellColour colour) {
  // The light look is fixed here, so comparisons with this colour hold only while the window is
  // drawn light.
  const Rgb rgb = CellColourRgb(colour, Look::Light);
  return {rgb.red, rgb.green, rgb.blue};
}

// Gives each test a fresh main window, already shown and with its first events handled, and
// helpers that number the cells from 1, row by row. The helpers act directly on the widgets, so
// whatever a key or click sets off has run by the time they return.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    TestApp();
    window.reset(CreateMainWindow(program, windows));
    ShowMainWindow(window.get());
    QApplication::processEvents();
  }

  GridForm& form() { return window->Form(); }
  QString CellText(int k) { return Cell(*window, k)->text(); }
  QColor CellColour(int k) { return Cell(*window, k)->palette().color(QPalette::Text); }
  // The focus is set first because tests go on to check where it moves: after a key in cell 1 it
  // is expected in cell 2.
  void TypeInto(int k, char ch) {
    Cell(*window, k)->setFocus();
    TypeKey(Cell(*window, k), ch);
  }
  // Sends only the press, at the middle of the cell. sendEvent delivers it at once and does not
  // take ownership, so the event can live on the stack. A box or menu opened by the press is met
  // inside this call, so its BoxAnswerer or MenuChooser must be created beforehand.
  void RightClick(int k) {
    CellEdit* cell = Cell(*window, k);
    const QPointF at(cell->width() / 2.0, cell->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, cell->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &press);
  }
  void Click(MainButton button) { Button(*window, button)->click(); }
  // The status line under the form, which the window's size counts on top of the classic size.
  QSize StatusLineSize() const { return {0, window->statusBar()->height()}; }

  // The order matters: program keeps hold of windows, and window is created from both. Members are
  // destroyed in reverse, so the window goes first and the window system last.
  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, ShowsTheCaptionMenuButtonsAndAnEmptyGrid) {
  EXPECT_EQ(window->windowTitle(), "Vadivu");
  EXPECT_EQ(window->objectName(), "frmSOLVER");
  // The status line adds height only: its QSize has width 0, so the sum keeps the client width and
  // grows downwards.
  EXPECT_EQ(window->size(), ClientSizeFor(511, 508) + StatusLineSize());
  // The classic size is the smallest; the window can grow.
  EXPECT_EQ(window->minimumSize(), window->size());
  EXPECT_GT(window->maximumSize().width(), window->size().width());
  ASSERT_EQ(window->menuBar()->actions().size(), 3);  // File, Edit and View
  QMenu* file = window->menuBar()->actions().front()->menu();
  EXPECT_EQ(window->menuBar()->actions().front()->text(), "&File");
  // Separators are recorded as "-", so one comparison checks the order, the texts and the grouping
  // of the entries.
  std::vector<std::string> items;
  for (QAction* a : file->actions())
    items.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"&Load\u2026", "&Save\u2026", "&Print\u2026", "-",
                                             "Help", "About", "-", "E&xit"}));
  EXPECT_EQ(file->actions().at(0)->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(file->actions().at(1)->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(file->actions().at(2)->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(file->actions().back()->shortcut(), QKeySequence("Ctrl+Q"));

  EXPECT_EQ(Button(*window, MainButton::Create)->geometry(), QRect(8, 16, 73, 25));
  EXPECT_EQ(Button(*window, MainButton::TestLevel)->text(), "Test level");
  EXPECT_EQ(Button(*window, MainButton::TestLevel)->geometry(), QRect(8, 336, 73, 25));
  EXPECT_TRUE(Button(*window, MainButton::Solve)->font().bold());
  EXPECT_DOUBLE_EQ(Button(*window, MainButton::Solve)->font().pointSizeF(), 6.75);

  EXPECT_EQ(Cell(*window, 81)->geometry(), QRect(380, 294, 32, 32));
  EXPECT_DOUBLE_EQ(Cell(*window, 1)->font().pointSizeF(), 16);
  // A new window's empty cells have grey text; after the Clear button the expected colour is red
  // instead.
  EXPECT_EQ(CellColour(1), TextColour(vadivu::CellColour::Grey));
  EXPECT_EQ(Cell(*window, 1)->palette().color(QPalette::Base), QColor(Qt::white));
  // A row label lists the symbols its row still lacks, so an empty row shows all nine.
  EXPECT_EQ(RowLabel(*window, 1)->text(), "123456789");
  EXPECT_EQ(ColumnLabel(*window, 9)->geometry(), QRect(391, 336, 10, 217));
  EXPECT_EQ(LevelLabel(*window)->text(), "Level : ");
  EXPECT_FALSE(program.settings.rightClickEnabled);
}

TEST_F(MainWindowTest, TypingChecksTheValueMovesOnAndRefreshesTheLabels) {
  // Cell 1 lies in row 1 and column 1, so the 7 must go from both labels while row 2 keeps its
  // nine digits. Column labels carry one symbol per line.
  TypeInto(1, '7');
  EXPECT_EQ(CellText(1), "7");
  EXPECT_EQ(window->focusWidget(), Cell(*window, 2));
  EXPECT_EQ(RowLabel(*window, 1)->text(), "12345689");
  EXPECT_EQ(ColumnLabel(*window, 1)->text(), "1\n2\n3\n4\n5\n6\n8\n9");
  EXPECT_EQ(RowLabel(*window, 2)->text(), "123456789");

  TypeInto(2, 'x');  // not a symbol: refused in silence, black
  EXPECT_EQ(CellText(2), "");
  EXPECT_EQ(CellColour(2), QColor(Qt::black));

  // The answerer must exist before the key is typed, as the box appears while TypeInto is still
  // running.
  BoxAnswerer answers({QMessageBox::Ok});
  TypeInto(5, '7');  // row A already holds a 7
  EXPECT_TRUE(answers.Done());
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].text,
            "the digit 7 is not possible here.\nIt must already have been used in this "
            "row,column or 3x3 block");
  EXPECT_EQ(answers.seen[0].title, "Vadivu");
  EXPECT_EQ(answers.seen[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(CellText(5), "");
  // The focus moves on to cell 6 although the 7 was refused and cell 5 stayed empty.
  EXPECT_EQ(window->focusWidget(), Cell(*window, 6));

  // The focus was last on cell 6, so cell 1 is focused again. Selecting its text makes Delete
  // remove the 7, which then returns to the row label.
  Cell(*window, 1)->setFocus();
  Cell(*window, 1)->selectAll();
  PressKey(Cell(*window, 1), Qt::Key_Delete);  // a deletion is a change too
  EXPECT_EQ(CellText(1), "");
  EXPECT_EQ(RowLabel(*window, 1)->text(), "123456789");
}

TEST_F(MainWindowTest, RightClickOffersThePossibilitiesAndSetsTheChoice) {
  {
    // The setting is off in a new window, so the click brings a message and no menu. The inner
    // scope ends this answerer before the menus are tested.
    BoxAnswerer answers({QMessageBox::Ok});
    RightClick(40);
    ASSERT_TRUE(answers.Done());
    EXPECT_EQ(answers.seen[0].text, "Right click not activated");
  }
  // The setting takes effect at the next click, without rebuilding the window.
  program.settings.rightClickEnabled = true;
  TypeInto(1, '1');
  TypeInto(2, '2');
  // Cell 10 is the first cell of row 2, in the same block as cells 1 and 2. That rules out 1 and 2
  // and leaves 3 to 9, with the cell's own 7 marked by a star.
  TypeInto(10, '7');
  MenuChooser chooser("7");
  RightClick(10);
  EXPECT_TRUE(chooser.done);
  EXPECT_EQ(chooser.shown, (std::vector<std::string>{"3", "4", "5", "6", "7*", "8", "9"}));
  // Choosing the value the cell already holds empties it.
  EXPECT_EQ(CellText(10), "");

  MenuChooser second("4");
  RightClick(10);
  EXPECT_EQ(CellText(10), "4");
  // Row 2 now lacks all digits but 4; the 7 is back because the first choice removed it.
  EXPECT_EQ(RowLabel(*window, 2)->text(), "12356789");
}

TEST_F(MainWindowTest, RightClickOnAGivenOpensNoMenu) {
  program.settings.rightClickEnabled = true;
  Paste(form(), kEasyPuzzle);
  BoxAnswerer answers({});  // closes and records any box
  MenuChooser chooser("");  // closes and records any menu
  RightClick(1);            // the given 3
  // Handles pending events before the check, so a menu opened with a delay would be noticed too.
  QApplication::processEvents();
  EXPECT_FALSE(chooser.done);
  EXPECT_EQ(CellText(1), "3");
  EXPECT_EQ(window->focusWidget(), Cell(*window, 1));
  // The same chooser is still waiting, since the click on the given opened nothing for it to
  // close.
  RightClick(2);  // an empty cell beside it: the menu of its possibilities
  EXPECT_TRUE(chooser.done);
  EXPECT_EQ(chooser.shown, (std::vector<std::string>{"6", "7", "8"}));
  EXPECT_TRUE(answers.seen.empty());
}

TEST_F(MainWindowTest, TheGridSizeSwitchOfTheOptionsIsUndoneWithTheWindow) {
  Paste(form(), kEasyPuzzle);
  TypeInto(2, '7');
  OptionsWindow* options = ShowOptionsWindow(window.get(), form());
  // Button 1 stands for the 16 x 16 grid. The test presses OK before it looks for the new cells.
  options->GridSizeButton(1)->click();
  options->OkButton()->click();
  QApplication::processEvents();
  ASSERT_EQ(window->findChildren<CellEdit*>().size(), 256);
  EXPECT_EQ(window->size(), ClientSizeFor(649, 697) + StatusLineSize());
  // The switch must be one undoable step: undo has to bring back the size, the pasted givens, the
  // 7 typed in cell 2 and the colours together.
  ASSERT_TRUE(Action(*window, "mnuUndo")->isEnabled());

  Action(*window, "mnuUndo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(window->findChildren<CellEdit*>().size(), 81);
  EXPECT_EQ(window->size(), ClientSizeFor(511, 508) + StatusLineSize());
  EXPECT_EQ(CellText(1), "3");
  EXPECT_EQ(CellText(2), "7");
  EXPECT_EQ(CellColour(1), TextColour(vadivu::CellColour::Red));
  // The row lacks 4, 6 and 8; the typed 7 is missing from the label, so the labels were worked out
  // from the restored grid.
  EXPECT_EQ(RowLabel(*window, 1)->text(), "468");
  // The 8 is one of the digits row 1 lacks, yet the cell keeps its 3. The refused key must not use
  // up the redo step either, as redo is triggered next.
  TypeInto(1, '8');  // still a given
  EXPECT_EQ(CellText(1), "3");

  Action(*window, "mnuRedo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(window->findChildren<CellEdit*>().size(), 256);
  EXPECT_EQ(CellText(1), "");
  EXPECT_EQ(RowLabel(*window, 16)->text(), "123456789ABCDEFG");
}

TEST_F(MainWindowTest, SolveClearAndResetWorkFromTheButtons) {
  ClearGrid(form(), true);
  FillGridFromString(form(), kEasyPuzzle);
  EXPECT_EQ(CellColour(1), TextColour(vadivu::CellColour::Red));
  // The solving is over when the click returns, so the results can be read without handling events
  // first.
  Click(MainButton::Solve);
  EXPECT_EQ(form().board().ReadGridText(), kEasySolution);
  EXPECT_EQ(CellText(2), "7");
  // Numbers found by the solver are black while the givens stay red, which keeps the two apart.
  EXPECT_EQ(CellColour(2), QColor(Qt::black));
  EXPECT_EQ(CellColour(1), TextColour(vadivu::CellColour::Red));
  EXPECT_EQ(RowLabel(*window, 5)->text(), "");
  EXPECT_EQ(windows.ProgressWidget(ProgressWindow::Solving), nullptr);  // closed again

  Click(MainButton::ResetGrid);
  // Reset takes out the solver's numbers and keeps the givens, unlike Clear below, which empties
  // the givens as well.
  EXPECT_EQ(form().board().ReadGridText(), kEasyPuzzle);
  EXPECT_EQ(CellText(2), "");
  EXPECT_EQ(window->focusWidget(), Cell(*window, 1));

  // The label is given a level by hand, as otherwise it would be blank already and the test could
  // not see Clear reset it.
  form().board().SetLevelLabel("Level : Easy");
  Click(MainButton::Clear);
  EXPECT_EQ(form().board().ReadGridText(), std::string(81, '0'));
  EXPECT_EQ(LevelLabel(*window)->text(), "Level : ");
  EXPECT_EQ(CellColour(40), TextColour(vadivu::CellColour::Red));
}

TEST_F(MainWindowTest, HintAnsweredYesPutsTheNumberInPlace) {
  Click(MainButton::Clear);
  // Cells count from 1 and the puzzle text from 0, so cell 1 takes character 0. A '0' stands for
  // an empty cell and is not typed.
  for (int k = 1; k <= 81; ++k) {
    if (kEasyPuzzle[k - 1] != '0') TypeInto(k, kEasyPuzzle[k - 1]);
  }
  const std::string before = form().board().ReadGridText();
  BoxAnswerer answers({QMessageBox::Yes});
  Click(MainButton::Hint);
  ASSERT_TRUE(answers.Done());
  EXPECT_EQ(answers.seen[0].buttons, (std::vector<std::string>{"&Yes", "&No"}));
  EXPECT_NE(answers.seen[0].text.find("\nPut number in place ?"), std::string::npos);
  // Comparing the whole grid before and after finds the hinted cell without knowing which one it
  // will be, and shows that no second cell changed.
  const std::string after = form().board().ReadGridText();
  int changed = 0;
  for (int k = 1; k <= 81; ++k) {
    if (before[k - 1] != after[k - 1]) {
      ++changed;
      EXPECT_EQ(after[k - 1], kEasySolution[k - 1]);
      EXPECT_EQ(CellText(k).toStdString(), std::string(1, kEasySolution[k - 1]));
      EXPECT_EQ(CellColour(k), TextColour(vadivu::CellColour::Red));
    }
  }
  EXPECT_EQ(changed, 1);
}

TEST_F(MainWindowTest, ShowStatusAfterASolveOpensTheStatusWindow) {
  ClearGrid(form(), true);
  FillGridFromString(form(), kEasyPuzzle);
  Click(MainButton::Solve);
  Click(MainButton::ShowStatus);
  ASSERT_NE(windows.Status(), nullptr);
  EXPECT_TRUE(windows.Status()->isVisible());
  // Only the start is compared, as the rest of the log depends on how the solving went.
  EXPECT_TRUE(windows.Status()->TextBox()->toPlainText().startsWith("\nSolving using method 1\n"));
}

TEST_F(MainWindowTest, CreateOffersTheLevelsAndReportsALevelWithoutPuzzles) {
  TempFolder folder;
  // No book is written at this path, so no level has a puzzle to offer.
  program.creator.bookPath = folder.File("Vadivubook.sbk");
  TypeInto(1, '5');
  BoxAnswerer answers({});
  MenuChooser chooser("Moderate");
  Click(MainButton::Create);
  EXPECT_EQ(chooser.shown, (std::vector<std::string>{"Easy", "Mild", "Moderate", "Difficult",
                                                     "Hard", "Harder", "Hardest"}));
  // The last box is the one that counts; earlier ones may have opened and are only required not to
  // hide it.
  ASSERT_FALSE(answers.seen.empty());
  EXPECT_EQ(answers.seen.back().text, "There are no puzzles for this level");
  EXPECT_EQ(CellText(1), "5");  // nothing came to take the game's place
  EXPECT_EQ(LevelLabel(*window)->text(), "Level : ");
}

TEST_F(MainWindowTest, SaveAndPrintOpenTheirMenus) {
  // One answerer serves both halves, so its record grows from one box to two. Each chooser has its
  // own scope and deals with a single menu.
  BoxAnswerer answers({});
  {
    MenuChooser chooser("Save in Book");
    Click(MainButton::Save);
    EXPECT_EQ(chooser.shown, (std::vector<std::string>{"Save as File", "Save in Book"}));
  }
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].text, "There is nothing to be saved");
  {
    MenuChooser chooser("This Puzzle");
    Click(MainButton::Print);
    EXPECT_EQ(chooser.shown, (std::vector<std::string>{"This Puzzle", "Print more puzzles"}));
  }
  ASSERT_EQ(answers.seen.size(), 2u);
  EXPECT_EQ(answers.seen[1].text, "There is no Puzzle to print");
}

// The File menu's Load, Save and Print do what their buttons do, from the menu and from their
// keys typed in a cell: the open dialog of Load, the menus of Save and Print.
TEST_F(MainWindowTest, TheFileMenusFileCommandsDoWhatTheirButtonsDo) {
  // A menu or dialog that nobody closes would keep its own event loop running, so the test has a
  // limit of 60 seconds.
  const Watchdog watchdog("the File menu's commands", std::chrono::seconds(60));
  BoxAnswerer answers({});
  // Looks the action up by object name; findChild gives null when there is none.
  auto action = [&](const char* name) { return window->findChild<QAction*>(name); };
  struct Case {
    const char* name;
    std::vector<std::string> menu;  // the button's menu
  };
  for (const Case& c : {Case{"mnuSave", {"Save as File", "Save in Book"}},
                        Case{"mnuPrint", {"This Puzzle", "Print more puzzles"}}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(action(c.name), nullptr);
    MenuChooser chooser("");
    action(c.name)->trigger();
    EXPECT_EQ(chooser.shown, c.menu);
  }
  {  // Ctrl+S typed in a cell reaches the menu too
    // Qt passes shortcuts only to the active window, so the test waits for activation before it
    // sends the key.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Cell(*window, 5)->setFocus();
    MenuChooser chooser("");
    QTest::keyClick(Cell(*window, 5), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(chooser.shown, (std::vector<std::string>{"Save as File", "Save in Book"}));
  }
  // Load: the open dialog with the button's title, cancelled here.
  QString title;
  // The trigger below returns only after the dialog has closed, so a timer must already be running
  // to close it. Every 5 ms it looks at the active modal widget; the cast gives null until a file
  // dialog is there. The title is read before the dialog is rejected.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      title = dialog->windowTitle();
      dialog->reject();
    }
  });
  closer.start(5);
  TypeInto(1, '5');
  action("mnuLoad")->trigger();
  EXPECT_EQ(title, "Select the file you want to load");
  EXPECT_EQ(CellText(1), "5");  // cancelled: nothing loaded, nothing cleared
  EXPECT_TRUE(answers.seen.empty());
}

TEST_F(MainWindowTest, SolvingAnEmptyGridReportsTheFailure) {
  BoxAnswerer answers({QMessageBox::Ok});
  Click(MainButton::Solve);
  ASSERT_TRUE(answers.Done());
  EXPECT_EQ(answers.seen[0].text,
            "Could not solve this puzzle\nPush 'reset grid' and try it again with option 'use "
            "geussing'");
  // A plain message offers only OK, where the hint's question offers Yes and No.
  EXPECT_EQ(answers.seen[0].buttons, std::vector<std::string>{"OK"});
}

// Closing the main window while a job runs (the close arrives in one of its yields): the job
// stops at its next yield, no further box opens, and no other window of the program comes back.
TEST_F(MainWindowTest, ClosingTheMainWindowDuringAJobEndsItWithoutFurtherBoxes) {
  TempFolder folder;
  const std::string book = folder.File("Vadivubook.sbk");
  std::string emptyBook;  // every section there, no puzzle in any: nothing to say before the job
  // For "Easy" this adds the line "[3Easy]" with a CR LF ending.
  for (const char* level : {"Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"})
    emptyBook += std::string("[3") + level + "]\r\n";
  WriteFile(book, emptyBook);
  struct Case {
    const char* job;
    // Starts the job and returns when it has ended. Each case calls closeSoon itself, because the
    // right moment to queue the close differs from job to job.
    std::function<void(MainWindow&, const std::function<void()>& closeSoon)> run;
    std::size_t boxesBeforeTheJob;
  };
  const std::vector<Case> cases = {
      {"Solve",  // an empty grid: would say "Could not solve this puzzle"
       [](MainWindow& w, const auto& closeSoon) {
         // The close is queued before the click, since the click returns only after the job. It
         // then arrives the first time the job lets events through.
         closeSoon();
         Button(w, MainButton::Solve)->click();
       },
       0},
      {"Test level",  // would say "Puzzle scaled as level Easy"
       [](MainWindow& w, const auto& closeSoon) {
         // The grid is filled first, so that nothing but the click comes between queueing the
         // close and starting the job.
         FillGridFromString(w.Form(), kEasyPuzzle);
         closeSoon();
         Button(w, MainButton::TestLevel)->click();
       },
       0},
      {"Create book",  // the warning is answered Yes; the filling would run for minutes
       [](MainWindow& w, const auto& closeSoon) {
         Button(w, MainButton::Options)->click();
         auto* options = w.findChild<OptionsWindow*>();
         // A failed ASSERT leaves only this lambda, not the whole test; the checks after c.run
         // still happen.
         ASSERT_NE(options, nullptr);
         // Queued before the click, the close would reach the warning box instead of the job. The
         // button's action is therefore wrapped: once the warning is answered, the wrapper queues
         // the close and then runs the original. It holds copies of both functions because it
         // stays in the options window after this lambda ends.
         const std::function<void()> fill = options->createBookAction;
         options->createBookAction = [closeSoon, fill] {
           closeSoon();
           fill();
         };
         options->CreateBookButton()->click();
         EXPECT_FALSE(options->isVisible());  // hidden for the job, not shown again
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    // Each job has its own window system, program and window, so a stop requested in one case
    // cannot end the next job early.
    QtWindowSystem jobWindows;
    Program jobProgram{jobWindows};
    std::unique_ptr<MainWindow> w(CreateMainWindow(jobProgram, jobWindows));
    jobProgram.creator.bookPath = book;
    ShowMainWindow(w.get());
    QApplication::processEvents();
    BoxAnswerer answers({QMessageBox::Yes});
    QElapsedTimer took;
    took.start();
    // A zero delay means the next time events are handled, not now. With the window as context, Qt
    // drops the call if the window is destroyed first.
    c.run(*w, [&w] { QTimer::singleShot(0, w.get(), [&w] { w->close(); }); });
    EXPECT_LT(took.elapsed(), 20000);
    EXPECT_TRUE(jobWindows.StopRequested());
    EXPECT_EQ(answers.seen.size(), c.boxesBeforeTheJob);
    // This goes over all top-level widgets of the application, so the window opened by the fixture
    // has to be hidden as well.
    for (QWidget* top : QApplication::topLevelWidgets())
      EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
  }
  EXPECT_EQ(ReadFile(book), emptyBook);  // nothing half-made was stored
}

TEST_F(MainWindowTest, ChangingTheGridSizeRebuildsTheWindowWith256Cells) {
  TypeInto(1, '5');
  // A box side of 4 gives 16 x 16 = 256 cells. The setting alone does not touch the window;
  // RepaintGrid rebuilds it.
  program.settings.boxSide = 4;
  RepaintGrid(form());
  QApplication::processEvents();
  EXPECT_EQ(window->findChildren<CellEdit*>().size(), 256);
  EXPECT_EQ(Cell(*window, 256)->geometry(), QRect(494, 408, 24, 24));
  EXPECT_TRUE(Cell(*window, 256)->font().bold());
  EXPECT_DOUBLE_EQ(Cell(*window, 256)->font().pointSizeF(), 8);
  // The 5 typed in the old grid is not carried over.
  EXPECT_EQ(CellText(1), "");
  EXPECT_EQ(RowLabel(*window, 16)->text(), "123456789ABCDEFG");
  // Sixteen row labels, sixteen column labels and the level label make 33, so no label of the old
  // grid is left behind.
  EXPECT_EQ(GridArea(*window)->findChildren<QLabel*>().size(), 16 + 16 + 1);
  EXPECT_EQ(window->size(), ClientSizeFor(649, 697) + StatusLineSize());
  EXPECT_EQ(LevelLabel(*window)->geometry(), QRect(268, 0, 97, 17));

  // G is the last of the sixteen symbols, 1 to 9 and then A to G. After the last cell the focus
  // wraps round to the first.
  TypeInto(256, 'G');
  EXPECT_EQ(CellText(256), "G");
  EXPECT_EQ(window->focusWidget(), Cell(*window, 1));
  // The letters may be typed small: a to g are A to G.
  TypeInto(81, 'a');
  EXPECT_EQ(CellText(81), "A");
  // A second G is allowed here: cell 100 is in row 7, column 4, and cell 256 in row 16, column 16,
  // so they share no row, column or block.
  TypeInto(100, 'g');
  EXPECT_EQ(CellText(100), "G");
}

}  // namespace
}  // namespace vadivu::test
