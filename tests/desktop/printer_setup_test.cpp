// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/printer_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "desktop/current_printer.h"
#include "desktop/qt_test_app.h"

namespace vadivu {
namespace {

// These tests check how a print choice moves between printers: copied straight from one QPrinter
// to another, or made in the print dialog and then kept or dropped by a CurrentPrinter.
// ShowPrinterDialog blocks while its dialog is open, so a dialog test calls
// ChangeFileNameInTheDialog first, which queues work for the dialog's own event loop. The result
// is then read from the CurrentPrinter, not from the dialog.
TEST(PrinterSetup, CopiesTheWholeChoice) {
  test::TestApp();
  QPrinter from(QPrinter::HighResolution);
  ConfigurePdfOutput(from, "/tmp/choice.pdf");
  // Landscape and three copies differ from what a new QPrinter starts with, so finding them in the
  // target shows that they were copied.
  from.setPageOrientation(QPageLayout::Landscape);
  from.setPageSize(QPageSize(QPageSize::Letter));
  from.setCopyCount(3);
  from.setDuplex(QPrinter::DuplexLongSide);
  from.setColorMode(QPrinter::GrayScale);

  QPrinter to(QPrinter::HighResolution);
  CopyPrinterChoice(from, to);
  EXPECT_EQ(to.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(to.outputFileName(), "/tmp/choice.pdf");
  EXPECT_EQ(to.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(to.pageLayout().pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(to.copyCount(), 3);
  EXPECT_EQ(to.colorMode(), QPrinter::GrayScale);
  EXPECT_EQ(to.resolution(), 600);
  // Landscape Letter: the layout's printable area follows the paper.
  EXPECT_GT(to.pageRect(QPrinter::Millimeter).width(), to.pageRect(QPrinter::Millimeter).height());
}

// While the print dialog is open: checks that it shows the current printer's file, types
// another file name into it, then presses OK (accept) or Cancel.
void ChangeFileNameInTheDialog(const QString& shown, const QString& typed, bool accept) {
  // The lambda copies its arguments because it runs after this function has returned, when the
  // strings passed by reference may be gone.
  QTimer::singleShot(0, [=] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* fileName = dialog->findChild<QLineEdit*>("filename");
    // This records a failure instead of asserting, because returning here would leave the modal
    // dialog open until the watchdog rejects it after about five seconds.
    if (fileName == nullptr) {
      ADD_FAILURE() << "the print dialog has no file name box";
    } else {
      EXPECT_EQ(fileName->text(), shown);
      fileName->setText(typed);
    }
    // Queued, so the dialog closes from its event loop after this handler has returned.
    QMetaObject::invokeMethod(dialog, accept ? "accept" : "reject", Qt::QueuedConnection);
  });
}

class PrinterSetupDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ConfigurePdfOutput(printer.Printer(), Path("current.pdf"));
  }
  QString Path(const char* name) const { return dir.filePath(name); }
  QApplication& app = test::TestApp();  // before the printer, which needs it
  // Declared before the printer and so destroyed after it: the folder outlives the printer that
  // points into it.
  QTemporaryDir dir;
  CurrentPrinter printer;
};

TEST_F(PrinterSetupDialog, CancelKeepsTheCurrentPrinterWhatTheDialogChanged) {
  const QPageLayout before = printer.Printer().pageLayout();
  ChangeFileNameInTheDialog(Path("current.pdf"), Path("other.pdf"), false);
  // The return value tells of cancelling: true here for Cancel, false in the next test for OK.
  EXPECT_TRUE(ShowPrinterDialog(nullptr, printer, 0));
  EXPECT_EQ(printer.Printer().outputFileName(), Path("current.pdf"));
  EXPECT_TRUE(printer.Printer().pageLayout().isEquivalentTo(before));
}

TEST_F(PrinterSetupDialog, OkMakesTheDialogsChoiceCurrent) {
  ChangeFileNameInTheDialog(Path("current.pdf"), Path("chosen.pdf"), true);
  EXPECT_FALSE(ShowPrinterDialog(nullptr, printer, 0));
  EXPECT_EQ(printer.Printer().outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.Printer().outputFileName(), Path("chosen.pdf"));
  EXPECT_TRUE(printer.HasDestination());
}

}  // namespace
}  // namespace vadivu
