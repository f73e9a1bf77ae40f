// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status window: the step log of the last solve in a fixed-pitch text box, so the grid
// pictures of the log line up. What the person types there goes nowhere.
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace vadivu {

class StatusWindow : public QWidget {
  Q_OBJECT
 public:
  explicit StatusWindow(QWidget* owner);
  // Replaces the whole text of txtStatus.
  void SetStatusText(const QString& text);
  QPlainTextEdit* TextBox() const { return textBox_; }

 protected:
  // The window is sizeable: the text box takes the room, "Close" stays centred below it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPlainTextEdit* textBox_;
  QPushButton* closeButton_;
};

}  // namespace vadivu
