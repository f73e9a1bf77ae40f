// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/solved_mark.h"

#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "desktop/qt_looks.h"
#include "forms/cell_look.h"

namespace vadivu {

SolvedMark::SolvedMark(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  setObjectName("SolvedMark");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &QWidget::hide);
  hide();
}

void SolvedMark::Flash(const QRect& grid) {
  setGeometry(grid);
  raise();
  show();
  timer_->start(kShownMilliseconds);
}

void SolvedMark::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The green of the look in force, so the mark stands out on the light grid and the dark one.
  const QColor green = ToQColor(SolvedMarkRgb(CurrentLook()));
  QColor wash = green;
  wash.setAlpha(40);
  painter.fillRect(rect(), wash);
  const int width = std::max(3, height() / 100);
  painter.setPen(QPen(green, width));
  painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}

}  // namespace vadivu
