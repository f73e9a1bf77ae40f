// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the game and the options in the resume file while the program runs, so that no way of
// ending it loses more than the last moments: a second or two after every change (one write
// for a burst of changes), when the main window closes, when the program is asked to end by a
// signal or by the session, and when the application quits.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

namespace vadivu {

class GridForm;

class GameKeeper : public QObject {
  Q_OBJECT
 public:
  // How long after a change the game is written; further changes in that time wait with it.
  static constexpr int kSaveDelayMs = 1500;

  // tell shows a message to the person without blocking (a failed save, said once a run).
  GameKeeper(GridForm& form, std::function<void(const QString&)> tell);

  // Restores the game from the file and keeps it there from now on. A damaged file is kept
  // aside and told about (see ResumeGameFromFile).
  void ResumeFrom(const QString& path);
  const QString& Path() const { return path_; }

  // The game changed (a step ended, Undo, Redo): it is written after the delay.
  void Changed();
  // Writes the game now, unless the file already holds it. Returns "" or the reason.
  QString SaveNow();
  // Writes the game now; a failure goes to standard error (nobody may be left to see a box).
  void SaveQuietly();

 private:
  void SaveChange();
  QString Write(const std::string& text);

  GridForm& form_;
  std::function<void(const QString&)> tell_;
  QString path_;         // empty: nothing is kept
  std::string pending_;  // the game as the last change left it
  std::string written_;  // what the file holds now, as far as this run knows
  QTimer timer_;
  bool failureTold_ = false;
};

}  // namespace vadivu
