#include "ui/cell_look.h"

#include <algorithm>
#include <cmath>

namespace vadivu {
namespace {

// One sRGB channel (0..255) as linear light.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Rgb rgb) {
  return 0.2126 * Linear(rgb.red) + 0.7152 * Linear(rgb.green) + 0.0722 * Linear(rgb.blue);
}

}  // namespace

// Pure red (255, 0, 0) and mid grey (128, 128, 128) reach only about 4:1 on white; these
// darker shades keep their meaning and read well on every background shade.
Rgb CellColourRgb(CellColour colour) {
  switch (colour) {
    case CellColour::Grey:
      return {96, 96, 96};
    case CellColour::Red:
      return {192, 0, 0};
    case CellColour::Black:
      return {0, 0, 0};
  }
  return {};
}

Rgb CellShadeRgb(CellShade shade) {
  switch (shade) {
    case CellShade::Plain:
      return {255, 255, 255};
    case CellShade::Unit:
      return {226, 236, 248};
    case CellShade::SameSymbol:
      return {255, 236, 170};
    case CellShade::HintCell:
      return {200, 240, 200};
    case CellShade::HintUnit:
      return {232, 246, 232};
    case CellShade::Selected:
      return {204, 224, 248};
  }
  return {255, 255, 255};
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace vadivu
