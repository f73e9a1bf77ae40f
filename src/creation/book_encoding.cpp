// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/book_encoding.h"

#include <string>

namespace vadivu {

std::string BookSection(const SolverState& s, Level level) {
  return std::to_string(s.Geo().boxSide) + LevelName(level);
}

std::string& EncodePuzzle(const SolverState& s, std::string& puzzle) {
  for (char& ch : puzzle) {
    if (ch == '0') {
      ch = 'x';
      continue;
    }
    const int index = s.Geo().SymbolIndexOf(ch);
    // Index 0 gives 'H' and index 15 gives 'W'. A character that is no symbol of the grid has a
    // negative index and stays as it is.
    if (index >= 0) ch = static_cast<char>('H' + index);
  }
  return puzzle;
}

bool IsEncodedPuzzle(const SolverState& s, std::string_view value) {
  if (value.size() != static_cast<std::size_t>(s.Geo().cellCount)) return false;
  for (char ch : value) {
    // The upper bound is exclusive: a unitSize of 9 admits 'H' to 'P', 16 admits 'H' to 'W'.
    if (ch != 'x' && (ch < 'H' || ch >= 'H' + s.Geo().unitSize)) return false;
  }
  return true;
}

}  // namespace vadivu
