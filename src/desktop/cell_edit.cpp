// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/cell_edit.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <optional>

#include "forms/cell_look.h"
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
// Redo, Copy, Paste, Exit), N, the notes mode switch, H, the hint step by step, and Escape,
// which closes the hint. Ctrl+Home and Ctrl+End reach the cell all the same, as no menu claims
// them.
bool IsWindowShortcut(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods.testFlag(Qt::ControlModifier) || event.key() == Qt::Key_Escape) return true;
  return (event.key() == Qt::Key_N || event.key() == Qt::Key_H) && !mods.testFlag(Qt::AltModifier);
}

// The cell's size at 100 % is 32 pixels on the 9 x 9 grid and 24 on the 16 x 16 one; every mark
// grows with it.
double Unit(const QWidget& cell, int boxSide) {
  return cell.height() / (boxSide == 3 ? 32.0 : 24.0);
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
  update();  // the focus frame
  emit focused(cell_);
}

void CellEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  deselect();
  update();
}

void CellEdit::SetMarkColours(const QColor& frame, const QColor& notesFrame,
                              const QColor& mistake) {
  if (frame_ == frame && notesFrame_ == notesFrame && mistakeColour_ == mistake) return;
  frame_ = frame;
  notesFrame_ = notesFrame;
  mistakeColour_ = mistake;
  update();
}

void CellEdit::SetNotesMode(bool on) {
  if (notesMode_ == on) return;
  notesMode_ = on;
  update();
}

void CellEdit::SetOutline(bool outline) {
  if (outline_ == outline) return;
  outline_ = outline;
  update();
}

void CellEdit::SetMistake(bool mistake) {
  if (mistake_ == mistake) return;
  mistake_ = mistake;
  update();
}

bool CellEdit::ShowsNotes() const {
  return notes_ != 0 && text().isEmpty();
}

QRectF CellEdit::NotesArea() const {
  const double unit = Unit(*this, boxSide_);
  if (boxSide_ == 3) return QRectF(rect()).adjusted(unit, unit, -unit, -unit);
  // Inside the frame, in whole pixels: the places of the 16 x 16 notes are whole pixels wide.
  const int margin = std::max(1, qRound(unit));
  return QRectF(rect().adjusted(margin, margin, -margin, -margin));
}

QRect CellEdit::NotePlace(int index) const {
  const QRect area = NotesArea().toRect();
  // Edges at whole pixels, as even as the area allows; the places share no pixel.
  auto edge = [&](int start, int length, int i) {
    return start + (length * i + boxSide_ / 2) / boxSide_;
  };
  const int column = index % boxSide_;
  const int row = index / boxSide_;
  const int left = edge(area.left(), area.width(), column);
  const int top = edge(area.top(), area.height(), row);
  return {left, top, edge(area.left(), area.width(), column + 1) - left,
          edge(area.top(), area.height(), row + 1) - top};
}

int CellEdit::NoteGap() const {
  // At the classic size the places are as small as a note; from about twice that size on a
  // pixel of room stays between two notes.
  return Unit(*this, boxSide_) >= 1.5 ? 1 : 0;
}

QFont CellEdit::NotesFont() const {
  if (notesFontSize_ != size() || notesFontBase_ != font() || notesFontBox_ != boxSide_) {
    notesFont_ = FitNotesFont();
    notesFontSize_ = size();
    notesFontBase_ = font();
    notesFontBox_ = boxSide_;
  }
  return notesFont_;
}

QFont CellEdit::FitNotesFont() const {
  QFont font = this->font();
  font.setBold(false);
  int pixels = std::max(1, qRound(NotePixels(boxSide_) * Unit(*this, boxSide_)));
  font.setPixelSize(pixels);
  if (boxSide_ == 3) return font;
  // Sixteen notes share the cell in four rows of four: the font is made smaller where the ink of
  // a symbol (in whole pixels) would not fit its place, so no note runs into the next one or
  // past the cell's frame.
  int roomWidth = width();
  int roomHeight = height();
  for (int i = 0; i < boxSide_ * boxSide_; ++i) {
    const QRect place = NotePlace(i);
    roomWidth = std::min(roomWidth, place.width() - NoteGap());
    roomHeight = std::min(roomHeight, place.height() - NoteGap());
  }
  for (; pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    bool fits = true;
    for (int i = 0; i < boxSide_ * boxSide_ && fits; ++i) {
      const QRect ink =
          metrics.tightBoundingRect(QString(QChar(kAllSymbols[static_cast<std::size_t>(i)])));
      fits = ink.width() <= roomWidth && ink.height() <= roomHeight;
    }
    if (fits) break;
  }
  font.setPixelSize(pixels);
  return font;
}

void CellEdit::paintEvent(QPaintEvent* event) {
  if (ShowsNotes()) {
    // The empty text box without its text cursor, which would stand in the middle of the
    // notes: the focus frame already shows that the cell has the focus.
    QPainter panel(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &panel, this);
  } else {
    QLineEdit::paintEvent(event);
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const double unit = Unit(*this, boxSide_);
  if (outline_) {
    const int width = std::max(2, qRound(2 * unit));
    painter.setPen(QPen(mistakeColour_, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
  }
  if (hasFocus()) {
    const int width = std::max(2, qRound(2 * unit));
    QPen pen(notesMode_ ? notesFrame_ : frame_, width, notesMode_ ? Qt::DashLine : Qt::SolidLine,
             Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
  }
  if (mistake_ && !text().isEmpty()) {
    // Over the tint of the whole cell: a bold bar under the value and a corner at the top right.
    const QColor colour = mistakeColour_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const double bar = std::max(2.0, 3 * unit);
    painter.drawRect(QRectF(width() * 0.2, height() - 3 * unit - bar, width() * 0.6, bar));
    const double corner = 10 * unit;
    const QPointF corners[] = {QPointF(width() - corner, 0), QPointF(width(), 0),
                               QPointF(width(), corner)};
    painter.drawPolygon(corners, 3);
  }
  if (!ShowsNotes()) return;
  // The colour is the look's note colour, kept in the palette's placeholder role.
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont font = NotesFont();
  painter.setFont(font);
  painter.setPen(palette().color(QPalette::PlaceholderText));
  const QRectF area = NotesArea();
  const double step = area.width() / boxSide_;
  const QFontMetrics metrics(font);
  const CandidateSet notes(notes_);
  for (int i = 0; i < boxSide_ * boxSide_; ++i) {
    if (!notes.Contains(i)) continue;
    const QString symbol(QChar(kAllSymbols[static_cast<std::size_t>(i)]));
    if (boxSide_ == 3) {
      const QRectF place(area.left() + (i % boxSide_) * step, area.top() + (i / boxSide_) * step,
                         step, step);
      painter.drawText(place, Qt::AlignCenter | Qt::TextDontClip, symbol);
      continue;
    }
    // The small places of the 16 x 16 grid have no room for the font's line: the symbol's ink
    // itself is centred in its place, at a whole pixel, so it is drawn crisp and stays inside.
    const QRect place = NotePlace(i);
    const QRect ink = metrics.tightBoundingRect(symbol);
    const QPoint at(place.left() + (place.width() - ink.width()) / 2 - ink.left(),
                    place.top() + (place.height() - ink.height()) / 2 - ink.top());
    painter.drawText(at, symbol);
  }
}

}  // namespace vadivu
