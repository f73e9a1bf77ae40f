// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form_scale.h"

#include <algorithm>
#include <cmath>

namespace vadivu {
namespace {

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

}  // namespace

FormScale ScaleToFit(PixelSize form, PixelSize area) {
  if (form.width <= 0 || form.height <= 0) return {};
  const double factor =
      std::max(kMinimumScale, std::min(static_cast<double>(area.width) / form.width,
                                       static_cast<double>(area.height) / form.height));
  return ScaleAt(form, area, factor);
}

FormScale ScaleAt(PixelSize form, PixelSize area, double factor) {
  const PixelSize used = ScaledSize(form, factor);
  return {factor, std::max(0, (area.width - used.width) / 2),
          std::max(0, (area.height - used.height) / 2)};
}

double StatusLineFactor(double formFactor) {
  return std::clamp(formFactor, 1.0, kStatusLineLargest);
}

int StatusLineHeight(int height, double formFactor) {
  return Round(height * StatusLineFactor(formFactor));
}

FormScale ScaleToFitAboveLine(PixelSize form, int line, PixelSize room) {
  if (form.width <= 0 || form.height <= 0) return {};
  const double across = static_cast<double>(room.width) / form.width;
  // The line's height goes up in whole pixels with the factor. For each height it can take, the
  // factor that leaves it just that room counts where the line is no higher there; the largest
  // of those is the largest factor that fits. It depends on the room alone, so a window that
  // lays its form out again after the line has taken its new height finds the same factor.
  double best = kMinimumScale;
  for (int height = StatusLineHeight(line, kMinimumScale); height <= StatusLineHeight(line, across);
       ++height) {
    const double factor = std::min(across, static_cast<double>(room.height - height) / form.height);
    if (StatusLineHeight(line, factor) <= height) best = std::max(best, factor);
  }
  return ScaleAt(form, {room.width, room.height - StatusLineHeight(line, best)}, best);
}

PixelRect ScaleRect(const PixelRect& rect, const FormScale& scale) {
  const int left = Round(rect.left * scale.factor);
  const int top = Round(rect.top * scale.factor);
  const int right = Round((rect.left + rect.width) * scale.factor);
  const int bottom = Round((rect.top + rect.height) * scale.factor);
  return {scale.left + left, scale.top + top, right - left, bottom - top};
}

PixelSize ScaledSize(PixelSize form, double factor) {
  // A hair below a whole pixel still needs that pixel; rounding noise (505 x 1.2 =
  // 606.0000001) does not.
  auto up = [](double v) { return static_cast<int>(std::ceil(v - 1e-6)); };
  return {up(form.width * factor), up(form.height * factor)};
}

int NextZoomStep(int percent) {
  for (int step : kZoomSteps) {
    if (step > percent) return step;
  }
  return std::max(percent, kZoomSteps.back());
}

int PreviousZoomStep(int percent) {
  for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
    if (*it < percent) return *it;
  }
  return kZoomSteps.front();
}

double FitScale(double wanted, PixelSize form, PixelSize chrome, PixelSize available) {
  if (form.width <= 0 || form.height <= 0) return wanted;
  const double across = static_cast<double>(available.width - chrome.width) / form.width;
  const double down = static_cast<double>(available.height - chrome.height) / form.height;
  // The form must fit whole: the scaled size is rounded up, so step back by a pixel's worth.
  double fit = std::min({wanted, across, down});
  while (fit > kMinimumScale && (ScaledSize(form, fit).width > available.width - chrome.width ||
                                 ScaledSize(form, fit).height > available.height - chrome.height))
    fit -= 1.0 / std::max(form.width, form.height);
  return std::max(kMinimumScale, fit);
}

PixelRect PlaceInside(PixelSize window, const PixelRect& over, const PixelRect& available) {
  const int width = std::min(window.width, available.width);
  const int height = std::min(window.height, available.height);
  return PlaceFromCorner(window, over.left + (over.width - width) / 2,
                         over.top + (over.height - height) / 2, available);
}

PixelRect PlaceFromCorner(PixelSize window, int left, int top, const PixelRect& available) {
  const int width = std::min(window.width, available.width);
  const int height = std::min(window.height, available.height);
  left = std::clamp(left, available.left, available.left + available.width - width);
  top = std::clamp(top, available.top, available.top + available.height - height);
  return {left, top, width, height};
}

}  // namespace vadivu
