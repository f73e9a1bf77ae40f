// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lies over the grid while the game is paused: the whole form hidden behind the window's
// colour with "Paused" in the middle, so no value or note can be studied with the clock
// stopped. Any key or click on it asks to resume; while it shows it takes the keyboard, and no
// menu key gets past it.
#include <QWidget>

namespace vadivu {

class PauseCover : public QWidget {
  Q_OBJECT
 public:
  explicit PauseCover(QWidget* parent);

 signals:
  void ResumeRequested();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

inline constexpr char kPausedText[] = "Paused";

}  // namespace vadivu
