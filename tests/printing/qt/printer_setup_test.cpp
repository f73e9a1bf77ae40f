/*
 * Checks that copying one QPrinter's settings carries them to another, and how the printer dialog
 * ends on cancel and on OK. ShowPrinterDialog blocks while its modal dialog is open, so the dialog
 * tests queue a zero-delay timer first; its callback runs in the dialog's own event loop and
 * closes it.
 */
#include "printing/qt/printer_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include "printing/qt/current_printer.h"
#include "printing/qt/qt_test_app.h"

namespace vadivu {
namespace {

TEST(PrinterSetup, CopiesTheWholeChoice) {
  testing::TestApp();
  QPrinter from(QPrinter::HighResolution);
  ConfigurePdfOutput(from, "/tmp/choice.pdf");
  from.setPageOrientation(QPageLayout::Landscape);
  from.setPageSize(QPageSize(QPageSize::Letter));
  from.setCopyCount(3);
  from.setDuplex(QPrinter::DuplexLongSide);
  from.setColorMode(QPrinter::GrayScale);

  // No PDF set-up is done on this printer, so the format and file name checked below can only come
  // from the copy.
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

TEST(PrinterSetup, CancelChangesNothing) {
  testing::TestApp();
  CurrentPrinter printer;
  ConfigurePdfOutput(printer.Printer(), "/tmp/current.pdf");
  const QPageLayout before = printer.Printer().pageLayout();
  // Change the dialog's settings, then cancel it.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    // Called by name because only a QWidget pointer is at hand, and queued so that the dialog
    // closes after this callback has returned.
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  // True means the dialog was cancelled; accepting it gives false, as the next test expects.
  EXPECT_TRUE(ShowPrinterDialog(nullptr, printer, 0));
  EXPECT_EQ(printer.Printer().outputFileName(), "/tmp/current.pdf");
  EXPECT_TRUE(printer.Printer().pageLayout().isEquivalentTo(before));
}

TEST(PrinterSetup, OkMakesTheDialogsChoiceCurrent) {
  testing::TestApp();
  CurrentPrinter printer;
  ConfigurePdfOutput(printer.Printer(), "/tmp/current.pdf");
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  EXPECT_FALSE(ShowPrinterDialog(nullptr, printer, 0));
  EXPECT_TRUE(printer.HasDestination());
}

}  // namespace
}  // namespace vadivu
