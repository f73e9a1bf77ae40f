#pragma once
// The one QApplication of the Qt test program, created on first use (offscreen platform) and
// deleted when the last test has run: deleting it among the static destructors at exit
// crashes Qt, and never deleting it leaks the font library's state.
//
// A watchdog goes with it: a modal dialog or popup menu that stays open for several seconds is
// one the running test did not expect (the tests answer theirs within milliseconds). It fails
// the test and is closed, so the test goes on instead of hanging.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdlib>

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
    delete watchdog_;
    delete app_;
  }
  UnexpectedDialogWatchdog* watchdog_ = new UnexpectedDialogWatchdog;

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
  // Named as the program names itself: the default caption of message boxes is this name.
  QApplication::setApplicationName("Vadivu");
  ::testing::AddGlobalTestEnvironment(new QtAppEnvironment(app));
  return *app;
}

}  // namespace vadivu::test
