// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's size and place on the screen: the zoom the form is drawn at, the window's
// size for a zoom (as far as the screen allows), full screen, and the room a part makes when it
// comes or goes. A shown window keeps the top-left corner where the person put it.
#include <QPoint>
#include <QSize>
#include <functional>

#include "forms/form_scale.h"

class QMainWindow;

namespace vadivu {

struct Options;

class WindowZoom {
 public:
  // What the zoom needs to know of the window's content.
  struct Content {
    std::function<PixelSize()> formSize;  // the form at 100 %, below the menu bar
    // What the window adds to the form inside its frame at a scale: the menu bar, the hint panel
    // while it is shown and the status line.
    std::function<int(double factor)> heightAround;
    std::function<void()> layOut;  // lays the form out in the room the window has now
  };
  WindowZoom(QMainWindow& window, Options& settings, Content content);

  // The scale the form is drawn at now.
  double Scale() const { return scale_.factor; }
  // Gives the window the size that shows the form at factor, or the largest that fits the
  // screen; a maximised or full-screen window becomes a normal one first.
  void ZoomTo(double factor);
  void ZoomIn();            // View / "Zoom in", Ctrl++
  void ZoomOut();           // View / "Zoom out", Ctrl+-
  void ActualSize();        // View / "Actual size", Ctrl+0
  void ToggleFullScreen();  // View / "Full screen", F11
  // Makes a change to what the window holds (a part with room of its own, the hint panel or the
  // number pad, comes or goes), then a normal window takes the size that shows the form at the
  // zoom it had (as far as the screen allows) and a maximised or full-screen one lays the form
  // out in the room it has.
  void MakeRoom(const std::function<void()>& change);
  // The scale for the form in an area of that size. The status line below it (lineRoom high
  // now, lineHeight at 100 %; 0 while hidden) shares the room and grows with the scale.
  const FormScale& FitArea(PixelSize area, int lineRoom, int lineHeight);
  // The size of a normal window is kept for the next start; a size it only passes through
  // while a part comes or goes is not.
  void KeepZoom();

 private:
  // What the window adds to the form at a scale: frame, caption and heightAround.
  PixelSize Chrome(double factor) const;
  void UpdateMinimumSize();

  QMainWindow& window_;
  Options& settings_;
  Content content_;
  FormScale scale_;
  // While a part comes or goes, the zoom the form keeps (0: none). The window's layout runs as
  // soon as a docked part shows or hides, before the window has taken its new size; the form
  // stays at this zoom through that and no passing size is kept as the zoom for the next start.
  double heldZoom_ = 0;
  // Where the person put the window's frame (its top-left corner), and where a change of size
  // last moved it to keep it on the screen: a window found anywhere else was moved since.
  QPoint personsCorner_;
  QPoint movedTo_{-100000, -100000};
  bool maximisedBeforeFullScreen_ = false;
};

// The size of the window's client area (menu bar included) for an outer window size, taking
// off the frame and caption bar of a classic fixed window.
QSize ClientSizeFor(int outerWidth, int outerHeight);

}  // namespace vadivu
