// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game around the main window's grid: the status line with the time, the notes-mode
// indicator and the word about the game; pause and the cover over the grid; the check for
// mistakes; the solved mark; the statistics and their window; the number pad; the clock's tick.
// The logic is the program's GameSession (forms/game_session.h); this shows it and keeps the
// statistics file.
#include <QObject>
#include <QString>
#include <functional>

#include "forms/form_scale.h"

class QMainWindow;
class QMenu;
class QAction;
class QTimer;
class QWidget;

namespace vadivu {

class GameKeeper;
class GridForm;
class GridView;
class NumberPad;
class PauseCover;
class QtWindowSystem;
class SolvedMark;
class StatusLine;
class WindowZoom;
struct Program;
struct SessionNews;

class GameBar : public QObject {
  Q_OBJECT
 public:
  // Builds the status line under window, and the pause cover, solved mark and number pad on
  // the grid's area; tell shows a message without blocking.
  GameBar(QMainWindow& window, GridForm& form, GridView& grid, QWidget* area,
          QtWindowSystem& windows, GameKeeper& keeper, WindowZoom& zoom,
          std::function<void(const QString&)> tell);
  ~GameBar() override;

  // The game's menu commands, at the end of the Edit and View menus.
  void AddEditCommands(QMenu* edit);
  void AddViewCommands(QMenu* view);

  // Keeps the statistics in the file at path from now on, reading what is there (a damaged file
  // is set aside, with a notice). Without it they live as long as the window.
  void UseStatisticsFile(const QString& path);
  void PauseGame();       // View / "Pause", the Pause key: the clock stops, the grid hides
  void ResumeGame();      // any key or click on the hidden grid
  void CheckMistakes();   // Edit / "Check for mistakes"
  void ShowStatistics();  // View / "Statistics"
  void SetNumberPadShown(bool shown);  // View / "Number pad"
  // The game followed the grid after a step, or the options after a change: shows and keeps
  // what changed.
  void ShowGameNews(const SessionNews& news);
  // The new grid's size for the number pad.
  void GridRebuilt();

  // The number pad's place at 100 %, right of the form; empty when it is hidden.
  PixelRect PadPlace() const;
  // The height of the status line under the form (0 while it is hidden) for the form at a
  // factor: it grows with the zoom within bounds, and the window's size counts it.
  int StatusHeightAt(double factor) const;
  // The room the status line takes now below the form, beyond what the window's status bar
  // adds to it, and its height at 100 %; both 0 while it is hidden.
  int LineRoom() const;
  int LineHeight() const;
  // The status line follows the scale.
  void SetScale(double factor);
  // Places the number pad and the pause cover on the form laid out at scale.
  void LayOut(const FormScale& scale);

 private:
  void RefreshStatusLine();
  void RefreshMistakeMarks();
  void SaveStatistics();
  // The keys of the number pad act on the focused cell as typing does.
  void PadSymbol(QChar symbol);
  void PadErase();

  QMainWindow& window_;
  GridForm& form_;
  Program& program_;
  GridView& grid_;
  QWidget* area_;
  QtWindowSystem& windows_;
  GameKeeper& keeper_;
  WindowZoom& zoom_;
  std::function<void(const QString&)> tell_;
  QAction* pause_ = nullptr;
  QAction* checkMistakes_ = nullptr;
  QAction* padAction_ = nullptr;
  QAction* statistics_ = nullptr;
  StatusLine* status_ = nullptr;
  int statusMargin_ = 0;  // what the window's status bar adds to the height of the status line
  PauseCover* cover_ = nullptr;
  NumberPad* pad_ = nullptr;
  SolvedMark* solvedMark_ = nullptr;
  QTimer* tick_ = nullptr;
  QString statisticsPath_;  // empty: the statistics are not kept
  bool statisticsCanSave_ = false;
};

}  // namespace vadivu
