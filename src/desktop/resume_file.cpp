// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/resume_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <string>

#include "core/atomic_file.h"
#include "core/file_reading.h"
#include "core/keep_aside.h"
#include "forms/game_resume.h"

namespace vadivu {
namespace {

// A saved game is a few kilobytes (the step log of a 16 x 16 solve the most); anything far
// larger is not ours.
constexpr std::size_t kMaxResumeBytes = 8 * 1024 * 1024;

// What of the file could not be read, "" when all of it was restored.
std::string ReadInto(GridForm& form, const std::string& path) {
  std::string text;
  std::string reason;
  switch (ReadRegularFile(path, kMaxResumeBytes + 1, text, reason)) {
    case OpenResult::Missing:
      return "";
    case OpenResult::Failed:
      return reason;
    case OpenResult::Opened:
      break;
  }
  if (text.size() > kMaxResumeBytes) return "it is larger than 8 MB";
  return ResumeFromText(form, text).damage;
}

}  // namespace

QString DefaultResumeFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/vadivu/game.txt";
}

ResumeOutcome ResumeGameFromFile(GridForm& form, const QString& path) {
  const std::string file = path.toStdString();
  const std::string damage = ReadInto(form, file);
  if (damage.empty()) return {};
  ResumeOutcome outcome;
  std::string reason;
  const std::string kept = KeepAside(file, ".damaged", reason);
  if (kept.empty()) {
    outcome.saveAllowed = false;
    outcome.notice = QString::fromStdString(
        "The saved game could not be read; it was kept as " + file + " (" + damage +
        "). It could not be moved aside (" + reason + "), so this run's game will not be kept.");
  } else {
    outcome.notice = QString::fromStdString("The saved game could not be read; it was kept as " +
                                            kept + " (" + damage + ").");
  }
  return outcome;
}

QString SaveResumeText(const std::string& text, const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return "the folder cannot be made";
  return QString::fromStdString(WriteFileAtomically(path.toStdString(), text));
}

}  // namespace vadivu
