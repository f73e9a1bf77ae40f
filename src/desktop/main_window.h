// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window frmSOLVER: the command buttons, the level label, the grid of cells with the
// labels of missing symbols, and the File, Edit and View menus. It mirrors the form logic
// (GridForm) and passes every click and keystroke to it. The window can grow: the whole form is
// drawn at one scale (form_scale.h), every control and font computed from its 100 % place, so
// text stays sharp at any size.
#include <QFont>
#include <QMainWindow>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "forms/form_scale.h"
#include "forms/grid_form.h"

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QTimer;
class QPushButton;

namespace vadivu {

class CellEdit;
class CurrentPrinter;
class GameKeeper;
class HintPanel;
class NumberPad;
class PauseCover;
class QtWindowSystem;
class SolvedMark;
class StatusLine;

class MainWindow : public QMainWindow, private GridFormView {
  Q_OBJECT
 public:
  MainWindow(Program& program, QtWindowSystem& windows);
  ~MainWindow() override;

  GridForm& Form() { return form_; }
  Program& program() { return program_; }
  QtWindowSystem& Windows() { return windows_; }

  // The widgets, for other windows and tests.
  CellEdit* Cell(int cell) const { return cells_.at(static_cast<std::size_t>(cell)); }
  QLabel* RowLabel(int row) const { return rowLabels_.at(static_cast<std::size_t>(row)); }
  QLabel* ColumnLabel(int column) const {
    return columnLabels_.at(static_cast<std::size_t>(column));
  }
  QLabel* LevelLabel() const { return levelLabel_; }
  QPushButton* Button(MainButton button) const {
    return buttons_.at(static_cast<std::size_t>(button));
  }
  QWidget* GridArea() const { return area_; }
  // Edit menu entries, for tests.
  QAction* UndoAction() const { return undo_; }
  QAction* RedoAction() const { return redo_; }
  QAction* NotesAction() const { return notes_; }
  QAction* FullScreenAction() const { return fullScreen_; }
  QAction* HintStepsAction() const { return hintSteps_; }
  QAction* CloseHintAction() const { return closeHint_; }
  // The hint panel below the grid, shown while a hint is told step by step.
  HintPanel* Hints() const { return hintPanel_; }

  // --- The game around the grid (main_window_game.cpp) ---
  // Keeps the statistics in the file at path from now on, reading what is there (a damaged file
  // is set aside, with a notice). Without it they live as long as the window.
  void UseStatisticsFile(const QString& path);
  void PauseGame();       // View / "Pause", the Pause key: the clock stops, the grid hides
  void ResumeGame();      // any key or click on the hidden grid
  void CheckMistakes();   // Edit / "Check for mistakes"
  void ShowStatistics();  // View / "Statistics"
  // Edit / "Explain this puzzle": the solution path window for the puzzle as handed out (the
  // grid as it stands when no original is known).
  void ExplainPuzzle();
  void SetNumberPadShown(bool shown);  // View / "Number pad"
  // The options of the options window that concern the game, after a change.
  void GameOptionsChanged();
  StatusLine* Status() const { return status_; }
  PauseCover* Cover() const { return cover_; }
  NumberPad* Pad() const { return pad_; }
  SolvedMark* SolvedFlash() const { return solvedMark_; }
  QAction* PauseAction() const { return pause_; }
  QAction* CheckMistakesAction() const { return checkMistakes_; }
  QAction* NumberPadAction() const { return padAction_; }
  QAction* StatisticsAction() const { return statistics_; }
  // The printer that print jobs go to for the rest of the run, chosen on first use.
  CurrentPrinter& Printer();

  // Commands that open other windows; each is one small function in main_window_hooks.cpp
  // for the owner of that window to fill in.
  void LoadPuzzle();       // "Load": the open dialog, then the puzzle file
  void SaveAsFile();       // "Save as File"
  void ShowOptions();      // "Options"
  void ShowPrintWindow();  // "Print more puzzles"
  void PrintPrintList();   // "This Puzzle": the print list to the current printer
  void ShowHelp();         // File / "Help"
  void ShowAbout();        // File / "About"
  void CopyGrid();         // Edit / "Copy": the grid as one line on the clipboard
  void PasteGrid();        // Edit / "Paste": a puzzle from the clipboard

  // Restores the game and options saved in the file at path (a missing file is a fresh start)
  // and keeps them there from now on: after every change and when the program ends.
  void ResumeFrom(const QString& path);
  GameKeeper& Keeper() { return *keeper_; }
  // Ends the program as closing the window does, for a request from outside (a signal): the
  // game is kept without any box that could wait for an answer.
  void EndFromOutside();
  // Comes to the front of the desktop (a second start asked for it); not yet shown, it shows
  // when the splash goes.
  void BringForward();

  // A message that must not stand in the way: a window beside the main window that closes
  // with OK. Shown once the main window is; the open one, or null, for tests.
  void ShowNotice(const QString& text);
  QMessageBox* Notice() const { return notice_; }

  // --- Size and zoom ---
  // The scale the form is drawn at now, and the form's size at 100 % (below the menu bar).
  double Scale() const { return scale_.factor; }
  PixelSize FormSize() const;
  // Gives the window the size that shows the form at factor, or the largest that fits the
  // screen; a maximised or full-screen window becomes a normal one first.
  void ZoomTo(double factor);
  void ZoomIn();            // View / "Zoom in", Ctrl++
  void ZoomOut();           // View / "Zoom out", Ctrl+-
  void ActualSize();        // View / "Actual size", Ctrl+0
  void ToggleFullScreen();  // View / "Full screen", F11
  // The height of the status line under the form (0 while it is hidden) for the form at a
  // factor: it grows with the zoom within bounds, and the window's size counts it.
  int StatusHeightAt(double factor) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  // The game followed the grid: shows and keeps what changed (main_window_game.cpp).
  void GameChanged(const SessionNews& news) override;
  void ApplyCellLook(int cell);

  // Closes every other window and ends the event loop.
  void EndProgram();

  void BuildMenus();
  void BuildEditMenu();
  void BuildViewMenu();
  // The game's parts (main_window_game.cpp): the status line, the pause cover, the number pad,
  // the solved mark and the clock's tick; their menu commands.
  void BuildGameParts();
  void AddGameEditCommands(QMenu* edit);
  void AddGameViewCommands(QMenu* view);
  void RefreshStatusLine();
  void RefreshMistakeMarks();
  void SaveStatistics();
  // The keys of the number pad act on the focused cell as typing does.
  void PadSymbol(QChar symbol);
  void PadErase();
  // The number pad's place at 100 %, right of the form; empty when it is hidden.
  PixelRect PadPlace() const;
  // Places and sizes every control of the form at the scale that fits the area.
  void LayOutForm();
  int MenuHeight() const;
  // What the window adds to the form at a scale: frame, caption, menu bar, the hint panel while
  // it is shown and the status line.
  PixelSize Chrome(double factor) const;
  // The height the hint panel takes below the form, 0 while it is hidden.
  int PanelHeight() const;
  void BuildHintPanel();
  void ShowHintPanel(bool show);
  // Makes a change to what the window holds (a part with room of its own, the hint panel or the
  // number pad, comes or goes), then a normal window takes the size that shows the form at the
  // zoom it had (as far as the screen allows) and a maximised or full-screen one lays the form
  // out in the room it has.
  void MakeRoom(const std::function<void()>& change);
  void UpdateMinimumSize();
  void BuildButtons();
  void ConnectButton(MainButton button, void (*command)(GridForm&));
  void ConnectButton(MainButton button, void (MainWindow::*command)());

  Program& program_;
  QtWindowSystem& windows_;
  GridForm form_;
  QWidget* area_;
  QLabel* levelLabel_;
  std::vector<QPushButton*> buttons_;
  std::vector<CellEdit*> cells_;       // index 0 unused
  std::vector<QLabel*> rowLabels_;     // index 0 unused
  std::vector<QLabel*> columnLabels_;  // index 0 unused
  std::unique_ptr<CurrentPrinter> printer_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* notes_ = nullptr;
  QAction* fullScreen_ = nullptr;
  QAction* hintSteps_ = nullptr;
  QAction* closeHint_ = nullptr;  // Escape, while the hint panel shows
  QDockWidget* hintDock_ = nullptr;
  HintPanel* hintPanel_ = nullptr;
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
  // The fonts at 100 %.
  QFont buttonFont_;
  QFont levelFont_;
  QFont labelFont_;
  QFont cellFont_;
  FormScale scale_;
  // While a part comes or goes, the zoom the form keeps (0: none). The window's layout runs as
  // soon as a docked part shows or hides, before the window has taken its new size; the form
  // stays at this zoom through that and no passing size is kept as the zoom for the next start.
  double heldZoom_ = 0;
  double fontsFactor_ = 0;  // the scale the controls' fonts were last set for (0: none yet)
  // Where the person put the window's frame (its top-left corner), and where a change of size
  // last moved it to keep it on the screen: a window found anywhere else was moved since.
  QPoint personsCorner_;
  QPoint movedTo_{-100000, -100000};
  bool maximisedBeforeFullScreen_ = false;
  std::unique_ptr<GameKeeper> keeper_;
  QString pendingNotice_;  // told once the window shows
  QPointer<QMessageBox> notice_;
};

// Creates the main window and runs its start-up (it is not shown yet).
MainWindow* CreateMainWindow(Program& program, QtWindowSystem& windows);
// Shows the main window centred on the screen, in the look, size and state that were kept.
void ShowMainWindow(MainWindow* window);

// The size of the window's client area (menu bar included) for an outer window size, taking
// off the frame and caption bar of a classic fixed window.
QSize ClientSizeFor(int outerWidth, int outerHeight);

}  // namespace vadivu
