// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The brief, quiet mark of a solved grid: a green frame around the grid and a light wash over
// it (in the look's green) for a moment, letting every click through. No box to close.
#include <QWidget>

class QTimer;

namespace vadivu {

class SolvedMark : public QWidget {
  Q_OBJECT
 public:
  explicit SolvedMark(QWidget* parent);
  // Shows the mark over `grid` (in the parent's coordinates) for a moment.
  void Flash(const QRect& grid);
  // How long the mark stays.
  static constexpr int kShownMilliseconds = 1600;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer* timer_;
};

}  // namespace vadivu
