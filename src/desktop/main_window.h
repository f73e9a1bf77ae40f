// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window frmSOLVER: the form with the command buttons, the level label, the grid of
// cells with the labels of missing symbols (GridView), the game around it (GameBar), and the
// File, Edit and View menus. The window can grow (WindowZoom): the whole form is drawn at one
// scale, every control and font computed from its 100 % place, so text stays sharp at any size.
// The window composes these parts and opens the other windows.
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <memory>

#include "desktop/window_zoom.h"
#include "forms/form_scale.h"
#include "forms/grid_form.h"

class QAction;
class QDockWidget;

namespace vadivu {

class CurrentPrinter;
class GameBar;
class GameKeeper;
class GridView;
class HintPanel;
class QtWindowSystem;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(Program& program, QtWindowSystem& windows);
  ~MainWindow() override;

  GridForm& Form() { return form_; }
  Program& program() { return program_; }
  QtWindowSystem& Windows() { return windows_; }
  // The window's size and zoom.
  WindowZoom& Zoom() { return *zoom_; }
  // The printer that print jobs go to for the rest of the run, chosen on first use.
  CurrentPrinter& Printer();

  // Keeps the statistics in the file at path from now on (see GameBar::UseStatisticsFile).
  void UseStatisticsFile(const QString& path);
  // Commands that open other windows; each is one small function in main_window_hooks.cpp
  // for the owner of that window to fill in.
  void LoadPuzzle();       // "Load": the open dialog, then the puzzle file
  void SaveAsFile();       // "Save as File"
  void ShowOptions();      // "Options"
  void ShowPrintWindow();  // "Print more puzzles"
  void PrintPrintList();   // "This Puzzle": the print list to the current printer
  void ShowHelp();         // File / "Help"
  void ShowAbout();        // File / "About"
  // Edit / "Explain this puzzle": the solution path window for the puzzle as handed out (the
  // grid as it stands when no original is known).
  void ExplainPuzzle();
  void CopyGrid();   // Edit / "Copy": the grid as one line on the clipboard
  void PasteGrid();  // Edit / "Paste": a puzzle from the clipboard

  // Restores the game and options saved in the file at path (a missing file is a fresh start)
  // and keeps them there from now on: after every change and when the program ends.
  void ResumeFrom(const QString& path);
  // Ends the program as closing the window does, for a request from outside (a signal): the
  // game is kept without any box that could wait for an answer.
  void EndFromOutside();
  // Comes to the front of the desktop (a second start asked for it); not yet shown, it shows
  // when the splash goes.
  void BringForward();

  // A message that must not stand in the way: a window beside the main window ("Notice") that
  // closes with OK. Shown once the main window is.
  void ShowNotice(const QString& text);

  // The scale the form is drawn at now, and the form's size at 100 % (below the menu bar).
  double Scale() const { return zoom_->Scale(); }
  PixelSize FormSize() const;
  // The height of the status line under the form (0 while it is hidden) for the form at a
  // factor: it grows with the zoom within bounds, and the window's size counts it.
  int StatusHeightAt(double factor) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Closes every other window and ends the event loop.
  void EndProgram();

  void BuildMenus();
  void BuildEditMenu();
  void BuildViewMenu();
  void BuildHintPanel();
  void ShowHintPanel(bool show);
  // The height the hint panel takes below the form, 0 while it is hidden.
  int PanelHeight() const;
  int MenuHeight() const;
  void ConnectButtons();
  void ConnectButton(MainButton button, void (*command)(GridForm&));
  void ConnectButton(MainButton button, void (MainWindow::*command)());
  // After a step, Undo or Redo: the game, the keeper, the hint panel and the Edit menu follow.
  void PlayStateChanged();
  // Places and sizes every control of the form at the scale that fits the area.
  void LayOutForm();

  Program& program_;
  QtWindowSystem& windows_;
  GridForm form_;
  QWidget* area_;
  std::unique_ptr<WindowZoom> zoom_;
  std::unique_ptr<GridView> grid_;
  std::unique_ptr<GameKeeper> keeper_;
  std::unique_ptr<GameBar> game_;
  std::unique_ptr<CurrentPrinter> printer_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* notes_ = nullptr;
  QAction* fullScreen_ = nullptr;
  QAction* hintSteps_ = nullptr;
  QAction* closeHint_ = nullptr;  // Escape, while the hint panel shows
  QDockWidget* hintDock_ = nullptr;
  HintPanel* hintPanel_ = nullptr;
  QString pendingNotice_;  // told once the window shows
  QPointer<QMessageBox> notice_;
};

// Creates the main window and runs its start-up (it is not shown yet).
MainWindow* CreateMainWindow(Program& program, QtWindowSystem& windows);
// Shows the main window centred on the screen, in the look, size and state that were kept.
void ShowMainWindow(MainWindow* window);

}  // namespace vadivu
