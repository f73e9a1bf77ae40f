// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/cell_edit.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

#include "solver/candidate_set.h"

namespace vadivu {
namespace {

std::optional<PlayKey> NavigationKey(const QKeyEvent& event) {
  const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  switch (event.key()) {
    case Qt::Key_Left:
      return PlayKey::Left;
    case Qt::Key_Right:
      return PlayKey::Right;
    case Qt::Key_Up:
      return PlayKey::Up;
    case Qt::Key_Down:
      return PlayKey::Down;
    case Qt::Key_Home:
      return ctrl ? PlayKey::FirstCell : PlayKey::RowStart;
    case Qt::Key_End:
      return ctrl ? PlayKey::LastCell : PlayKey::RowEnd;
    default:
      return std::nullopt;
  }
}

// Keys that belong to the main window's menus rather than to the cell: every Ctrl key (Undo,
// Redo, Copy, Paste, Exit), N, the notes mode switch, and H, the hint step by step. Ctrl+Home
// and Ctrl+End reach the cell all the same, as no menu claims them.
bool IsWindowShortcut(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods.testFlag(Qt::ControlModifier)) return true;
  return (event.key() == Qt::Key_N || event.key() == Qt::Key_H) && !mods.testFlag(Qt::AltModifier);
}

}  // namespace

CellEdit::CellEdit(int cell, QWidget* parent) : QLineEdit(parent), cell_(cell) {
  setObjectName(QString("txtCELL%1").arg(cell));
  setMaxLength(1);
  setAlignment(Qt::AlignCenter);
  setContextMenuPolicy(Qt::NoContextMenu);
  setTextMargins(0, 0, 0, 0);
  setAcceptDrops(false);
}

void CellEdit::SetNotes(std::uint16_t notes, int boxSide) {
  if (notes_ == notes && boxSide_ == boxSide) return;
  notes_ = notes;
  boxSide_ = boxSide;
  update();
}

bool CellEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      IsWindowShortcut(*static_cast<QKeyEvent*>(event))) {
    event->ignore();  // the text box would take these for itself otherwise
    return true;
  }
  return QLineEdit::event(event);
}

void CellEdit::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<PlayKey> key = NavigationKey(*event)) {
    emit navigated(*key);
    event->accept();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      emit erased(cell_);
      event->accept();
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      QLineEdit::keyPressEvent(event);
      return;
    default:
      break;
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  const QString text = event->text();
  if (!text.isEmpty() && text.front().isPrint() && !mods.testFlag(Qt::ControlModifier) &&
      !mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::MetaModifier)) {
    emit typed(cell_, text);
    event->accept();
    return;
  }
  event->ignore();  // nothing else edits the cell
}

void CellEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty()) emit typed(cell_, event->commitString());
  event->accept();
}

void CellEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    emit rightClicked(cell_);
    return;
  }
  QLineEdit::mousePressEvent(event);
}

// The middle button pastes the window system's selection (X11) into a text box. In a cell that
// would slip past the form: a selection of one symbol goes through the form as if typed, with
// its checks and the puzzle's givens kept; any other selection is no cell value and is ignored.
void CellEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::MiddleButton) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  event->accept();
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) return;
  const QString text = clipboard->text(QClipboard::Selection).trimmed();
  if (text.size() == 1) emit typed(cell_, text);
}

// A cell that gets the focus has its value selected, so typing replaces it (the cell holds one
// character at most); leaving it drops the selection.
void CellEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  emit focused(cell_);
}

void CellEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  deselect();
}

void CellEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (notes_ == 0 || !text().isEmpty()) return;
  QPainter painter(this);
  // Sizes grow with the cell (9 pixels in a 32-pixel cell, 6 in a 24-pixel one at 100 %); the
  // colour is the look's note colour, kept in the palette's placeholder role.
  const double unit = height() / (boxSide_ == 3 ? 32.0 : 24.0);
  QFont font = this->font();
  font.setBold(false);
  font.setPixelSize(std::max(1, qRound((boxSide_ == 3 ? 9 : 6) * unit)));
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::PlaceholderText));
  const double margin = 2 * unit;
  const QRectF area = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
  const double step = area.width() / boxSide_;
  const CandidateSet notes(notes_);
  for (int i = 0; i < boxSide_ * boxSide_; ++i) {
    if (!notes.Contains(i)) continue;
    const QRectF place(area.left() + (i % boxSide_) * step, area.top() + (i / boxSide_) * step,
                       step, step);
    painter.drawText(place, Qt::AlignCenter,
                     QString(QChar(kAllSymbols[static_cast<std::size_t>(i)])));
  }
}

}  // namespace vadivu
