// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/printer_setup.h"

#include <QPrintDialog>
#include <QPrinter>

#include "desktop/current_printer.h"

namespace vadivu {

void CopyPrinterChoice(const QPrinter& from, QPrinter& to) {
  // The output format first: choosing a printer name resets a PDF target and back.
  if (from.outputFormat() == QPrinter::PdfFormat) {
    to.setOutputFormat(QPrinter::PdfFormat);
    to.setOutputFileName(from.outputFileName());
  } else {
    to.setOutputFileName(QString());
    to.setOutputFormat(QPrinter::NativeFormat);
    // Printer names are compared without regard to letter case.
    if (to.printerName().compare(from.printerName(), Qt::CaseInsensitive) != 0 ||
        to.printerName().isEmpty()) {
      to.setPrinterName(from.printerName());
    }
  }
  to.setCopyCount(from.copyCount());
  to.setDuplex(from.duplex());
  to.setPageLayout(from.pageLayout());  // orientation, paper size and margins
  to.setResolution(from.resolution());
  to.setColorMode(from.colorMode());
  to.setPaperSource(from.paperSource());
}

bool ShowPrinterDialog(QWidget* owner, CurrentPrinter& printer, int flags) {
  // The dialog works on a copy, so a cancelled dialog leaves the current printer untouched
  // even when the user changed printers in it first.
  QPrinter choice(QPrinter::HighResolution);
  CopyPrinterChoice(printer.Printer(), choice);
  QPrintDialog dialog(&choice, owner);
  if (flags != 0) dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions::fromInt(flags));
  if (dialog.exec() != QDialog::Accepted) return true;
  CopyPrinterChoice(choice, printer.Printer());
  return false;
}

}  // namespace vadivu
