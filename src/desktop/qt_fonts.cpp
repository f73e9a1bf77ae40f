// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_fonts.h"

#include <QStringList>
#include <cstring>

namespace vadivu {

QFont ProgramFont(const char* face, double points, bool bold) {
  QFont font;
  // The named face first; then its metric twin from fonts-liberation, so texts keep the
  // widths the windows were laid out for.
  QStringList families{QString::fromLatin1(face)};
  if (std::strcmp(face, "Courier New") == 0) {
    families << "Liberation Mono";
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  } else {
    families << "Liberation Sans";
    font.setStyleHint(QFont::SansSerif);
  }
  font.setFamilies(families);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace vadivu
