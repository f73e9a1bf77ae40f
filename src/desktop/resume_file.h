// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game and the options are kept between runs: a small text file in the user's
// config folder (on Linux ~/.config/vadivu/game.txt).
#include <QString>

namespace vadivu {

class GridForm;

QString DefaultResumeFile();

// What came of resuming at start.
struct ResumeOutcome {
  // For the person, once: a kept file could not be read back whole. "" when all went well.
  QString notice;
  // False when a damaged file could not be moved aside: it stays where it is and this run's
  // game must not replace it.
  bool saveAllowed = true;
};

// Restores the game and the options from the file; a missing file leaves the fresh start as it
// is. A file that cannot be read back whole (no regular file, too large, damaged) is never
// lost: it is moved aside as game.txt.damaged (or .damaged.2, ...), what of it reads safely is
// used, and the notice says where it went. A named pipe there is never waited on.
ResumeOutcome ResumeGameFromFile(GridForm& form, const QString& path);

// Writes the text to the file, replacing it whole or not at all. Returns "" on success,
// otherwise the reason.
QString SaveResumeText(const std::string& text, const QString& path);

}  // namespace vadivu
