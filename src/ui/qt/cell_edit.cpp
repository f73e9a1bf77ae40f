#include "ui/qt/cell_edit.h"

#include <QMouseEvent>

namespace vadivu {

CellEdit::CellEdit(int cell, QWidget* parent) : QLineEdit(parent), cell_(cell) {
  setObjectName(QString("txtCELL%1").arg(cell));
  setMaxLength(1);
  setAlignment(Qt::AlignCenter);
  setContextMenuPolicy(Qt::NoContextMenu);
  setTextMargins(0, 0, 0, 0);
}

void CellEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    emit rightClicked(cell_);
    return;
  }
  QLineEdit::mousePressEvent(event);
}

}  // namespace vadivu
