#pragma once
// Reading puzzle strings from the command line or standard input, with a one-line error for
// anything that is not a puzzle of either grid size.
#include <iosfwd>
#include <string>
#include <vector>

namespace vadivu::cli {

struct PuzzleInput {
  std::string label;   // "puzzle 2" or "line 5 of standard input"
  std::string puzzle;  // normalised: '.' replaced by '0'
  int gridSize = 0;    // 3 or 4 when valid
  std::string error;   // empty when valid
};

// Checks one puzzle string; '.' counts as an empty cell.
PuzzleInput CheckPuzzle(std::string label, std::string text);

// Each argument is a puzzle, except "-", which stands for one puzzle per non-blank line of
// `in`.
std::vector<PuzzleInput> ReadPuzzles(const std::vector<std::string>& args, std::istream& in);

// Prints "vadivu-cli: <label>: <error>" to standard error.
void ReportBadPuzzle(const PuzzleInput& p);

}  // namespace vadivu::cli
