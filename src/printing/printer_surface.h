// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer-page operations the print layout needs. Coordinates and sizes are centimetres
// from the top-left corner of the printable area once the scale is set to centimetres.
#include <string>

namespace vadivu {

class PrinterSurface {
 public:
  virtual ~PrinterSurface() = default;
  virtual void SetLineStyleSolid() = 0;
  virtual void SetScaleCentimetres() = 0;
  virtual double PageWidth() = 0;
  virtual double PageHeight() = 0;
  virtual void SetBold(bool bold) = 0;
  virtual double FontSize() = 0;
  virtual void SetFontSize(double points) = 0;
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;
  virtual void SetTextPosition(double x, double y) = 0;
  virtual void DrawText(const std::string& text) = 0;
  virtual void SetLineWidth(int dots) = 0;  // 8 or 1 device dots
  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
  virtual void NewPage() = 0;
  virtual void EndDocument() = 0;
};

}  // namespace vadivu
