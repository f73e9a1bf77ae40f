// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's form as the person sees it: the command buttons, a text box for each cell,
// the labels of the symbols each row and column still misses and the level label, all drawn at
// one scale (form_scale.h) from their 100 % places with fonts scaled to match, so text stays
// sharp at any size. It mirrors the form logic (GridForm) and passes every keystroke and click
// in a cell to it.
#include <QFont>
#include <QObject>
#include <vector>

#include "forms/form_scale.h"
#include "forms/grid_form.h"

class QLabel;
class QPushButton;
class QWidget;

namespace vadivu {

class CellEdit;

class GridView : public QObject, private GridFormView {
  Q_OBJECT
 public:
  // Builds the level label and the command buttons on area; the cells come with the grid.
  GridView(GridForm& form, QWidget* area);
  ~GridView() override;

  // From now on the form's changes show here.
  void Attach();
  CellEdit* Cell(int cell) const { return cells_.at(static_cast<std::size_t>(cell)); }
  const std::vector<CellEdit*>& Cells() const { return cells_; }  // index 0 unused
  bool HasCells() const { return cells_.size() > 1; }
  QPushButton* Button(MainButton button) const {
    return buttons_.at(static_cast<std::size_t>(button));
  }
  // Places and sizes the buttons, cells and labels at scale, with their fonts.
  void LayOut(const FormScale& scale);
  // Every cell takes the colours of the look now in use.
  void ApplyLook();

 signals:
  // Undo or Redo became possible or impossible, notes mode was switched or a step ended.
  void playStateChanged();
  // The grid was made anew, in place already: the window makes room for it.
  void rebuilt();
  // The game followed the grid (after a step, Undo, Redo or a change of the options).
  void gameChanged(const SessionNews& news);

 private:
  // GridFormView
  void CellTextChanged(int cell) override;
  void CellColourChanged(int cell) override;
  void RowLabelChanged(int row) override;
  void ColumnLabelChanged(int column) override;
  void LevelLabelChanged() override;
  void FocusMoved(int cell) override;
  void GridRebuilt() override;
  void CellNotesChanged(int cell) override;
  void CellShadeChanged(int cell) override;
  void PlayStateChanged() override;
  void GameChanged(const SessionNews& news) override;

  void ApplyCellLook(int cell);
  QLabel* RowLabel(int row) const { return rowLabels_.at(static_cast<std::size_t>(row)); }
  QLabel* ColumnLabel(int column) const {
    return columnLabels_.at(static_cast<std::size_t>(column));
  }

  GridForm& form_;
  QWidget* area_;
  QLabel* levelLabel_;
  std::vector<QPushButton*> buttons_;
  std::vector<CellEdit*> cells_;       // index 0 unused
  std::vector<QLabel*> rowLabels_;     // index 0 unused
  std::vector<QLabel*> columnLabels_;  // index 0 unused
  // The fonts at 100 %.
  QFont buttonFont_;
  QFont levelFont_;
  QFont labelFont_;
  QFont cellFont_;
  double fontsFactor_ = 0;  // the scale the controls' fonts were last set for (0: none yet)
};

// Places a widget of the form at its 100 % place drawn at scale.
void PlaceOnForm(QWidget* widget, const PixelRect& place, const FormScale& scale);

}  // namespace vadivu
