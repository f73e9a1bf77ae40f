// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one QApplication of the Qt test program, created on first use (offscreen platform) and
// deleted when the last test has run: deleting it among the static destructors at exit
// crashes Qt, and never deleting it leaks the font library's state.
//
// A watchdog goes with it: a modal dialog or popup menu that stays open for several seconds is
// one the running test did not expect (the tests answer theirs within milliseconds). It fails
// the test and is closed, so the test goes on instead of hanging.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vadivu::test {

class UnexpectedDialogWatchdog : public QObject {
 public:
  static constexpr int kPatienceMs = 5000;

  UnexpectedDialogWatchdog() {
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start(100);
  }

 private:
  void Poll() {
    QWidget* open = QApplication::activePopupWidget();
    if (open == nullptr) open = QApplication::activeModalWidget();
    if (open == nullptr || open != seen_) {
      seen_ = open;
      since_.start();
      return;
    }
    if (since_.elapsed() < kPatienceMs) return;
    QString text = open->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(open)) text += ": " + box->text();
    ADD_FAILURE() << "an unexpected " << open->metaObject()->className()
                  << " stayed open: " << text.toStdString();
    if (auto* dialog = qobject_cast<QDialog*>(open)) {
      dialog->reject();
    } else {
      open->close();
    }
    seen_ = nullptr;
  }

  QTimer timer_;
  QPointer<QWidget> seen_;
  QElapsedTimer since_;
};

class QtAppEnvironment : public ::testing::Environment {
 public:
  explicit QtAppEnvironment(QApplication* app) : app_(app) {}
  void TearDown() override {
    delete watchdog;
    delete app_;
  }
  UnexpectedDialogWatchdog* watchdog = new UnexpectedDialogWatchdog;

 private:
  QApplication* app_;
};

// The offscreen platform's screen is 800 x 600 unless told otherwise; the windows are tested on
// a common desktop screen of 1600 x 1200 instead (the file lives as long as the test program).
inline std::string OffscreenPlatformWithDesktopScreen() {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("vadivu_qt_tests_screen_" + std::to_string(getpid()) + ".json"))
                               .string();
  std::ofstream(path) << R"({"screens": [{"name": "desktop", "x": 0, "y": 0,)"
                      << R"( "width": 1600, "height": 1200}]})" << '\n';
  static const struct Remove {
    std::string path;
    ~Remove() { std::filesystem::remove(path); }
  } remove{path};
  return "offscreen:configfile=" + path;
}

inline QApplication& TestApp() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "vadivu_qt_tests";
  static char platformOption[] = "-platform";
  static std::string platform;
  static char* argv[] = {name, nullptr, nullptr, nullptr};
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    platform = OffscreenPlatformWithDesktopScreen();
    argv[1] = platformOption;
    argv[2] = platform.data();
    argc = 3;
  }
  auto* app = new QApplication(argc, argv);
  // Named as the program names itself: the default caption of message boxes is this name.
  QApplication::setApplicationName("Vadivu");
  ::testing::AddGlobalTestEnvironment(new QtAppEnvironment(app));
  return *app;
}

}  // namespace vadivu::test
