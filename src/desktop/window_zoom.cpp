// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_zoom.h"

#include <QMainWindow>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/window_place.h"
#include "forms/options.h"

namespace vadivu {
namespace {

// A classic fixed single border: 3 pixels on each side, a caption bar of 19.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 25;

}  // namespace

QSize ClientSizeFor(int outerWidth, int outerHeight) {
  return {outerWidth - kFrameWidth, outerHeight - kFrameHeight};
}

WindowZoom::WindowZoom(QMainWindow& window, Options& settings, Content content)
    : window_(window), settings_(settings), content_(std::move(content)) {}

void WindowZoom::MakeRoom(const std::function<void()>& change) {
  if (!window_.isVisible()) {
    change();  // a hidden window takes its size when it shows
    return;
  }
  const double zoom = scale_.factor;
  const bool normal = !window_.isMaximized() && !window_.isFullScreen();
  if (normal) heldZoom_ = zoom;
  change();
  if (normal) {
    ZoomTo(zoom);
  } else {
    UpdateMinimumSize();
  }
  heldZoom_ = 0;
  content_.layOut();
}

PixelSize WindowZoom::Chrome(double factor) const {
  const QMargins frame = FrameMargins(&window_);
  return {frame.left() + frame.right(),
          frame.top() + frame.bottom() + content_.heightAround(factor)};
}

void WindowZoom::UpdateMinimumSize() {
  // Never below the classic size, unless the screen is too small for it.
  const QRect available = AvailableArea(&window_);
  const PixelSize formSize = content_.formSize();
  const double smallest =
      FitScale(1.0, formSize, Chrome(1.0), {available.width(), available.height()});
  const PixelSize form = ScaledSize(formSize, smallest);
  window_.setMinimumSize(form.width, form.height + content_.heightAround(smallest));
}

void WindowZoom::ZoomTo(double factor) {
  if (window_.isFullScreen() || window_.isMaximized()) window_.showNormal();
  UpdateMinimumSize();
  const QRect available = AvailableArea(&window_);
  // The status line is counted at the factor asked for, as high as it gets at the fitting one.
  const PixelSize formSize = content_.formSize();
  const double fit =
      FitScale(factor, formSize, Chrome(factor), {available.width(), available.height()});
  const PixelSize form = ScaledSize(formSize, fit);
  // A shown window keeps its top-left corner where the person put it: it grows to the right and
  // down, and moves only as far as it must to stay on the screen. Pushed away from that corner
  // once, it goes back to it when it is small enough again.
  const QPoint corner = window_.frameGeometry().topLeft();
  if (corner != movedTo_) personsCorner_ = corner;
  window_.resize(form.width, form.height + content_.heightAround(fit));
  if (window_.isVisible()) {
    KeepCorner(&window_, personsCorner_);
    movedTo_ = window_.frameGeometry().topLeft();
  }
}

void WindowZoom::ZoomIn() {
  ZoomTo(NextZoomStep(static_cast<int>(std::lround(scale_.factor * 100))) / 100.0);
}

void WindowZoom::ZoomOut() {
  ZoomTo(PreviousZoomStep(static_cast<int>(std::lround(scale_.factor * 100))) / 100.0);
}

void WindowZoom::ActualSize() {
  ZoomTo(1.0);
}

void WindowZoom::ToggleFullScreen() {
  if (window_.isFullScreen()) {
    if (maximisedBeforeFullScreen_) {
      window_.showMaximized();
    } else {
      window_.showNormal();
    }
    return;
  }
  maximisedBeforeFullScreen_ = window_.isMaximized();
  window_.showFullScreen();
}

const FormScale& WindowZoom::FitArea(PixelSize area, int lineRoom, int lineHeight) {
  if (heldZoom_ > 0) {
    scale_ = ScaleAt(content_.formSize(), area, heldZoom_);
  } else {
    // The form and the status line below it share the room; the line's height follows the
    // scale, so the scale is found for both at once.
    const PixelSize room{area.width, area.height + lineRoom};
    scale_ = ScaleToFitAboveLine(content_.formSize(), lineHeight, room);
  }
  return scale_;
}

void WindowZoom::KeepZoom() {
  if (heldZoom_ == 0 && window_.isVisible() && window_.windowState() == Qt::WindowNoState) {
    settings_.zoomPercent = std::clamp(static_cast<int>(std::lround(scale_.factor * 100)),
                                       static_cast<int>(kMinimumScale * 100), kZoomSteps.back());
  }
}

}  // namespace vadivu
