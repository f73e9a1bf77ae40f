// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a window (the Qt one, or none in tests) is told about the main window's grid, so it can
// mirror every visible change.

namespace vadivu {

struct SessionNews;

class GridFormView {
 public:
  virtual ~GridFormView() = default;
  virtual void CellTextChanged(int /*cell*/) {}
  virtual void CellColourChanged(int /*cell*/) {}
  virtual void RowLabelChanged(int /*row*/) {}        // 1-based
  virtual void ColumnLabelChanged(int /*column*/) {}  // 1-based
  virtual void LevelLabelChanged() {}
  virtual void FocusMoved(int /*cell*/) {}
  virtual void CellNotesChanged(int /*cell*/) {}
  virtual void CellShadeChanged(int /*cell*/) {}
  // Undo or Redo became possible or impossible, or notes mode was switched.
  virtual void PlayStateChanged() {}
  // The game followed the grid after a step, an undo or redo, or a change of the options (told
  // just before PlayStateChanged, which follows every step).
  virtual void GameChanged(const SessionNews& /*news*/) {}
  // The grid was made anew (start-up or a change of grid size): cells, labels, window size.
  virtual void GridRebuilt() {}
};

}  // namespace vadivu
