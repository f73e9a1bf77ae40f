// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game and the options are kept between runs: a small text file in the user's
// config folder (on Linux ~/.config/vadivu/game.txt).
#include <QString>

namespace vadivu {

class GridForm;

QString DefaultResumeFile();

// Restores the game and the options from the file; a missing, unreadable or damaged file
// leaves the fresh start as it is.
void ResumeGameFromFile(GridForm& form, const QString& path);

// Writes the game and the options to the file, replacing it whole or not at all. Returns ""
// on success, otherwise the reason.
QString SaveGameToFile(GridForm& form, const QString& path);

}  // namespace vadivu
