// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress windows: a caption bar without buttons, one or two lines of fixed text in
// "MS Sans Serif", centred on the owner. The five of the single-threaded jobs take no input and
// are modeless. The Making window, shown while puzzles are made on worker threads, counts them
// and has a Cancel button; it is modal, so nothing else changes the program meanwhile.
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "forms/window_system.h"

namespace vadivu {

class ProgressWindowWidget : public QWidget {
  Q_OBJECT
 public:
  ProgressWindowWidget(ProgressWindow kind, QWidget* owner);
  ProgressWindow Kind() const { return kind_; }
  // The Making window's Cancel button; null in the other windows.
  QPushButton* CancelButton() const { return cancelButton_; }
  // The Making window's count line: "<level>: <made> of <toMake> puzzles made".
  void SetCount(int level, int made, int toMake);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ProgressWindow kind_;
  bool closing_ = false;
  QLabel* countLabel_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  friend class QtWindowSystem;
};

}  // namespace vadivu
