#include "ui/qt/cell_edit.h"

#include <QFocusEvent>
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

namespace vadivu {

// A cell that gets the focus has its value selected, so typing replaces it (the cell holds one
// character at most); leaving it drops the selection.
void CellEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
}

void CellEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  deselect();
}

}  // namespace vadivu
