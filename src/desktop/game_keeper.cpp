// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/game_keeper.h"

#include <QGuiApplication>
#include <cstdio>
#include <utility>

#include "desktop/resume_file.h"
#include "forms/game_resume.h"

namespace vadivu {

GameKeeper::GameKeeper(GridForm& form, std::function<void(const QString&)> tell)
    : form_(form), tell_(std::move(tell)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kSaveDelayMs);
  connect(&timer_, &QTimer::timeout, this, &GameKeeper::SaveChange);
  // The session ends (log-out, shut-down) or the application quits by any path.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &GameKeeper::SaveQuietly);
  connect(qApp, &QCoreApplication::aboutToQuit, this, &GameKeeper::SaveQuietly);
}

void GameKeeper::ResumeFrom(const QString& path) {
  const ResumeOutcome outcome = ResumeGameFromFile(form_, path);
  path_ = outcome.saveAllowed ? path : QString();
  written_.clear();
  timer_.stop();
  if (!outcome.notice.isEmpty()) tell_(outcome.notice);
}

void GameKeeper::Changed() {
  if (path_.isEmpty()) return;
  // Taken now, when the step has ended: a later command that is still running when the timer
  // fires is not caught half done.
  pending_ = ResumeText(form_);
  timer_.start();
}

void GameKeeper::SaveChange() {
  const QString reason = Write(pending_);
  if (reason.isEmpty() || failureTold_) return;
  failureTold_ = true;
  tell_("Cannot keep the game for the next start in " + path_ + ": " + reason);
}

QString GameKeeper::SaveNow() {
  timer_.stop();
  if (path_.isEmpty()) return {};
  return Write(ResumeText(form_));
}

void GameKeeper::SaveQuietly() {
  const QString reason = SaveNow();
  if (!reason.isEmpty()) {
    std::fprintf(stderr, "vadivu: cannot keep the game in %s: %s\n", qPrintable(path_),
                 qPrintable(reason));
  }
}

QString GameKeeper::Write(const std::string& text) {
  if (path_.isEmpty() || text == written_) return {};
  const QString reason = SaveResumeText(text, path_);
  if (reason.isEmpty()) written_ = text;
  return reason;
}

}  // namespace vadivu
