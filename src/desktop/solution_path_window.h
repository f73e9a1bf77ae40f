// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Explain this puzzle" window: the puzzle's explained path (forms/solution_path.h) as a
// list of steps with their technique names, and beside it a small read-only grid as it stood
// before the chosen step, the step's cells shaded, the candidates it places and removes
// marked, and its sentence below. Up, Down, Page Up, Page Down, Home and End walk the list. The
// grid is drawn in the colours of the look in force, at any size the window gives it.
#include <QWidget>
#include <memory>

#include "forms/solution_path.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vadivu {

// The grid before one step of the path.
class PathGrid : public QWidget {
  Q_OBJECT
 public:
  PathGrid(const SolutionPath& path, QWidget* parent);
  // Shows the grid before step `k` (k == the number of steps: the grid reached).
  void ShowStep(std::size_t k);
  std::size_t ShownStep() const { return step_; }
  // What is drawn: the candidates of every cell (index 1..CellCount).
  const std::vector<CandidateSet>& Shown() const { return path_.Before(step_); }
  // The square the grid is drawn in: as large as the widget allows, centred in it.
  QRect GridRect() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const SolutionPath& path_;
  std::size_t step_ = 0;
};

class SolutionPathWindow : public QWidget {
  Q_OBJECT
 public:
  // Explains `puzzle` (a grid of `boxSide`); the window deletes itself when closed.
  SolutionPathWindow(QWidget* owner, std::string_view puzzle, int boxSide);

  const SolutionPath& Path() const { return *path_; }
  QListWidget* Steps() const { return list_; }
  PathGrid* Grid() const { return grid_; }
  QLabel* Sentence() const { return sentence_; }
  QPushButton* CloseButton() const { return close_; }

 private:
  void StepChosen(int row);

  std::unique_ptr<SolutionPath> path_;
  QListWidget* list_;
  PathGrid* grid_;
  QLabel* sentence_;
  QPushButton* close_;
};

// Opens the window over `owner` for `puzzle`, in front and active, and returns it.
SolutionPathWindow* ShowSolutionPathWindow(QWidget* owner, std::string_view puzzle, int boxSide);

}  // namespace vadivu
