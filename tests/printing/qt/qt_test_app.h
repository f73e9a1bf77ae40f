#pragma once
// The one QApplication of the Qt test program, created on first use (offscreen platform) and
// deleted when the last test has run: deleting it among the static destructors at exit
// crashes Qt, and never deleting it leaks the font library's state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>

namespace vadivu::testing {

class QtAppEnvironment : public ::testing::Environment {
 public:
  explicit QtAppEnvironment(QApplication* app) : app_(app) {}
  void TearDown() override { delete app_; }

 private:
  QApplication* app_;
};

inline QApplication& TestApp() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "vadivu_qt_tests";
  static char* argv[] = {name, nullptr};
  auto* app = new QApplication(argc, argv);
  ::testing::AddGlobalTestEnvironment(new QtAppEnvironment(app));
  return *app;
}

}  // namespace vadivu::testing
