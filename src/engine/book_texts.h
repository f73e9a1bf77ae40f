// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the book's routines give the person (besides the book's notices, see
// book_messages.h), in one place.
#include <string>

#include "core/levels.h"

namespace vadivu {

inline constexpr char kAlreadyInBook[] = "This puzzle is already in the book";

inline std::string SavedAsText(Level level) {
  return "Puzzle saved as " + LevelName(level);
}

inline std::string FillStoppedText(int saved) {
  return "Create book was stopped: " + std::to_string(saved) + " new puzzles saved";
}

// The grading's verdict, with the note on the number of solutions ("" for none) on a second
// line.
inline std::string ScaledAsText(int level, const std::string& solutionNote) {
  std::string text = "Puzzle scaled as level " + LevelName(level);
  if (!solutionNote.empty()) text += "\r\n" + solutionNote;
  return text;
}

}  // namespace vadivu
