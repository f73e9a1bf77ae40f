// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer surface on a QPrinter (a system printer) or a QPdfWriter (a PDF document).
// Coordinates arrive in centimetres from the top-left of the printable area and are turned into
// device dots here, so fonts and line widths keep their true sizes. The job starts with the first
// drawing and a page on which nothing is drawn is never emitted.
#include <QFont>
#include <QPainter>
#include <QPointF>

#include "printing/printer_surface.h"

class QPagedPaintDevice;

namespace vadivu {

class QtPrinterSurface : public PrinterSurface {
 public:
  explicit QtPrinterSurface(QPagedPaintDevice& printer);
  ~QtPrinterSurface() override;
  QtPrinterSurface(const QtPrinterSurface&) = delete;
  QtPrinterSurface& operator=(const QtPrinterSurface&) = delete;

  void SetLineStyleSolid() override {}    // the only style drawn
  void SetScaleCentimetres() override {}  // every coordinate is centimetres already
  double PageWidth() override;
  double PageHeight() override;
  void SetBold(bool bold) override { bold_ = bold; }
  double FontSize() override { return points_; }
  void SetFontSize(double points) override { points_ = points; }
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  void SetTextPosition(double x, double y) override { textPosition_ = {x, y}; }
  void DrawText(const std::string& text) override;
  void SetLineWidth(int dots) override { lineDots_ = dots; }
  void DrawLine(double x1, double y1, double x2, double y2) override;
  void NewPage() override { newPagePending_ = true; }
  void EndDocument() override;

  // True when the printer refused to start the job (say, a PDF file that cannot be written).
  bool Failed() const { return failed_; }
  // True once something was drawn and the job ended without a failure.
  bool Printed() const { return ended_ && started_ && !failed_; }

 private:
  bool StartDrawing();  // starts the job or the pending page; false when it cannot
  double DotsPerCm() const;
  QFont CurrentFont() const;

  QPagedPaintDevice& printer_;
  QPainter painter_;
  QFont face_;
  bool started_ = false, failed_ = false, ended_ = false, newPagePending_ = false;
  bool bold_ = false;
  double points_ = 10;
  int lineDots_ = 1;
  QPointF textPosition_;
};

}  // namespace vadivu
