// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/current_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "core/atomic_file.h"
#include "support/test_files.h"

#include "desktop/pdf_tools.h"
#include "desktop/qt_test_app.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

// Prints a blank puzzle to a PDF file and checks what the person is told, once when the file is
// saved and twice when it can't be. Both tests give a Program built on a ScriptedWindowSystem to
// PrintOnCurrentPrinter, then read the recorded messages. The first runs only where no printer is
// installed and finds the PDF through the message itself; the second picks the file with
// ConfigurePdfOutput and makes the writing fail.
TEST(CurrentPrinter, WithoutAPrinterThePagesGoToANamedPdfFile) {
  test::TestApp();
  CurrentPrinter printer;
  if (printer.HasDestination()) GTEST_SKIP() << "this machine has a printer";
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const QByteArray oldHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());

  ScriptedWindowSystem windows;
  Program program(windows);
  program.settings.boxSide = 3;
  InitPrintSettings(program.print);
  program.print.showLevelNames = 1;
  program.print.printLevels = "2";
  program.print.printPuzzleList = {std::string(81, '0')};
  const bool printed = PrintOnCurrentPrinter(program, printer);
  // Put back before the result is asserted: a failed ASSERT returns at once, and later tests in
  // this process would inherit a HOME whose folder is gone.
  qputenv("HOME", oldHome);
  qunsetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(printed);

  const std::vector<std::string> messages = windows.Messages();
  ASSERT_EQ(messages.size(), 1u);
  const std::string prefix = "No printer is installed. The puzzles were saved in the file ";
  ASSERT_EQ(messages[0].rfind(prefix, 0), 0u) << messages[0];
  ASSERT_EQ(messages[0].back(), '.');
  // The prefix has 60 characters and the full stop one, so a message of 81 leaves a path of 20.
  const std::string file =
      messages[0].substr(prefix.size(), messages[0].size() - prefix.size() - 1);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(file)).absoluteFilePath().startsWith(home.path()));
  EXPECT_EQ(test::PdfPageCount(file), 1);
  EXPECT_NE(test::PdfPageText(file, 1).find("level : Moderate"), std::string::npos);
}

// Fails as write() does on a full disk: -1, with the cause in errno.
ssize_t DiskFull(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

// Print to a PDF file that cannot be written (a full disk, a missing folder): the person is
// told why and that the file is as it was, and it is.
TEST(CurrentPrinter, APdfThatCannotBeWrittenIsToldAndTheOldFileKept) {
  test::TestApp();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string pdf = folder.filePath("puzzles.pdf").toStdString();
  { std::ofstream(pdf, std::ios::binary) << "%PDF-1.4 the old one"; }
  ScriptedWindowSystem windows;
  Program program(windows);
  program.settings.boxSide = 3;
  InitPrintSettings(program.print);
  program.print.printPuzzleList = {std::string(81, '0')};
  CurrentPrinter printer;
  struct Case {
    std::string file;
    bool fullDisk;
    std::string reason;
  };
  // The second case needs no replaced call, as the folder "gone" is never made.
  for (const Case& c : {Case{pdf, true, "No space left on device"},
                        Case{folder.filePath("gone/puzzles.pdf").toStdString(), false,
                             "No such file or directory"}}) {
    SCOPED_TRACE(c.reason);
    windows.Clear();
    ConfigurePdfOutput(printer.Printer(), QString::fromStdString(c.file));
    // A copy, since the next line changes the shared table; restoring it lets the second case use
    // the real write.
    const AtomicWriteCalls real = AtomicWriteSystemCalls();
    if (c.fullDisk) AtomicWriteSystemCalls().write = DiskFull;
    const bool printed = PrintOnCurrentPrinter(program, printer);
    AtomicWriteSystemCalls() = real;
    EXPECT_FALSE(printed);
    EXPECT_EQ(windows.Messages(),
              std::vector<std::string>{"The puzzles could not be printed: " + c.file +
                                       " could not be written: " + c.reason +
                                       ". The file has not been changed."});
  }
  EXPECT_EQ(test::ReadFile(pdf), "%PDF-1.4 the old one");
  // Hidden entries are listed too, so a leftover temporary file would show even with a dot name.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"puzzles.pdf"}));
}

}  // namespace
}  // namespace vadivu
