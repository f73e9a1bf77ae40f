// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/recording_surface.h"

namespace vadivu {

namespace {
// A point is 1/72 inch and an inch 2.54 cm, so 36 points make 1.27 cm.
constexpr double kCmPerPoint = 2.54 / 72.0;
}

double RecordingSurface::WidthOf(const std::string& text, double points) {
  // Counts bytes, so a character of several UTF-8 bytes widens the text several times. "Page 1" at
  // 10 points: 6 x 0.6 x 10 = 36 points, or 1.27 cm.
  return static_cast<double>(text.size()) * 0.6 * points * kCmPerPoint;
}

double RecordingSurface::HeightAt(double points) {
  return 1.2 * points * kCmPerPoint;
}

double RecordingSurface::TextWidth(const std::string& text) {
  return WidthOf(text, points_);
}

double RecordingSurface::TextHeight(const std::string&) {
  return HeightAt(points_);
}

RecordedSheet& RecordingSurface::CurrentSheet() {
  // A sheet is added by the first drawing after a page break, so two breaks in a row leave no
  // blank sheet.
  if (!pageStarted_) {
    sheets.emplace_back();
    pageStarted_ = true;
  }
  return sheets.back();
}

void RecordingSurface::DrawText(const std::string& text) {
  CurrentSheet().texts.push_back({text, textX_, textY_, points_, bold_});
  trace.push_back("text " + text);
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2) {
  CurrentSheet().lines.push_back({x1, y1, x2, y2, lineDots_, solid_});
  trace.push_back("line");
}

void RecordingSurface::NewPage() {
  // Font, line style and text position carry over to the next page.
  pageStarted_ = false;
  trace.push_back("new page");
}

void RecordingSurface::EndDocument() {
  ++documentsEnded_;
  trace.push_back("end");
}

}  // namespace vadivu
