// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/pause_cover.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace vadivu {

PauseCover::PauseCover(QWidget* parent) : QWidget(parent) {
  setObjectName("PauseCover");
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setAccessibleName(kPausedText);
  hide();
}

bool PauseCover::event(QEvent* event) {
  // A key that a menu would take (Ctrl+Z, N, F11) comes here as a key press instead.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void PauseCover::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QFont font = this->font();
  font.setPixelSize(std::max(12, height() / 12));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect(), Qt::AlignCenter, kPausedText);
}

void PauseCover::keyPressEvent(QKeyEvent* event) {
  event->accept();
  // Modifiers alone do not end the pause (they come first in any key combination).
  switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
      return;
    default:
      emit ResumeRequested();
  }
}

void PauseCover::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit ResumeRequested();
}

}  // namespace vadivu
