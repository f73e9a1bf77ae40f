// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmPrint, "Print puzzles": which levels, how many puzzles, how many to a page, level names
// on or off, random order; collects the puzzles from the book and prints them.
#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <string>

#include "creation/creator_state.h"
#include "forms/print_window_logic.h"
#include "forms/program.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QWindow;

namespace vadivu {

class CurrentPrinter;

class PrintWindow : public QDialog {
  Q_OBJECT
 public:
  // `puzzleFor` supplies the puzzles of a level, `print` prints program.print.
  PrintWindow(QWidget* owner, Program& program, CurrentPrinter& printer, PuzzleForLevel puzzleFor,
              std::function<void()> print);

  // The window became the program's active window: refresh the captions and combo boxes
  // from the settings; the random box goes unticked and disabled; level ticks stay.
  void Activate();

  // The digits of the ticked level boxes, in increasing order.
  const std::string& SelectedLevels() const { return selectedLevels_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnLevelClicked();
  void OnPrint();
  void OnFocusWindowChanged(QWindow* now);

  Program& program_;
  CurrentPrinter& printer_;
  std::array<QCheckBox*, kLevelCount> levelBoxes_{};
  QCheckBox* randomBox_ = nullptr;
  QCheckBox* showNamesBox_ = nullptr;
  QComboBox* countCombo_ = nullptr;
  QComboBox* perPageCombo_ = nullptr;
  std::string selectedLevels_;
  PuzzleForLevel puzzleSource_;
  std::function<void()> printAction_;
  QPointer<QWindow> previousFocus_;
  bool shownOnce_ = false;
};

// Opens the print window modeless, centred on its owner, with puzzles from the book printed
// on the current printer; it deletes itself when it closes. While one is open, it is brought
// forward instead.
PrintWindow* ShowPrintWindow(QWidget* owner, Program& program, CurrentPrinter& printer);

}  // namespace vadivu
