// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_looks.h"

#include <QApplication>

namespace vadivu {
namespace {

// Switches the application palette between the desktop's own and one built from a look's colours.
// ApplyAppearance fetches the desktop palette first, because DesktopPalette keeps whatever is in
// force at its first call; a palette set earlier would be taken for the desktop's. Looks are
// judged by the palette's window colour alone, both for the desktop and in CurrentLook.
Rgb ToRgb(const QColor& colour) {
  return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace

QPalette PaletteFor(Look look) {
  const WindowColours& c = WindowColoursFor(look);
  QPalette palette(ToQColor(c.button), ToQColor(c.window));
  auto all = [&palette](QPalette::ColorRole role, Rgb rgb) {
    palette.setColor(QPalette::All, role, ToQColor(rgb));
  };
  all(QPalette::Window, c.window);
  all(QPalette::WindowText, c.windowText);
  all(QPalette::Base, c.base);
  all(QPalette::AlternateBase, c.alternateBase);
  all(QPalette::Text, c.text);
  all(QPalette::Button, c.button);
  all(QPalette::ButtonText, c.buttonText);
  all(QPalette::BrightText, c.highlightedText);
  all(QPalette::Highlight, c.highlight);
  all(QPalette::HighlightedText, c.highlightedText);
  all(QPalette::PlaceholderText, c.placeholderText);
  all(QPalette::Link, c.link);
  all(QPalette::LinkVisited, c.link);
  all(QPalette::ToolTipBase, c.toolTipBase);
  all(QPalette::ToolTipText, c.toolTipText);
  all(QPalette::Light, c.light);
  all(QPalette::Midlight, c.midlight);
  all(QPalette::Mid, c.mid);
  all(QPalette::Dark, c.dark);
  all(QPalette::Shadow, c.shadow);
  // This must come after the calls above, which write the Disabled group too and would overwrite
  // the grey text.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, ToQColor(c.disabledText));
  return palette;
}

QPalette DesktopPalette() {
  // Taken once, before the program first sets a palette of its own.
  static const QPalette desktop = QApplication::palette();
  return desktop;
}

void ApplyAppearance(Appearance appearance) {
  const QPalette desktop = DesktopPalette();
  const Look desktopLook = LookFor(Appearance::System, ToRgb(desktop.color(QPalette::Window)));
  const Look wanted = LookFor(appearance, ToRgb(desktop.color(QPalette::Window)));
  // On a dark desktop, Dark keeps the desktop's palette, while Light gets one from PaletteFor.
  const QPalette palette = wanted == desktopLook ? desktop : PaletteFor(wanted);
  // Setting an equal palette again would only send needless change events to the widgets.
  if (palette == QApplication::palette()) return;
  QApplication::setPalette(palette);
}

Look CurrentLook() {
  return LookFor(Appearance::System, ToRgb(QApplication::palette().color(QPalette::Window)));
}

}  // namespace vadivu
