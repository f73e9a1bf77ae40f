// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps windows on the screen: a window opens centred over the window it belongs to (or the
// screen) and inside the screen's available area, shrunk to it when it is larger.
#include <QMargins>

class QPoint;
class QWidget;
class QScreen;
class QRect;

namespace vadivu {

// The screen a window is on, or the one of its owner, or the primary screen.
QScreen* ScreenOf(const QWidget* widget);

// The available area (without task bars) of the screen a window is on.
QRect AvailableArea(const QWidget* widget);

// What a window's frame adds around its client area: measured on `measured` when it is shown
// with a frame, otherwise the frame of a typical desktop.
QMargins FrameMargins(const QWidget* measured);

// Moves (and, when needed, shrinks) a top-level window so that it lies over owner, centred on
// it, inside owner's screen; over the screen itself when there is no owner or it is hidden.
void PlaceOver(QWidget* window, const QWidget* owner);
// Moves a top-level window that has just changed its size so that its frame's top-left corner
// is at `corner` again, or as near to it as keeps the window inside its screen.
void KeepCorner(QWidget* window, const QPoint& corner);

}  // namespace vadivu
