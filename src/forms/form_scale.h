// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of a main window that grows: the layout of grid_layout.h is the form at 100 %;
// a larger (or, on a small screen, smaller) window draws the whole form at one scale factor,
// centred with even margins where the window's proportions differ from the form's, so no
// control ever moves relative to the others. Also: the zoom steps, the largest scale at which
// a window still fits the screen, and where a window goes so that it lies on the screen.
#include <array>

#include "forms/grid_layout.h"

namespace vadivu {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Below this a form is no longer usable; no window is made smaller.
inline constexpr double kMinimumScale = 0.25;

// One factor for the whole form, and where its top left corner lands in the area.
struct FormScale {
  double factor = 1.0;
  int left = 0;
  int top = 0;
  friend bool operator==(const FormScale&, const FormScale&) = default;
};

// The largest factor at which the form fits the area undistorted, the form centred in it (the
// spare room split evenly, an odd pixel going to the right or bottom).
FormScale ScaleToFit(PixelSize form, PixelSize area);

// The form at a given factor in the area: centred as ScaleToFit centres it where the area has
// room to spare, from the area's top left corner where it is too small (a window about to grow
// to the form's size).
FormScale ScaleAt(PixelSize form, PixelSize area, double factor);

// A control's place at a scale. Each edge is scaled and rounded on its own, so controls that
// touch at 100 % (the cells of a block) still touch, and none overlap.
PixelRect ScaleRect(const PixelRect& rect, const FormScale& scale);

// The status line under the form grows with it, so that its text keeps pace with the grid's:
// its factor for the form's, never below its own size and at most kStatusLineLargest times it.
inline constexpr double kStatusLineLargest = 2.0;
double StatusLineFactor(double formFactor);
// The height of a line that is `height` pixels high at 100 %, under a form at formFactor.
int StatusLineHeight(int height, double formFactor);

// The largest factor at which the form and, below it, a status line of `line` pixels at 100 %
// (grown by StatusLineFactor) fit the room together; the form centred in the room the line leaves
// above it. With no line, as ScaleToFit.
FormScale ScaleToFitAboveLine(PixelSize form, int line, PixelSize room);

// The size of a form drawn at a factor, rounded up so the whole form shows.
PixelSize ScaledSize(PixelSize form, double factor);

// Zoom steps in percent, for Ctrl++ and Ctrl+- ; Ctrl+0 goes back to the first.
inline constexpr std::array<int, 8> kZoomSteps = {100, 125, 150, 175, 200, 250, 300, 400};
// The first step above percent (the last step stays where it is).
int NextZoomStep(int percent);
// The last step below percent (100 stays where it is).
int PreviousZoomStep(int percent);

// The largest factor, at most wanted, at which a window fits the screen's available area: the
// form scaled plus what the window adds around it at every scale (frame, caption and menu bar,
// as chrome). Never below kMinimumScale.
double FitScale(double wanted, PixelSize form, PixelSize chrome, PixelSize available);

// Where a window of the given outer size goes: centred on `over` (the window it belongs to, or
// the available area itself), then moved, and shrunk when it is larger, until it lies inside
// the available area.
PixelRect PlaceInside(PixelSize window, const PixelRect& over, const PixelRect& available);

// Where a window that changes its size goes: its top-left corner stays at (left, top), the
// place the person gave it, unless the window would then leave the available area; then it is
// moved only as far as it must (and shrunk when it is larger than the area).
PixelRect PlaceFromCorner(PixelSize window, int left, int top, const PixelRect& available);

}  // namespace vadivu
