// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_printer_surface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPen>
#include <QString>
#include <algorithm>

namespace vadivu {

namespace {
// Turns drawing calls in centimetres into QPainter calls in device dots on a paged Qt device.
// DrawText and DrawLine both go through StartDrawing, which begins the painter at the first
// drawing and later carries out a page break that NewPage has only noted. Font settings, line
// width and text position are kept in members and applied when something is drawn, so they can be
// set before the job exists. After EndDocument or a failure, drawing calls do nothing.
constexpr double kCmPerInch = 2.54;
constexpr double kSmallestPoints = 0.5;  // QFont refuses sizes of 0 and below
}  // namespace

QtPrinterSurface::QtPrinterSurface(QPagedPaintDevice& printer) : printer_(printer) {}

QtPrinterSurface::~QtPrinterSurface() {
  // Covers a job dropped without EndDocument. The painter works on the device until it is ended,
  // so the printer passed in must outlive this object.
  if (painter_.isActive()) painter_.end();
}

double QtPrinterSurface::DotsPerCm() const {
  // At 1200 dots per inch this gives 1200 / 2.54, about 472.4 dots per centimetre.
  return printer_.logicalDpiX() / kCmPerInch;
}

double QtPrinterSurface::PageWidth() {
  return printer_.pageLayout().paintRect(QPageLayout::Millimeter).width() / 10.0;
}

double QtPrinterSurface::PageHeight() {
  return printer_.pageLayout().paintRect(QPageLayout::Millimeter).height() / 10.0;
}

QFont QtPrinterSurface::CurrentFont() const {
  QFont font = face_;
  font.setPointSizeF(std::max(points_, kSmallestPoints));
  font.setBold(bold_);
  return font;
}

double QtPrinterSurface::TextWidth(const std::string& text) {
  const QFontMetricsF metrics(CurrentFont(), &printer_);
  return metrics.horizontalAdvance(QString::fromStdString(text)) / DotsPerCm();
}

double QtPrinterSurface::TextHeight(const std::string&) {
  const QFontMetricsF metrics(CurrentFont(), &printer_);
  return metrics.height() / DotsPerCm();
}

bool QtPrinterSurface::StartDrawing() {
  if (failed_ || ended_) return false;
  if (!started_) {
    started_ = true;
    if (!painter_.begin(&printer_)) {
      failed_ = true;
      return false;
    }
    // Beginning the job already opens page one, so a page break asked for earlier is dropped;
    // otherwise the document would start with an empty page.
    newPagePending_ = false;
  } else if (newPagePending_) {
    newPagePending_ = false;
    if (!printer_.newPage()) {
      failed_ = true;
      return false;
    }
  }
  return true;
}

void QtPrinterSurface::DrawText(const std::string& text) {
  if (!StartDrawing()) return;
  const QFont font = CurrentFont();
  painter_.setFont(font);
  painter_.setPen(QPen(Qt::black));
  const double dots = DotsPerCm();
  // The text position is the top-left corner; Qt draws from the baseline.
  const QFontMetricsF metrics(font, &printer_);
  painter_.drawText(QPointF(textPosition_.x() * dots, textPosition_.y() * dots + metrics.ascent()),
                    QString::fromStdString(text));
}

void QtPrinterSurface::DrawLine(double x1, double y1, double x2, double y2) {
  if (!StartDrawing()) return;
  // Square caps close the corners where the thick block borders meet.
  QPen pen(QBrush(Qt::black), lineDots_, Qt::SolidLine, Qt::SquareCap);
  painter_.setPen(pen);
  const double dots = DotsPerCm();
  painter_.drawLine(QPointF(x1 * dots, y1 * dots), QPointF(x2 * dots, y2 * dots));
}

void QtPrinterSurface::EndDocument() {
  if (ended_) return;
  ended_ = true;
  if (painter_.isActive() && !painter_.end()) failed_ = true;
}

}  // namespace vadivu
