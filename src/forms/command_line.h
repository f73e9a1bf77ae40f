// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop program's command line asks for (read in desktop/program_command_line.h),
// and the text --help prints.
#include <string>

#include "forms/player_texts.h"

namespace vadivu {

struct ProgramCommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::string file;   // the puzzle file to open at start, "" for none
  std::string error;  // for Error: what is wrong, one line
};

}  // namespace vadivu
