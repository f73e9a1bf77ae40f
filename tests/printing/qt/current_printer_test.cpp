// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/current_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "printing/qt/pdf_tools.h"
#include "printing/qt/qt_test_app.h"
#include "ui/scripted_window_system.h"

namespace vadivu {
namespace {

// Covers printing without a destination: the pages go to a PDF file, and the one message shown to
// the user names it. The file's path is taken from that message, then the file is opened to check
// its single page and the level label. A machine with a printer skips the test.
TEST(CurrentPrinter, WithoutAPrinterThePagesGoToANamedPdfFile) {
  test::TestApp();
  CurrentPrinter printer;
  if (printer.HasDestination()) GTEST_SKIP() << "this machine has a printer";
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  // Home is pointed at a temporary directory so that the PDF lands there and is removed with it.
  const QByteArray oldHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());

  ScriptedWindowSystem windows;
  Program program(windows);
  program.BoxSide = 3;
  InitPrintSettings(program.Print);
  program.Print.ShowLevelNames = 1;
  program.Print.PrintLevels = "2";
  program.Print.PrintPuzzleList = {std::string(81, '0')};
  const bool printed = PrintOnCurrentPrinter(program, printer);
  // Put back before the result is asserted, because a failed assertion returns at once.
  qputenv("HOME", oldHome);
  qunsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(printed);

  const std::vector<std::string> messages = windows.Messages();
  ASSERT_EQ(messages.size(), 1u);
  const std::string prefix = "No printer is installed. The puzzles were saved in the file ";
  ASSERT_EQ(messages[0].rfind(prefix, 0), 0u) << messages[0];
  ASSERT_EQ(messages[0].back(), '.');
  // Cuts off the prefix and the closing full stop, both asserted above, leaving the bare path.
  const std::string file =
      messages[0].substr(prefix.size(), messages[0].size() - prefix.size() - 1);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(file)).absoluteFilePath().startsWith(home.path()));
  EXPECT_EQ(test::PdfPageCount(file), 1);
  EXPECT_NE(test::PdfPageText(file, 1).find("level : Moderate"), std::string::npos);
}

}  // namespace
}  // namespace vadivu
