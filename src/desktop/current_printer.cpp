// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/current_printer.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>

#include "core/atomic_file.h"
#include "core/escape.h"
#include "desktop/qt_printer_surface.h"
#include "printing/print_layout.h"

namespace vadivu {

namespace {

// Sends the puzzles to the chosen printer, or to a PDF file when that is the printer's format or
// no destination is set. PrintOnCurrentPrinter picks the target and tells the person of faults;
// both routes draw through PrintPuzzles on a QtPrinterSurface. PDF output goes through
// PrintToPdfFile, which takes only the layout, resolution and document details from the QPrinter
// and writes the file itself.
constexpr int kPdfDotsPerInch = 600;

// The home folder stands in when there is no documents folder or it cannot be made. The time is
// written with dots because Windows allows no colon in a file name; two calls within one second
// give the same name.
QString FallbackPdfPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::homePath();
  const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
  return QDir(folder).filePath("Vadivu puzzles " + stamp + ".pdf");
}

}  // namespace

CurrentPrinter::CurrentPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

CurrentPrinter::~CurrentPrinter() = default;

// A PDF printer needs a file name, any other a printer name; the one that does not apply is not
// looked at.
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

// Returns "" on success, otherwise the reason as a phrase without a full stop, which
// PdfNotWrittenText puts into its sentence.
std::string PrintToPdfFile(Program& program, QPrinter& printer, const std::string& fileName) {
  AtomicWrite write(fileName);  // an odd target is refused before any work
  if (!write.Ok()) return write.Reason();
  // The document is made in memory with the printer's page layout and resolution; its bytes
  // then go through the checked write, so a full disk cannot leave a cut-off file in place.
  QByteArray document;
  bool printed = false;
  {
    // The inner block destroys the surface, the writer and the buffer, in that order, before the
    // document's size is read, so anything they still write at their end is included. That is why
    // the result is copied into `printed` first.
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    QtPrinterSurface surface(pdf);
    PrintPuzzles(surface, program.print, program.settings.boxSide);
    printed = surface.Printed();
  }
  if (!printed) return "the PDF could not be made";
  // The length is passed along because a PDF can hold zero bytes. Commit runs only after a
  // successful Write, and a fault in either is told by Reason.
  if (!write.Write(
          std::string_view(document.constData(), static_cast<std::size_t>(document.size()))) ||
      !write.Commit()) {
    return write.Reason();
  }
  return "";
}

std::string PdfNotWrittenText(const std::string& fileName, const std::string& reason) {
  // A refusal text is a whole message of its own and replaces the general sentence.
  if (std::string refused = RefusedLinkText(fileName, reason); !refused.empty()) return refused;
  return EscapeControlBytes(fileName) + " could not be written: " + reason +
         ". The file has not been changed.";
}

bool PrintOnCurrentPrinter(Program& program, CurrentPrinter& printer) {
  QString pdfFile;
  // Declared outside the branch below because `target` may point to it until the function ends.
  std::unique_ptr<QPrinter> fallback;
  QPrinter* target = &printer.Printer();
  if (!printer.HasDestination()) {
    pdfFile = FallbackPdfPath();
    fallback = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ConfigurePdfOutput(*fallback, pdfFile);
    target = fallback.get();
  }
  if (target->outputFormat() == QPrinter::PdfFormat) {
    const std::string file = QDir::toNativeSeparators(target->outputFileName()).toStdString();
    const std::string reason = PrintToPdfFile(program, *target, file);
    if (!reason.empty()) {
      ShowMessage(program.windows,
                  "The puzzles could not be printed: " + PdfNotWrittenText(file, reason));
      return false;
    }
    // Set only on the fallback route: a person who chose the PDF file gets no message on success.
    if (!pdfFile.isEmpty()) {
      ShowMessage(program.windows, "No printer is installed. The puzzles were saved in the file " +
                                       EscapeControlBytes(file) + ".");
    }
    return true;
  }
  QtPrinterSurface surface(*target);
  PrintPuzzles(surface, program.print, program.settings.boxSide);
  if (surface.Failed()) {
    ShowMessage(program.windows, "The puzzles could not be printed on " +
                                     EscapeControlBytes(target->printerName().toStdString()) + ".");
    return false;
  }
  // May be false without a message, when the surface reports neither a failure nor a finished
  // print.
  return surface.Printed();
}

}  // namespace vadivu
