// SPDX-License-Identifier: GPL-3.0-or-later
// The game around the real main window: the number pad, pause, the notes and the focus frame as
// they are drawn, the mistake mark, and a solved game with its line, mark and statistics.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QtTest/QTest>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "creation/temp_folder.h"
#include "desktop/cell_edit.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/number_pad.h"
#include "desktop/pause_cover.h"
#include "desktop/qt_looks.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "desktop/solved_mark.h"
#include "desktop/statistics_window.h"
#include "desktop/status_line.h"
#include "forms/cell_look.h"
#include "forms/grid_commands.h"
#include "forms/statistics.h"
#include "support/sample_puzzles.h"

namespace vadivu::test {
namespace {

struct GameRun {
  explicit GameRun(const QString& statisticsPath = {}, const QString& resumePath = {}) {
    TestApp();
    window.reset(CreateMainWindow(program, windows));
    if (!statisticsPath.isEmpty()) window->UseStatisticsFile(statisticsPath);
    if (!resumePath.isEmpty()) window->ResumeFrom(resumePath);
    ShowMainWindow(window.get());
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  QString Text(int k) const { return Cell(*window, k)->text(); }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Click(int k) { QTest::mouseClick(Cell(*window, k), Qt::LeftButton); }
  QString Message() const { return Status(*window)->Message()->text(); }
  void PadKey(QPushButton* key) { QTest::mouseClick(key, Qt::LeftButton); }

  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window;
};

QColor Colour(Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

// How many pixels of the image are within a small distance of the colour.
int CountNear(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <
          30)
        ++count;
    }
  return count;
}

// The box around the pixels darker than the cell's background, inside a margin that leaves out
// the cell's frame.
QRect InkBox(const QImage& image, int margin) {
  QRect box;
  for (int y = margin; y < image.height() - margin; ++y)
    for (int x = margin; x < image.width() - margin; ++x)
      if (image.pixelColor(x, y).lightness() < 200) box = box.united(QRect(x, y, 1, 1));
  return box;
}

TEST(GameFeel, ThePadTypesIntoTheFocusedCellExactlyAsTheKeyboardDoesInBothSizes) {
  GameRun run;
  Paste(run.window->Form(), kEasyPuzzle);
  const int narrow = run.window->width();
  Action(*run.window, "mnuNumberPad")->trigger();
  QApplication::processEvents();
  NumberPad* pad = Pad(*run.window);
  ASSERT_TRUE(pad->isVisible());
  EXPECT_TRUE(run.program.settings.numberPadShown);
  // Beside the grid, the window wider by it, nothing overlapping.
  EXPECT_GT(run.window->width(), narrow);
  EXPECT_GE(pad->geometry().left(), RowLabel(*run.window, 9)->geometry().right());
  EXPECT_LE(pad->geometry().right(), GridArea(*run.window)->width());

  run.Click(2);
  run.PadKey(pad->SymbolKey(6));  // 7, right in A2
  EXPECT_EQ(run.Text(2), "7");
  EXPECT_EQ(run.window->Form().FocusedCell(), 4);  // on to the next open cell, as typing goes
  EXPECT_EQ(run.Focus(), Cell(*run.window, 4));
  Action(*run.window, "mnuUndo")->trigger();
  EXPECT_EQ(run.Text(2), "");
  // A given stays.
  run.Click(1);
  run.PadKey(pad->SymbolKey(4));
  EXPECT_EQ(run.Text(1), "3");
  // Notes, then Erase.
  run.Click(2);
  run.PadKey(pad->NotesKey());
  EXPECT_TRUE(run.window->Form().NotesMode());
  EXPECT_TRUE(Action(*run.window, "mnuNotes")->isChecked());
  EXPECT_FALSE(Status(*run.window)->NotesIndicator()->isHidden());
  run.PadKey(pad->SymbolKey(3));
  run.PadKey(pad->SymbolKey(6));
  EXPECT_EQ(Cell(*run.window, 2)->Notes(), (1u << 3) | (1u << 6));
  run.PadKey(pad->EraseKey());
  EXPECT_EQ(Cell(*run.window, 2)->Notes(), 0u);
  run.PadKey(pad->NotesKey());
  EXPECT_FALSE(run.window->Form().NotesMode());
  EXPECT_TRUE(Status(*run.window)->NotesIndicator()->isHidden());

  // 16 x 16: sixteen keys, G among them.
  ChangeGridSize(run.window->Form(), 4);
  QApplication::processEvents();
  ASSERT_EQ(pad->SymbolKeyCount(), 16);
  ASSERT_TRUE(pad->isVisible());
  EXPECT_GE(pad->geometry().left(), RowLabel(*run.window, 16)->geometry().right());
  run.Click(5);
  run.PadKey(pad->SymbolKey(15));
  EXPECT_EQ(run.Text(5), "G");

  Action(*run.window, "mnuNumberPad")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(pad->isVisible());
  EXPECT_FALSE(run.program.settings.numberPadShown);
}

// The pad, the time and the game's clock are kept for the next start.
TEST(GameFeel, ThePadAndTheTimeComeBackAfterExit) {
  TempFolder folder;
  const QString resume = QString::fromStdString(folder.File("config/vadivu/game.txt"));
  int width = 0;
  {
    GameRun run({}, resume);
    Paste(run.window->Form(), kEasyPuzzle);
    Action(*run.window, "mnuNumberPad")->trigger();
    QApplication::processEvents();
    width = run.window->width();
    run.window->close();
  }
  GameRun next({}, resume);
  QApplication::processEvents();
  EXPECT_TRUE(next.program.settings.numberPadShown);
  EXPECT_TRUE(Action(*next.window, "mnuNumberPad")->isChecked());
  EXPECT_TRUE(Pad(*next.window)->isVisible());
  EXPECT_EQ(next.window->width(), width);
  EXPECT_EQ(next.program.game.Clock().State(), ClockState::Running);
  EXPECT_TRUE(next.program.game.Record().Open());
  EXPECT_FALSE(Status(*next.window)->Time()->isHidden());
  EXPECT_TRUE(Status(*next.window)->Time()->text().startsWith("0:0"));
}

TEST(GameFeel, PauseHidesEveryValueAndNoteAndAnyKeyOrClickResumes) {
  GameRun run;
  Paste(run.window->Form(), kEasyPuzzle);
  run.window->Form().SetNotesMode(true);
  run.window->Form().TypeInCell(2, "7");
  run.window->Form().SetNotesMode(false);
  QApplication::processEvents();
  const QColor given = Colour(CellColourRgb(CellColour::Red, Look::Light));
  QImage before = GridArea(*run.window)->grab().toImage();
  EXPECT_GT(CountNear(before, given), 100);
  ASSERT_EQ(run.program.game.Clock().State(), ClockState::Running);

  QTest::keyClick(run.Focus(), Qt::Key_Pause);
  EXPECT_TRUE(Cover(*run.window)->isVisible());
  EXPECT_EQ(run.program.game.Clock().State(), ClockState::Paused);
  EXPECT_EQ(run.Message(), "Paused");
  EXPECT_EQ(run.window->windowTitle(), "Vadivu");
  const QImage paused = GridArea(*run.window)->grab().toImage();
  EXPECT_EQ(CountNear(paused, given), 0);
  // The note's cell, away from the word in the middle (whose smoothed edges hold every grey):
  // ink inside its frame before, none while paused.
  const QRect noteCell = Cell(*run.window, 2)->geometry().adjusted(3, 3, -3, -3);
  EXPECT_GT(InkBox(before.copy(noteCell), 0).height(), 4);
  EXPECT_TRUE(InkBox(paused.copy(noteCell), 0).isEmpty());
  // A menu key does not reach past the cover: it resumes, nothing else.
  QTest::keyClick(run.Focus(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(Cover(*run.window)->isVisible());
  EXPECT_EQ(run.program.game.Clock().State(), ClockState::Running);
  EXPECT_EQ(Cell(*run.window, 2)->Notes(), 1u << 6);
  EXPECT_EQ(run.Message(), "");

  Action(*run.window, "mnuPause")->trigger();
  ASSERT_TRUE(Cover(*run.window)->isVisible());
  QTest::mouseClick(Cover(*run.window), Qt::LeftButton);
  EXPECT_FALSE(Cover(*run.window)->isVisible());
  EXPECT_EQ(run.program.game.Clock().State(), ClockState::Running);

  // The focus comes back to the cell that had it, by a key or a click, and the next key acts
  // there.
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "key" : "click");
    run.Click(41);
    ASSERT_EQ(run.Focus(), Cell(*run.window, 41));
    QTest::keyClick(run.Focus(), Qt::Key_Pause);
    ASSERT_TRUE(Cover(*run.window)->isVisible());
    if (byKey) {
      QTest::keyClick(run.Focus(), Qt::Key_Space);
    } else {
      QTest::mouseClick(Cover(*run.window), Qt::LeftButton);
    }
    EXPECT_FALSE(Cover(*run.window)->isVisible());
    EXPECT_EQ(run.Focus(), Cell(*run.window, 41));
    EXPECT_EQ(run.window->Form().FocusedCell(), 41);
  }

  // Minimised, the clock stands still without hiding anything.
  run.window->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(run.program.game.Clock().State(), ClockState::Paused);
  EXPECT_FALSE(run.program.game.Clock().PausedByPerson());
  run.window->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(run.program.game.Clock().State(), ClockState::Running);
}

TEST(GameFeel, NotesAreReadableAndTheFocusedCellIsFramed) {
  GameRun run;
  struct Case {
    int boxSide;
    int pixels;  // the notes' font
    int ink;     // the least height of a digit's ink
  };
  for (const Case& c : {Case{3, 10, 7}, Case{4, 7, 5}}) {
    SCOPED_TRACE(c.boxSide);
    ChangeGridSize(run.window->Form(), c.boxSide);
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(run.window->Scale(), 1.0);
    GridForm& form = run.window->Form();
    form.SetNotesMode(true);
    form.TypeInCell(10, "8");
    form.SetNotesMode(false);
    CellEdit* cell = Cell(*run.window, 10);
    EXPECT_GE(cell->NotesFont().pixelSize(), c.pixels);
    const QImage image = cell->grab().toImage();
    const QRect ink = InkBox(image, 3);
    EXPECT_GE(ink.height(), c.ink) << ink.height();
    QColor darkest = Qt::white;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
      for (int x = ink.left(); x <= ink.right(); ++x)
        if (image.pixelColor(x, y).lightness() < darkest.lightness())
          darkest = image.pixelColor(x, y);
    EXPECT_GE(ContrastRatio({darkest.red(), darkest.green(), darkest.blue()},
                            CellShadeRgb(CellShade::Plain, Look::Light)),
              4.5);
  }

  // The focused cell: a 2-pixel frame in the accent colour; dashed, in amber, in notes mode.
  ChangeGridSize(run.window->Form(), 3);
  QApplication::processEvents();
  run.Click(41);
  const QColor frame = Colour(FocusFrameRgb(Look::Light, false));
  QImage focused = Cell(*run.window, 41)->grab().toImage();
  const int middle = focused.height() / 2;
  EXPECT_EQ(focused.pixelColor(0, middle), frame);
  EXPECT_EQ(focused.pixelColor(1, middle), frame);
  EXPECT_EQ(focused.pixelColor(focused.width() - 2, middle), frame);
  EXPECT_NE(focused.pixelColor(3, middle), frame);
  EXPECT_EQ(CountNear(Cell(*run.window, 42)->grab().toImage(), frame), 0);
  QTest::keyClick(run.Focus(), Qt::Key_N);
  ASSERT_TRUE(run.window->Form().NotesMode());
  focused = Cell(*run.window, 41)->grab().toImage();
  const QColor amber = Colour(FocusFrameRgb(Look::Light, true));
  int along = 0;
  for (int y = 0; y < focused.height(); ++y)
    along += focused.pixelColor(0, y) == amber ? 1 : 0;
  EXPECT_GT(along, focused.height() / 4);       // the frame is there...
  EXPECT_LT(along, focused.height() * 9 / 10);  // ...dashed
  EXPECT_EQ(CountNear(focused, frame), 0);
}

// The box around the pixels where two grabs of the same widget differ.
QRect ChangedBox(const QImage& image, const QImage& plain) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor a = image.pixelColor(x, y);
      const QColor b = plain.pixelColor(x, y);
      if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
              std::abs(a.blue() - b.blue()) >
          60)
        box = box.united(QRect(x, y, 1, 1));
    }
  return box;
}

std::string Describe(const QRect& r) {
  return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " +
         std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Each of the sixteen notes of a 16 x 16 cell has a place of its own in four rows of four: its
// ink lies inside the cell's frame, in its own quarter of the row and column, clear of every
// other note's ink, at the classic size and zoomed.
TEST(GameFeel, SixteenNotesOfALargeGridCellFitTheirPlacesAtEveryZoom) {
  GameRun run;
  ChangeGridSize(run.window->Form(), 4);
  struct Case {
    double zoom;
    int ink;  // the least height of a note's ink
  };
  for (const Case& c : {Case{1.0, 4}, Case{1.5, 6}, Case{1.75, 7}}) {
    SCOPED_TRACE(c.zoom);
    run.window->Zoom().ZoomTo(c.zoom);
    QApplication::processEvents();
    // The form's size at 100 % is odd, so a zoomed window may be a fraction larger.
    ASSERT_NEAR(run.window->Scale(), c.zoom, 0.002);
    CellEdit* cell = Cell(*run.window, 18);
    ASSERT_TRUE(cell->text().isEmpty());
    cell->SetNotes(0, 4);
    const QImage plain = cell->grab().toImage();
    const QRect inside = plain.rect().adjusted(1, 1, -1, -1);  // within the cell's frame
    std::vector<QRect> inks;
    for (int i = 0; i < 16; ++i) {
      cell->SetNotes(static_cast<std::uint16_t>(1u << i), 4);
      const QRect ink = ChangedBox(cell->grab().toImage(), plain);
      SCOPED_TRACE("note " + std::to_string(i + 1) + " at " + Describe(ink) + " in " +
                   Describe(plain.rect()));
      EXPECT_TRUE(inside.contains(ink));
      EXPECT_GE(ink.height(), c.ink);
      const QPoint middle = ink.center();
      EXPECT_EQ(middle.x() * 4 / plain.width(), i % 4);
      EXPECT_EQ(middle.y() * 4 / plain.height(), i / 4);
      for (std::size_t j = 0; j < inks.size(); ++j)
        EXPECT_FALSE(ink.intersects(inks[j])) << "runs into note " << j + 1;
      inks.push_back(ink);
    }
    // All sixteen together: ink in every place.
    cell->SetNotes(0xffff, 4);
    const QImage full = cell->grab().toImage();
    for (int i = 0; i < 16; ++i)
      EXPECT_FALSE(ChangedBox(full.copy(inks[static_cast<std::size_t>(i)]),
                              plain.copy(inks[static_cast<std::size_t>(i)]))
                       .isEmpty())
          << i + 1;
  }
}

// The text cursor of a focused empty cell blinks where its notes are: while the cell shows
// notes it is not drawn (the focus frame shows where the focus is), on both grid sizes.
TEST(GameFeel, TheTextCursorNeverCoversTheNotesOfTheFocusedCell) {
  GameRun run;
  // A cursor that does not blink, drawn whenever a cell with no notes has the focus.
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  struct Case {
    int boxSide;
    int cell;
    std::uint16_t notes;
  };
  for (const Case& c :
       {Case{3, 41, 0x1ff}, Case{3, 41, 1u << 4}, Case{4, 120, 0xffff}, Case{4, 120, 1u << 5}}) {
    SCOPED_TRACE(std::to_string(c.boxSide) + " " + std::to_string(c.notes));
    ChangeGridSize(run.window->Form(), c.boxSide);
    QApplication::processEvents();
    run.Click(c.cell);
    CellEdit* cell = Cell(*run.window, c.cell);
    ASSERT_TRUE(cell->hasFocus());
    // The cursor is drawn inverting the cell's background; nothing else in the cell comes near
    // that colour (the notes are a grey, the frame an accent blue).
    const QColor base = cell->palette().color(QPalette::Base);
    const QColor cursor(255 - base.red(), 255 - base.green(), 255 - base.blue());
    auto cursorPixels = [&] { return CountNear(cell->grab().toImage(), cursor); };
    cell->SetNotes(0, c.boxSide);
    EXPECT_GT(cursorPixels(), 5);  // the cursor is there in an empty cell...
    cell->SetNotes(c.notes, c.boxSide);
    EXPECT_TRUE(cell->ShowsNotes());
    EXPECT_EQ(cursorPixels(), 0);  // ...and gone while the cell shows notes
  }
  QApplication::setCursorFlashTime(flashTime);
}

// Beyond that: every note of the 16 x 16 grid is drawn inside a place of its own in whole
// pixels, inside the cell's frame, at every zoom up to 250 %, so no note can share a pixel with
// another or cross the cell's edge. At 100 % the
// notes' font is 7 pixels and a note's ink 5 pixels high, and the ink grows with the zoom.
TEST(GameFeel, SixteenNotesKeepToTheirOwnPlacesAtEveryZoom) {
  GameRun run;
  ChangeGridSize(run.window->Form(), 4);
  QApplication::processEvents();
  for (const double zoom : {1.0, 1.25, 1.5, 2.0, 2.5}) {
    SCOPED_TRACE(zoom);
    run.window->Zoom().ZoomTo(zoom);
    QApplication::processEvents();
    if (run.window->Scale() != zoom) continue;  // a screen too small for this zoom
    CellEdit* cell = Cell(*run.window, 18);     // not the focused cell: no frame over it
    ASSERT_FALSE(cell->hasFocus());
    cell->SetNotes(0, 4);
    const QImage empty = cell->grab().toImage();
    const QRect inside = cell->rect().adjusted(1, 1, -1, -1);
    for (int i = 0; i < 16; ++i) {
      SCOPED_TRACE(i);
      const QRect place = cell->NotePlace(i);
      EXPECT_TRUE(inside.contains(place)) << place.x() << "," << place.y();
      for (int j = 0; j < i; ++j)
        EXPECT_FALSE(place.intersects(cell->NotePlace(j))) << j;
      cell->SetNotes(static_cast<std::uint16_t>(1u << i), 4);
      const QRect ink = ChangedBox(cell->grab().toImage(), empty);
      ASSERT_FALSE(ink.isEmpty());
      EXPECT_TRUE(place.contains(ink))
          << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
          << " place " << place.x() << "," << place.y() << " " << place.width() << "x"
          << place.height();
      EXPECT_GE(ink.height(), static_cast<int>(4.5 * zoom)) << ink.height();
    }
    if (zoom == 1.0) {
      EXPECT_GE(cell->NotesFont().pixelSize(), 7);
    }
    cell->SetNotes(0, 4);
  }
}

TEST(GameFeel, CheckForMistakesMarksAWrongEntryWithoutRecolouringIt) {
  GameRun run;
  Paste(run.window->Form(), kEasyPuzzle);
  // A4 may hold 4 (right) or 7 without breaking a row, column or block.
  run.window->Form().TypeInCell(4, "7");
  ASSERT_EQ(run.Text(4), "7");
  Action(*run.window, "mnuCheckMistakes")->trigger();
  EXPECT_EQ(run.Message(), "1 mistake");
  EXPECT_TRUE(Cell(*run.window, 4)->Mistake());
  EXPECT_FALSE(Cell(*run.window, 1)->Mistake());
  EXPECT_EQ(Cell(*run.window, 4)->palette().color(QPalette::Text),
            Colour(CellColourRgb(CellColour::Black, Look::Light)));
  const QColor mark = Colour(MistakeMarkRgb(Look::Light));
  EXPECT_GT(CountNear(Cell(*run.window, 4)->grab().toImage(), mark), 10);
  // The mistake look: the tint over the whole cell, under the mark.
  EXPECT_EQ(Cell(*run.window, 4)->palette().color(QPalette::Base),
            Colour(CellShadeRgb(CellShade::Mistake, Look::Light)));
  EXPECT_EQ(run.window->Form().board().ShadeOf(4), CellShade::Mistake);
  EXPECT_EQ(Action(*run.window, "mnuCheckMistakes")->shortcut(), QKeySequence("Ctrl+M"));
  run.window->Form().EraseCell(4);
  EXPECT_FALSE(Cell(*run.window, 4)->Mistake());
}

// The solved mark's frame is drawn in the green of the look in force.
TEST(GameFeel, TheSolvedMarkIsDrawnInTheGreenOfTheLook) {
  GameRun run;
  struct Case {
    Appearance appearance;
    Look look;
  };
  for (const Case& c : {Case{Appearance::Light, Look::Light}, Case{Appearance::Dark, Look::Dark}}) {
    SCOPED_TRACE(std::string(AppearanceName(c.appearance)));
    ApplyAppearance(c.appearance);
    QApplication::processEvents();
    SolvedMark* mark = SolvedFlash(*run.window);
    mark->Flash(QRect(10, 10, 300, 300));
    const QImage image = mark->grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 150), Colour(SolvedMarkRgb(c.look)));
    EXPECT_EQ(image.pixelColor(150, 298), Colour(SolvedMarkRgb(c.look)));
  }
  ApplyAppearance(Appearance::System);  // the next test starts with the desktop's colours
}

TEST(GameFeel, ASolvedGameSaysSoMarksTheGridAndIsKeptInTheStatistics) {
  TempFolder folder;
  const QString path = QString::fromStdString(folder.File("data/vadivu/statistics.json"));
  {
    GameRun run(path);
    GridForm& form = run.window->Form();
    Paste(form, kEasyPuzzle);
    for (int k = 1; k <= 81; ++k)
      if (run.Text(k).isEmpty())
        form.TypeInCell(k, std::string(1, kEasySolution[static_cast<std::size_t>(k - 1)]));
    EXPECT_TRUE(run.Message().startsWith("Solved in 0:0")) << run.Message().toStdString();
    EXPECT_TRUE(SolvedFlash(*run.window)->isVisible());
    EXPECT_EQ(run.program.game.Clock().State(), ClockState::Stopped);
    EXPECT_EQ(run.window->windowTitle(), "Vadivu");
    Action(*run.window, "mnuStatistics")->trigger();
    auto* statistics = run.window->findChild<StatisticsWindow*>();
    ASSERT_NE(statistics, nullptr);
    QTableWidget* table = statistics->Table(9);
    ASSERT_NE(table->item(kOtherLevel, 1), nullptr);
    EXPECT_EQ(table->item(kOtherLevel, 1)->text(), "1");  // solved
    statistics->close();
  }
  std::ifstream in(path.toStdString());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Statistics kept;
  std::string reason;
  ASSERT_TRUE(ParseStatistics(text, kept, reason)) << reason;
  EXPECT_EQ(kept.Record(9, kOtherLevel).played, 1);
  EXPECT_EQ(kept.Record(9, kOtherLevel).solved, 1);
  // The next run reads them back.
  GameRun next(path);
  EXPECT_EQ(next.program.game.Stats(), kept);
}

}  // namespace
}  // namespace vadivu::test
