// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/program_icon.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QString>

namespace vadivu {

QIcon ProgramIcon() {
  const QString base = QStringLiteral(":/vadivu/") + kDesktopId;
  // The simpler drawings at 16 and 24 pixels, where the scalable one's thin lines blur
  // together; the scalable drawing at every larger size. Drawn once each, at one device pixel
  // per pixel, so a screen at twice the density takes the drawing of twice the size.
  QIcon icon;
  for (const int size : {16, 24}) {
    icon.addPixmap(
        QIcon(base + QStringLiteral("-%1.svg").arg(size)).pixmap(QSize(size, size), 1.0));
  }
  const QIcon scalable(base + QStringLiteral(".svg"));
  for (const int size : {32, 48, 64, 128, 256})
    icon.addPixmap(scalable.pixmap(QSize(size, size), 1.0));
  return icon;
}

void UseProgramIcon() {
  QGuiApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(kDesktopId);
}

}  // namespace vadivu
