// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/resume_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "forms/game_resume.h"

namespace vadivu {
namespace {

// A saved game is a few kilobytes (the step log of a 16 x 16 solve the most); anything far
// larger is not ours.
constexpr qint64 kMaxResumeBytes = 8 * 1024 * 1024;

}  // namespace

QString DefaultResumeFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/vadivu/game.txt";
}

void ResumeGameFromFile(GridForm& form, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray content = file.read(kMaxResumeBytes + 1);
  if (content.size() > kMaxResumeBytes) return;
  ResumeFromText(form, std::string_view(content.constData(), static_cast<size_t>(content.size())));
}

QString SaveGameToFile(GridForm& form, const QString& path) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return "the folder cannot be made";
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const std::string text = ResumeText(form);
  if (file.write(text.data(), static_cast<qint64>(text.size())) !=
      static_cast<qint64>(text.size())) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace vadivu
