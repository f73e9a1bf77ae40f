// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/command_line.h"

namespace vadivu {

// Returns the help text as one string joined from adjacent literals; nothing is put between them,
// so each line carries its own newline and its own aligning spaces.
std::string ProgramHelpText() {
  // The options and paths are plain words tied to no constant, so a change to either must be
  // repeated here by hand. $XDG_DATA_HOME is printed literally, not expanded.
  return "Usage: vadivu [FILE]\n"
         "Vadivu: the 9 x 9 and 16 x 16 number-placement puzzle. Type a puzzle, load one or have\n"
         "one handed out at seven levels; ask for hints, let Vadivu solve it step by step, make\n"
         "new puzzles into the puzzle book and print them.\n"
         "\n"
         "  FILE        a puzzle file (.sud, one line of 81 characters) to open at start, as\n"
         "              File / Load does\n"
         "  -h, --help  show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Qt's own options (-platform, -style, ...) are accepted as well.\n"
         "The puzzle book is Vadivubook.sbk beside the program when one is there or the program\n"
         "runs from its build folder, otherwise in $XDG_DATA_HOME/vadivu (~/.local/share/vadivu),\n"
         "where the installed starter book is copied on first use. The command-line tool\n"
         "vadivu-cli solves, grades, makes and prints puzzles in batches.\n";
}

}  // namespace vadivu
