// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/puzzle_text.h"

namespace vadivu {
namespace {

// The most cells a text may hold: one 16 x 16 puzzle.
constexpr std::size_t kMaxCells = 256;

bool IsSeparator(char c) {
  return c == '|' || c == '-' || c == '+' || c == ' ' || c == '\t';
}

bool IsEmptyMark(char c) {
  return c == '0' || c == '.' || c == '*';
}

// A cell of either grid size. Lower-case letters are not cells: a word in a title or comment
// would otherwise be taken for a row.
bool IsCellChar(char c) {
  return IsEmptyMark(c) || (c >= '1' && c <= '9') || (c >= 'A' && c <= 'G');
}

// The cells of one line ("0" for an empty cell), or nothing when the line holds anything but
// cells and separators before its first comma.
std::optional<std::string> LineCells(std::string_view line) {
  line = line.substr(0, line.find(','));
  std::string cells;
  for (char c : line) {
    if (IsSeparator(c)) continue;
    if (!IsCellChar(c) || cells.size() == kMaxCells) return std::nullopt;
    cells += IsEmptyMark(c) ? '0' : c;
  }
  return cells;
}

// Calls f(line) for every line of text; a line ends at LF, CR LF or CR alone.
template <typename F>
void ForEachLine(std::string_view text, F f) {
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    f(text.substr(0, end));
    if (end == std::string_view::npos) break;
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
}

bool FitsGrid(const std::string& cells, int cellCount) {
  if (cellCount != 0 && cells.size() != static_cast<std::size_t>(cellCount)) return false;
  if (cells.size() == 81) return cells.find_first_of("ABCDEFG") == std::string::npos;
  return cells.size() == 256;
}

}  // namespace

std::optional<std::string> ParsePuzzleText(std::string_view text, int cellCount) {
  // Either one line holds every cell, or every line that holds cells holds one row of them.
  std::string cells;
  std::size_t rows = 0;
  std::size_t rowLength = 0;
  bool sameRows = true;
  bool tooLong = false;
  ForEachLine(text, [&](std::string_view line) {
    const std::optional<std::string> lineCells = LineCells(line);
    if (!lineCells || lineCells->empty() || tooLong) return;
    if (rows == 0) rowLength = lineCells->size();
    sameRows = sameRows && lineCells->size() == rowLength;
    ++rows;
    tooLong = cells.size() + lineCells->size() > kMaxCells;
    if (!tooLong) cells += *lineCells;
  });
  if (tooLong) return std::nullopt;
  if (rows > 1 && !(sameRows && rows == rowLength && (rows == 9 || rows == 16)))
    return std::nullopt;
  if (!FitsGrid(cells, cellCount)) return std::nullopt;
  return cells;
}

std::vector<std::string> ParsePuzzleCollection(std::string_view text, int cellCount) {
  std::vector<std::string> puzzles;
  ForEachLine(text, [&](std::string_view line) {
    std::optional<std::string> cells = LineCells(line);
    if (cells && FitsGrid(*cells, cellCount)) puzzles.push_back(std::move(*cells));
  });
  return puzzles;
}

}  // namespace vadivu
