// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of windows for looking at them: saved as <name>.png when VADIVU_SCREENSHOTS names a
// folder, otherwise nothing happens.
#include <QByteArray>
#include <QString>
#include <QWidget>

namespace vadivu::test {

inline void SaveScreenshot(QWidget& window, const char* name) {
  const QByteArray folder = qgetenv("VADIVU_SCREENSHOTS");
  if (folder.isEmpty()) return;
  window.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

}  // namespace vadivu::test
