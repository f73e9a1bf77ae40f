// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's command line, read with Qt's parser: an optional puzzle file to open,
// -h/--help and --version. Qt takes its own options (-platform, -style, ...) before the
// program sees the rest.
#include <QStringList>

#include "forms/command_line.h"

namespace vadivu {

// Reads the arguments after the program's name. --help (-h) and --version win over anything
// else; "--" ends the options; one file at most.
ProgramCommandLine ParseProgramCommandLine(const QStringList& args);

}  // namespace vadivu
