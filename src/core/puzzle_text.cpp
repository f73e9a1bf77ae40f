#include "core/puzzle_text.h"

#include <cctype>

namespace vadivu {
namespace {

bool IsSeparator(char c) {
  return c == '|' || c == '-' || c == '+' || c == ' ' || c == '\t' || c == '\r';
}

bool IsEmptyMark(char c) { return c == '0' || c == '.' || c == '*'; }

// A cell character of either grid size; lower-case letters count as their capitals.
bool IsCellChar(char c) {
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return IsEmptyMark(c) || (u >= '1' && u <= '9') || (u >= 'A' && u <= 'G');
}

// The cells of one line, or nothing when the line holds anything but cells and separators
// (a title, a comment, a header such as "[Puzzle]").
std::optional<std::string> LineCells(std::string_view line) {
  std::string cells;
  for (char c : line) {
    if (IsSeparator(c)) continue;
    if (!IsCellChar(c)) return std::nullopt;
    cells += IsEmptyMark(c) ? '0' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return cells;
}

bool FitsGrid(const std::string& cells, int cellCount) {
  if (cellCount != 0 && static_cast<int>(cells.size()) != cellCount) return false;
  if (cells.size() == 81) {
    for (char c : cells)
      if (c > '9') return false;  // letters belong to the 16 x 16 grid only
    return true;
  }
  return cells.size() == 256;
}

}  // namespace

std::optional<std::string> ParsePuzzleText(std::string_view text, int cellCount) {
  std::string cells;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (auto line = LineCells(text.substr(start, end - start))) cells += *line;
    if (cells.size() > 256) return std::nullopt;
    start = end + 1;
  }
  if (!FitsGrid(cells, cellCount)) return std::nullopt;
  return cells;
}

std::vector<std::string> ParsePuzzleCollection(std::string_view text, int cellCount) {
  std::vector<std::string> puzzles;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (auto puzzle = ParsePuzzleText(text.substr(start, end - start), cellCount))
      puzzles.push_back(std::move(*puzzle));
    start = end + 1;
  }
  return puzzles;
}

}  // namespace vadivu
