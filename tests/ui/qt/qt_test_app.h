#pragma once
// One QApplication for the widget tests of this folder, on the offscreen platform unless the
// environment asks for another one.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <cstdlib>

namespace vadivu::testing {

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "vadivu_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Saves a picture of the window as <name>.png when VADIVU_SCREENSHOTS names a folder.
inline void SaveScreenshot(QWidget& window, const char* name) {
  const QByteArray folder = qgetenv("VADIVU_SCREENSHOTS");
  if (folder.isEmpty()) return;
  window.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

}  // namespace vadivu::testing
