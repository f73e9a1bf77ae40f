// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line at the bottom of the main window: the word about the game ("Solved in 4:32 — Easy",
// "2 mistakes", "Paused"), the notes-mode indicator and the elapsed time (which an option
// hides). It only shows what it is given. Its text grows with the form's zoom, and its height
// with it, within the bounds of StatusLineFactor (form_scale.h).
#include <QFont>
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
  // Draws the line for a form at this factor (1.0 = 100 %): its fonts and its height grow.
  void SetScale(double formFactor);
  // The line's height for a form at a factor.
  int HeightAt(double formFactor) const;
  // Its height at 100 %.
  int BaseHeight() const { return baseHeight_; }

  QLabel* Message() const { return message_; }
  QLabel* NotesIndicator() const { return notes_; }
  QLabel* Time() const { return time_; }

 private:
  QLabel* message_;
  QLabel* notes_;
  QLabel* time_;
  QFont baseFont_;  // the text's font at 100 %
  int baseHeight_;
  double factor_ = 0;  // the line's own factor now (0: not yet set)
};

// The notes-mode indicator's text.
inline constexpr char kNotesModeText[] = "Notes mode";

}  // namespace vadivu
