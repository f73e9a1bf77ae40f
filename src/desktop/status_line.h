// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line at the bottom of the main window: the word about the game ("Solved in 4:32 — Easy",
// "2 mistakes", "Paused"), the notes-mode indicator and the elapsed time (which an option
// hides). It only shows what it is given.
#include <QWidget>

class QLabel;

namespace vadivu {

class StatusLine : public QWidget {
  Q_OBJECT
 public:
  explicit StatusLine(QWidget* parent = nullptr);

  void SetMessage(const QString& text);
  void SetNotesMode(bool on);
  void SetTime(const QString& text);
  void SetTimeShown(bool shown);

  QLabel* Message() const { return message_; }
  QLabel* NotesIndicator() const { return notes_; }
  QLabel* Time() const { return time_; }

 private:
  QLabel* message_;
  QLabel* notes_;
  QLabel* time_;
};

// The notes-mode indicator's text.
inline constexpr char kNotesModeText[] = "Notes mode";

}  // namespace vadivu
