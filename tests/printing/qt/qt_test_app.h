#pragma once
// The one QApplication of the Qt test program, created on first use (offscreen platform).
#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>

namespace vadivu::testing {

inline QApplication& TestApp() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "vadivu_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

}  // namespace vadivu::testing
