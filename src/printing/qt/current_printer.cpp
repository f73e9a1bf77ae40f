#include "printing/qt/current_printer.h"

#include <QDateTime>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>

#include "printing/print_layout.h"
#include "printing/qt/qt_printer_surface.h"

namespace vadivu {

namespace {

constexpr int kPdfDotsPerInch = 600;

QString FallbackPdfPath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir().mkpath(folder)) folder = QDir::homePath();
  const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
  return QDir(folder).filePath("Vadivu puzzles " + stamp + ".pdf");
}

}  // namespace

CurrentPrinter::CurrentPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

CurrentPrinter::~CurrentPrinter() = default;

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

bool PrintOnCurrentPrinter(Program& program, CurrentPrinter& printer) {
  QString pdfFile;
  std::unique_ptr<QPrinter> fallback;
  QPrinter* target = &printer.Printer();
  if (!printer.HasDestination()) {
    pdfFile = FallbackPdfPath();
    fallback = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ConfigurePdfOutput(*fallback, pdfFile);
    target = fallback.get();
  }
  QtPrinterSurface surface(*target);
  PrintPuzzles(surface, program.Print, program.Solver.GridSize, program.Creator.LevelNames);
  if (surface.Failed()) {
    const QString where = pdfFile.isEmpty() ? target->printerName() : pdfFile;
    ShowMessage(program.Windows,
                "The puzzles could not be printed on " + where.toStdString() + ".");
    return false;
  }
  if (!pdfFile.isEmpty() && surface.Printed()) {
    ShowMessage(program.Windows, "No printer is installed. The puzzles were saved in the file " +
                                     QDir::toNativeSeparators(pdfFile).toStdString() + ".");
  }
  return surface.Printed();
}

}  // namespace vadivu
