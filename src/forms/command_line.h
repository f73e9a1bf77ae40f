// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop program's command line: an optional puzzle file to open, --help and --version.
// Qt takes its own options (-platform, -style, ...) before this sees the rest.
#include <string>
#include <vector>

namespace vadivu {

struct ProgramCommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::string file;   // the puzzle file to open at start, "" for none
  std::string error;  // for Error: what is wrong, one line
};

// Reads the arguments after the program's name. --help (-h) and --version win over anything
// else; "--" ends the options; one file at most.
ProgramCommandLine ParseProgramCommandLine(const std::vector<std::string>& args);

// The text --help prints.
std::string ProgramHelpText();

}  // namespace vadivu
