// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Statistics window: per grid size (a tab each) and level, games played, solved, solved
// with help, best and average time and the current streak; "&Reset" (after a question) and
// "&Close".
#include <QWidget>
#include <array>

class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vadivu {

class Statistics;
class WindowSystem;

class StatisticsWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows `statistics`, which must outlive the window; questions go through `windows`. The
  // window deletes itself when closed.
  StatisticsWindow(QWidget* owner, Statistics& statistics, WindowSystem& windows);

  // Shows the statistics as they are now (after a game was recorded while the window is open).
  void Refresh();

  QTabWidget* Tabs() const { return tabs_; }
  // The table of the 9 x 9 (unitSize 9) or 16 x 16 grid.
  QTableWidget* Table(int unitSize) const;
  QPushButton* ResetButton() const { return resetButton_; }
  QPushButton* CloseButton() const { return closeButton_; }

 signals:
  // The person agreed to reset: the statistics are now empty and should be saved.
  void StatisticsReset();

 private:
  void ResetClicked();

  Statistics& statistics_;
  WindowSystem& windows_;
  QTabWidget* tabs_;
  std::array<QTableWidget*, 2> tables_{};
  QPushButton* resetButton_;
  QPushButton* closeButton_;
};

// The question before a reset.
inline constexpr char kResetStatisticsQuestion[] =
    "Reset the statistics of every grid size and level?\r\n"
    "Games played, solved, best times and streaks are all set back to 0; this cannot be undone.";

// The main window's "Statistics": shows the window centred on its owner (or the screen), or
// brings an open one forward with its figures refreshed.
StatisticsWindow* ShowStatisticsWindow(QWidget* owner, Statistics& statistics,
                                       WindowSystem& windows);

}  // namespace vadivu
