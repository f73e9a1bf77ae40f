// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer surface that draws nothing and records every line and text with the state it was
// drawn in, for checking the print layout without a printer. Text extents follow a simple
// fixed-pitch model: each character is 0.6 of the font size wide, a line 1.2 of it high.
#include <string>
#include <vector>

#include "printing/printer_surface.h"

namespace vadivu {

struct RecordedLine {
  double x1, y1, x2, y2;
  int widthDots;
  bool solid;
};

struct RecordedText {
  std::string text;
  double x, y;  // top-left corner
  double points;
  bool bold;
};

// What one sheet shows. Pages on which nothing was drawn produce no sheet and are not listed.
struct RecordedSheet {
  std::vector<RecordedLine> lines;
  std::vector<RecordedText> texts;
};

class RecordingSurface : public PrinterSurface {
 public:
  explicit RecordingSurface(double pageWidth = 20, double pageHeight = 28)
      : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

  void SetLineStyleSolid() override { solid_ = true; }
  void SetScaleCentimetres() override { centimetres_ = true; }
  double PageWidth() override { return pageWidth_; }
  double PageHeight() override { return pageHeight_; }
  void SetBold(bool bold) override { bold_ = bold; }
  double FontSize() override { return points_; }
  void SetFontSize(double points) override { points_ = points; }
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  void SetTextPosition(double x, double y) override {
    textX_ = x;
    textY_ = y;
  }
  void DrawText(const std::string& text) override;
  void SetLineWidth(int dots) override { lineDots_ = dots; }
  void DrawLine(double x1, double y1, double x2, double y2) override;
  void NewPage() override;
  void EndDocument() override;

  // The extent model, usable without a surface.
  static double WidthOf(const std::string& text, double points);
  static double HeightAt(double points);

  std::vector<RecordedSheet> sheets;
  int DocumentsEnded() const { return documentsEnded_; }
  bool ScaleIsCentimetres() const { return centimetres_; }
  // Every operation in order, as short text: "line", "text Page 1", "new page", "end".
  std::vector<std::string> trace;

 private:
  RecordedSheet& CurrentSheet();

  double pageWidth_, pageHeight_;
  bool solid_ = false, centimetres_ = false, bold_ = false;
  double points_ = 10;
  double textX_ = 0, textY_ = 0;
  int lineDots_ = 1;
  bool pageStarted_ = false;
  int documentsEnded_ = 0;
};

}  // namespace vadivu
