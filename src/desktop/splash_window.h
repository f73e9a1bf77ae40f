// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmSplash: the borderless picture the program starts with. On the first tick of its
// 2300 ms timer or the first key that types a character, whichever comes first, it opens
// the main window (once) and closes.
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vadivu {

class SplashWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kIntervalMs = 2300;

  // openMainWindow shows the main window; it is called exactly once. The window deletes itself
  // when it closes.
  explicit SplashWindow(std::function<void()> openMainWindow);

  // Shows the splash centred on the screen and starts the timer that shows the main window.
  void Start();
  QTimer& ShowTimer() { return showTimer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void OpenMainWindow();

  std::function<void()> openMainWindow_;
  QTimer showTimer_;
  QPixmap picture_;
  bool opened_ = false;
};

// The splash picture, 600 x 300, drawn by the program.
QPixmap SplashPicture();

}  // namespace vadivu
