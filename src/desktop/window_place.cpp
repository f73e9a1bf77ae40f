// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_place.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "forms/form_scale.h"

namespace vadivu {
namespace {

// A frame of a common desktop: a thin border and a caption bar (left, top, right, bottom).
constexpr int kTypicalBorder = 4;
constexpr int kTypicalCaption = 30;

// Passes width and height rather than right and bottom, because QRect's right() is left + width -
// 1.
PixelRect ToPixelRect(const QRect& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}

}  // namespace

// Can still return null when the application has no screen at all, so callers must test for it.
QScreen* ScreenOf(const QWidget* widget) {
  if (widget != nullptr) {
    if (QScreen* screen = widget->screen()) return screen;
  }
  return QGuiApplication::primaryScreen();
}

// Leaves out room reserved by the desktop, such as a task bar; without a screen it assumes 1024 x
// 768.
QRect AvailableArea(const QWidget* widget) {
  const QScreen* screen = ScreenOf(widget);
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Measures the real frame only on a visible window whose frame differs from its client area;
// otherwise the typical values serve. A frame at (100, 100) around a client area at (104, 130)
// gives left 4 and top 30.
QMargins FrameMargins(const QWidget* measured) {
  if (measured != nullptr && measured->isVisible()) {
    const QRect frame = measured->frameGeometry();
    const QRect client = measured->geometry();
    if (frame != client) {
      return {client.left() - frame.left(), client.top() - frame.top(),
              frame.right() - client.right(), frame.bottom() - client.bottom()};
    }
  }
  return {kTypicalBorder, kTypicalCaption, kTypicalBorder, kTypicalBorder};
}

namespace {

// Moves the window's frame to place, shrinking the window when the place is smaller.
void MoveFrameTo(QWidget* window, const PixelRect& place, const QMargins& margins) {
  // place covers the frame while resize sets the client area, so the margins come off first: a
  // place 800 wide with borders of 4 leaves 792. The window is not made smaller than its minimum
  // size, even if it then exceeds the place.
  const int extraWidth = margins.left() + margins.right();
  const int extraHeight = margins.top() + margins.bottom();
  const int width = place.width - extraWidth;
  const int height = place.height - extraHeight;
  if (width < window->width() || height < window->height()) {
    window->resize(std::max(width, window->minimumWidth()),
                   std::max(height, window->minimumHeight()));
  }
  window->move(place.left, place.top);  // the frame's top left corner
}

PixelSize FrameSize(const QWidget* window, const QMargins& margins) {
  return {window->width() + margins.left() + margins.right(),
          window->height() + margins.top() + margins.bottom()};
}

void PlaceInArea(QWidget* window, const QRect& over, const QRect& available,
                 const QMargins& margins) {
  MoveFrameTo(window,
              PlaceInside(FrameSize(window, margins), ToPixelRect(over), ToPixelRect(available)),
              margins);
}

}  // namespace

// A missing or hidden owner is replaced by the whole available area. A window not yet shown has no
// frame to measure, so the owner's margins are used for it, or the typical ones if the owner is
// not visible either.
void PlaceOver(QWidget* window, const QWidget* owner) {
  const bool overOwner = owner != nullptr && owner->isVisible();
  const QRect available = AvailableArea(overOwner ? owner : window);
  PlaceInArea(window, overOwner ? owner->frameGeometry() : available, available,
              FrameMargins(window->isVisible() ? window : owner));
}

// Places the window from a given frame corner within its own screen's available area, shrinking it
// if the place found is smaller. Here the margins are measured on the window itself, not on an
// owner.
void KeepCorner(QWidget* window, const QPoint& corner) {
  const QMargins margins = FrameMargins(window);
  MoveFrameTo(window,
              PlaceFromCorner(FrameSize(window, margins), corner.x(), corner.y(),
                              ToPixelRect(AvailableArea(window))),
              margins);
}

}  // namespace vadivu
