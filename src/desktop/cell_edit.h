// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cell of the main window's grid: a one-character text box. It leaves every change to the
// form logic: typed symbols, the arrow, Home and End keys, Delete and Backspace, the right
// mouse button and a middle-click paste are reported, and the cell shows what the form says. An
// empty cell draws its notes small, in a 3 x 3 (4 x 4) pattern, and no text cursor over them. The
// focused cell is framed (2 pixels; dashed while notes mode is on), an entry found to be a
// mistake carries a mark, and a cell a clash repeats is outlined.
#include <QColor>
#include <QLineEdit>
#include <cstdint>

#include "forms/grid_navigation.h"

namespace vadivu {

class CellEdit : public QLineEdit {
  Q_OBJECT
 public:
  CellEdit(int cell, QWidget* parent);
  int Cell() const { return cell_; }
  // The notes as a set of symbol positions (bit i for the i-th symbol) of a grid of boxSide.
  void SetNotes(std::uint16_t notes, int boxSide);
  std::uint16_t Notes() const { return notes_; }
  // The colours of the focus frame (plain and in notes mode) and of the mistake mark.
  void SetMarkColours(const QColor& frame, const QColor& notesFrame, const QColor& mistake);
  void SetNotesMode(bool on);
  void SetMistake(bool mistake);
  bool Mistake() const { return mistake_; }
  // A frame in the mistake colour: the cell holds a symbol that a clash shown in place repeats.
  void SetOutline(bool outline);
  bool Outline() const { return outline_; }
  // The notes' font as it is drawn at the cell's present size.
  QFont NotesFont() const;
  // Whether the cell shows notes (it has some and holds no value).
  bool ShowsNotes() const;
  // The place of note `index` (0 for the first symbol) of the 16 x 16 grid: whole pixels, inside
  // the cell's frame, sharing no pixel with another place.
  QRect NotePlace(int index) const;

 signals:
  void rightClicked(int cell);
  void typed(int cell, const QString& text);
  void navigated(vadivu::PlayKey key);
  void erased(int cell);
  void focused(int cell);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The part of the cell that the notes share, boxSide x boxSide places.
  QRectF NotesArea() const;
  // The room kept free between two 16 x 16 notes, in pixels.
  int NoteGap() const;
  // NotesFont worked out afresh; NotesFont keeps its result for the size and font it was for,
  // since fitting the 16 x 16 notes measures every symbol at several sizes.
  QFont FitNotesFont() const;

  int cell_;
  std::uint16_t notes_ = 0;
  int boxSide_ = 3;
  mutable QFont notesFont_;      // NotesFont's last result
  mutable QSize notesFontSize_;  // the cell's size it was for (invalid: none yet)
  mutable QFont notesFontBase_;  // and the cell's font
  mutable int notesFontBox_ = 0;
  bool notesMode_ = false;
  bool mistake_ = false;
  bool outline_ = false;
  QColor frame_{Qt::blue};
  QColor notesFrame_{Qt::darkYellow};
  QColor mistakeColour_{Qt::magenta};
};

}  // namespace vadivu
