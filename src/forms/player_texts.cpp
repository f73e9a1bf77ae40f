// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/player_texts.h"

#include "core/escape.h"
#include "forms/game_clock.h"

namespace vadivu {

// Builds the messages that have varying parts, each from its arguments alone, with no state kept
// between calls. The functions return the finished text and leave showing it to the caller. Lines
// inside the window messages are parted by CR LF, those of the command-line help by LF alone. File
// names in the puzzle-file messages pass through EscapeControlBytes first.
std::string CellPlaceName(int row, int column) {
  return "row " + std::to_string(row) + " column " + std::to_string(column);
}

std::string DigitNotPossibleText(const std::string& digit) {
  return "the digit " + digit +
         " is not possible here.\r\nIt must already have been used in this row,column or 3x3 "
         "block";
}

std::string PutNumberInPlaceText(const std::string& sentence) {
  return sentence + "\r\nPut number in place ?";
}

std::string CouldNotSolveText(bool useGuessing) {
  // The first part has to be a std::string: two plain literals cannot be joined with +. With
  // guessing already on, advising it would be pointless, so the text names the possible causes
  // instead.
  return std::string("Could not solve this puzzle\r\n") +
         (useGuessing ? "This one is extremely difficult, is impossible or has multiple solutions"
                      : "Push 'reset grid' and try it again with option 'use geussing'");
}

std::string PuzzleListText(std::size_t count) {
  return "The file holds " + std::to_string(count) + " puzzles:";
}

std::string CannotReadPuzzleFileText(const std::string& path, const std::string& reason) {
  // Only the path is escaped, so a line break in a file name cannot split the message; the reason
  // is appended as it comes.
  return "Cannot read the puzzle file " + EscapeControlBytes(path) + ": " + reason;
}

std::string CannotSavePuzzleFileText(const std::string& path, const std::string& reason) {
  return "Cannot save the puzzle file " + EscapeControlBytes(path) + ": " + reason;
}

std::string MistakeCountText(std::size_t count) {
  // Zero and one have wordings of their own; from 2 on the plural fits, as in "2 mistakes".
  if (count == 0) return "No mistakes so far";
  if (count == 1) return "1 mistake";
  return std::to_string(count) + " mistakes";
}

std::string SolvedText(std::int64_t seconds, std::string_view levelName, bool withHelp) {
  std::string text = withHelp ? "Solved with help in " : "Solved in ";
  text += ElapsedText(seconds);
  // The dash belongs to the level name and is added only with it, so a game without a level ends
  // at the time.
  if (!levelName.empty()) {
    text += " \u2014 ";
    text += levelName;
  }
  return text;
}

std::string StatisticsUnusableText(const std::string& path, const std::string& reason,
                                   const std::string& aside, const std::string& asideReason) {
  std::string text = "The statistics file " + path + " could not be used (" + reason + ").\r\n";
  // An empty `aside` is the sign that the file could not be renamed; only then is asideReason
  // used. The first sentence, with the reason the file was unusable, is the same in both cases.
  if (aside.empty()) {
    text += "It could not be set aside either (" + asideReason +
            "), so it is left as it is and the statistics of this session will not be kept.";
  } else {
    text += "It was set aside as " + aside + " and the statistics start afresh.";
  }
  return text;
}

std::string StatisticsNotSavedText(const std::string& path, const std::string& reason) {
  return "The statistics could not be saved in " + path + " (" + reason + ").";
}

std::string ResumeOptionNotValidText(std::string_view option) {
  // The view is copied into a string because + does not join a string and a string_view.
  return "the option " + std::string(option) + " is not valid";
}

std::string ProgramHelpText() {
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
