// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window (9 x 9 and 16 x 16, plain and with notes and highlights), of the
// status window after a solve and of the help window, for a person to look at, written when
// VADIVU_SCREENSHOTS names a folder. Under a real X server:
//   VADIVU_SCREENSHOTS=build xvfb-run -a build/tests/vadivu_qt_tests --gtest_filter='Screenshots.*'
#include <gtest/gtest.h>

#include <memory>

#include "desktop/cell_edit.h"
#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/options_window.h"
#include "desktop/qt_looks.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "desktop/screenshot.h"
#include "desktop/status_window.h"
#include "forms/grid_commands.h"

namespace vadivu::test {
namespace {

void Save(QWidget* widget, const char* name) {
  widget->raise();
  QApplication::processEvents();
  SaveScreenshot(*widget, name);
}

// The program's main window, shown, with its Qt window system.
class Screenshots : public ::testing::Test {
 protected:
  Screenshots() : window(CreateMainWindow(program, windows)) { ShowMainWindow(window.get()); }

  QApplication& app = TestApp();
  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window;

  // A 16 x 16 puzzle with every note filled in, the focus on its first cell.
  void ShowSixteenBySixteenWithNotes() {
    GridForm& form = window->Form();
    program.settings.boxSide = 4;
    RepaintGrid(form);
    Paste(
        form,
        "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000"
        "40050090001D000000A74300F00000100000000D200000000A00000900DC6G000000E40004002009000CD130BG"
        "000A00548170C0E002090060000043G0003005010A0E00CA00G4200790000085300E060D0B00F7");
    FillInAllNotes(form);
    Cell(*window, 1)->setFocus();
  }
};

TEST_F(Screenshots, MainWindowBothSizesAndStatusWindow) {
  if (qEnvironmentVariableIsEmpty("VADIVU_SCREENSHOTS")) {
    GTEST_SKIP() << "set VADIVU_SCREENSHOTS to a folder to take the pictures";
  }
  GridForm& form = window->Form();

  ClearGrid(form, true);
  FillGridFromString(
      form, "302095100005086023001000004000040002000000000040012060650800900004000000018000050");
  form.board().SetLevelLabel("Level : Easy");
  form.SetCellText(2, "7");
  form.SetCellText(4, "4");
  Save(window.get(), "main_9x9");

  SolveCommand(form);
  ShowStatusCommand(form);
  ASSERT_NE(windows.Status(), nullptr);
  Save(windows.Status(), "status_after_solve");
  windows.Status()->close();

  HelpWindow* help = ShowHelpWindow(window.get(), windows, VADIVU_RESOURCES_DIR);
  ASSERT_NE(help, nullptr);
  Save(help, "help");
  help->close();

  program.settings.boxSide = 4;
  RepaintGrid(form);
  ClearGrid(form, true);
  FillGridFromString(
      form,
      "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000"
      "40050090001D000000A74300F00000100000000D200000000A00000900DC6G000000E40004002009000CD130BG"
      "000A00548170C0E002090060000043G0003005010A0E00CA00G4200790000085300E060D0B00F7");
  Save(window.get(), "main_16x16");
}

// Notes in every empty cell, the focused cell's row, column and block shaded and its symbol
// marked wherever it stands; then the shades after a hint.
TEST_F(Screenshots, NotesAndHighlightsBothSizes) {
  GridForm& form = window->Form();

  Paste(form, "302095100005086023001000004000040002000000000040012060650800900004000000018000050");
  FillInAllNotes(form);
  form.SetNotesMode(true);
  form.TypeInCell(80, "7");  // one note taken off again by hand
  form.SetNotesMode(false);
  Cell(*window, 18)->setFocus();  // a 3
  form.CellFocused(18);
  Save(window.get(), "play_9x9_notes_highlights");
  {
    BoxAnswerer answers({QMessageBox::Yes});
    HintCommand(form);
  }
  Save(window.get(), "play_9x9_hint");

  ShowSixteenBySixteenWithNotes();  // cell 1 holds a 3
  form.CellFocused(1);
  Save(window.get(), "play_16x16_notes_highlights");
}

// The window zoomed, maximised, and in the dark look with notes, highlights and a hint, on
// both grid sizes; the options window in the dark look.
TEST_F(Screenshots, ZoomedMaximisedAndDark) {
  if (qEnvironmentVariableIsEmpty("VADIVU_SCREENSHOTS")) {
    GTEST_SKIP() << "set VADIVU_SCREENSHOTS to a folder to take the pictures";
  }
  GridForm& form = window->Form();
  Paste(form, "302095100005086023001000004000040002000000000040012060650800900004000000018000050");
  form.board().SetLevelLabel("Level : Easy");
  FillInAllNotes(form);
  form.TypeInCell(2, "7");
  Cell(*window, 18)->setFocus();
  form.CellFocused(18);
  window->Zoom().ZoomIn();
  window->Zoom().ZoomIn();
  Save(window.get(), "zoom_150_9x9");
  window->showMaximized();
  Save(window.get(), "maximised_9x9");

  program.settings.chosenAppearance = Appearance::Dark;
  ApplyAppearance(Appearance::Dark);
  window->Zoom().ActualSize();
  Save(window.get(), "dark_9x9_notes_highlights");
  {
    BoxAnswerer answers({QMessageBox::Yes});
    HintCommand(form);
  }
  Save(window.get(), "dark_9x9_hint");
  OptionsWindow* options = ShowOptionsWindow(window.get(), form);
  Save(options, "dark_options");
  options->close();
  window->Zoom().ZoomIn();
  window->Zoom().ZoomIn();
  ShowSixteenBySixteenWithNotes();
  form.CellFocused(1);
  Save(window.get(), "dark_16x16_150");
  ApplyAppearance(Appearance::System);
}

// The Making window over the main window while Create book runs, with its count and Cancel.
TEST_F(Screenshots, MakingWindow) {
  if (qEnvironmentVariableIsEmpty("VADIVU_SCREENSHOTS")) {
    GTEST_SKIP() << "set VADIVU_SCREENSHOTS to a folder to take the pictures";
  }
  windows.ShowProgress(ProgressWindow::Making);
  windows.ReportMaking(3, 7, 15);
  QWidget* making = windows.ProgressWidget(ProgressWindow::Making);
  ASSERT_NE(making, nullptr);
  Save(making, "making_window");
  windows.CloseProgress(ProgressWindow::Making);
}

}  // namespace
}  // namespace vadivu::test
