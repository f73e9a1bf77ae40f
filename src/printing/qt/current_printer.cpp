// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/qt/current_printer.h"

#include <QDateTime>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>

#include "core/atomic_file.h"
#include "printing/print_layout.h"
#include "printing/qt/qt_printer_surface.h"

namespace vadivu {

namespace {

constexpr int kPdfDotsPerInch = 600;

// Picks the documents folder, made if absent, or the home folder when that cannot be had. The time
// is written with dots because a colon is not allowed in Windows file names.
QString FallbackPdfPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::homePath();
  const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
  return QDir(folder).filePath("Vadivu puzzles " + stamp + ".pdf");
}

}  // namespace

CurrentPrinter::CurrentPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here, where QPrinter is a complete type, as deleting it through unique_ptr requires.
CurrentPrinter::~CurrentPrinter() = default;

// A PDF printer needs a file name, another printer a printer name; without it
// PrintOnCurrentPrinter turns to its fallback PDF.
bool CurrentPrinter::HasDestination() const {
  if (printer_->outputFormat() == QPrinter::PdfFormat) return !printer_->outputFileName().isEmpty();
  return !printer_->printerName().isEmpty();
}

void ConfigurePdfOutput(QPrinter& printer, const QString& fileName) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
  printer.setResolution(kPdfDotsPerInch);
  // A4 is 21 x 29.7 cm: these margins leave the 20 x 28 cm of a typical office printer.
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(5, 8.5, 5, 8.5), QPageLayout::Millimeter));
}

// Returns an empty string on success, otherwise the reason. The job is written to a temporary
// path, and Commit is called once the surface reports it printed.
std::string PrintToPdfFile(Program& program, QPrinter& printer, const std::string& fileName) {
  AtomicWrite write(fileName);
  if (!write.Ok()) return write.Reason();
  const QString chosen = printer.outputFileName();
  printer.setOutputFileName(QString::fromStdString(write.TemporaryPath()));
  bool printed = false;
  {
    QtPrinterSurface surface(printer);
    PrintPuzzles(surface, program.Print, program.BoxSide);
    printed = surface.Printed();
  }
  // Put back before the returns below, so that a later job on this printer reads the chosen name
  // and not the temporary one.
  printer.setOutputFileName(chosen);
  if (!printed) return "the PDF could not be made";
  if (!write.Commit()) return write.Reason();
  return "";
}

bool PrintOnCurrentPrinter(Program& program, CurrentPrinter& printer) {
  QString pdfFile;
  // Declared at function level because target may point to its printer until the return.
  std::unique_ptr<QPrinter> fallback;
  QPrinter* target = &printer.Printer();
  if (!printer.HasDestination()) {
    pdfFile = FallbackPdfPath();
    fallback = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ConfigurePdfOutput(*fallback, pdfFile);
    target = fallback.get();
  }
  // Taken by the fallback and by a printer set to PDF alike; other printers go on to the surface
  // below.
  if (target->outputFormat() == QPrinter::PdfFormat) {
    const QString file = target->outputFileName();
    const std::string reason = PrintToPdfFile(program, *target, file.toStdString());
    if (!reason.empty()) {
      ShowMessage(program.Windows, "The puzzles could not be printed on " +
                                       QDir::toNativeSeparators(file).toStdString() + ": " +
                                       reason + ".");
      return false;
    }
    // pdfFile is set for the fallback alone, so a PDF printer that already had a file name
    // succeeds without a message.
    if (!pdfFile.isEmpty()) {
      ShowMessage(program.Windows, "No printer is installed. The puzzles were saved in the file " +
                                       QDir::toNativeSeparators(pdfFile).toStdString() + ".");
    }
    return true;
  }
  QtPrinterSurface surface(*target);
  PrintPuzzles(surface, program.Print, program.BoxSide);
  if (surface.Failed()) {
    ShowMessage(program.Windows,
                "The puzzles could not be printed on " + target->printerName().toStdString() + ".");
    return false;
  }
  // A job that neither failed nor printed returns false without a message.
  return surface.Printed();
}

}  // namespace vadivu
