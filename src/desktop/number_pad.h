// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number pad for playing with the mouse alone: a key per symbol of the grid size, Erase
// and Notes. It only tells what was pressed; the main window acts on the focused cell as if
// the key had been typed. The keys sit where number_pad_layout.h puts them, at the form's
// scale.
#include <QChar>
#include <QWidget>
#include <vector>

class QPushButton;

namespace vadivu {

class NumberPad : public QWidget {
  Q_OBJECT
 public:
  // A pad for the 9 x 9 grid at 100 %.
  explicit NumberPad(QWidget* parent = nullptr);

  // 3 (symbols 1 to 9) or 4 (1 to 9 and A to G).
  void SetGridSize(int gridSize);
  // Follows the main form's scale factor (1.0 = 100 %).
  void SetScale(double factor);
  // Shows whether notes mode is on, without announcing a change.
  void SetNotesMode(bool on);
  bool NotesMode() const;

  int GridSize() const { return gridSize_; }
  double Scale() const { return scale_; }
  // The key of the symbol at index 0..UnitSize-1 in Symbols order.
  QPushButton* SymbolKey(int index) const;
  int SymbolKeyCount() const { return static_cast<int>(symbolKeys_.size()); }
  QPushButton* EraseKey() const { return eraseKey_; }
  QPushButton* NotesKey() const { return notesKey_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  void SymbolPressed(QChar symbol);
  void ErasePressed();
  // The person switched notes mode with the Notes key.
  void NotesToggled(bool on);

 private:
  void Rebuild();
  void PlaceKeys();

  int gridSize_ = 3;
  double scale_ = 1.0;
  std::vector<QPushButton*> symbolKeys_;
  QPushButton* eraseKey_;
  QPushButton* notesKey_;
};

}  // namespace vadivu
