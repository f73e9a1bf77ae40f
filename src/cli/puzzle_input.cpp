#include "cli/puzzle_input.h"

#include <iostream>

#include "solver/candidate_set.h"

namespace vadivu::cli {

PuzzleInput CheckPuzzle(std::string label, std::string text) {
  PuzzleInput p;
  p.label = std::move(label);
  if (text.size() != 81 && text.size() != 256) {
    p.error = "length " + std::to_string(text.size()) +
              ", a puzzle has 81 (9 x 9) or 256 (16 x 16) characters";
    return p;
  }
  const int gridSize = text.size() == 81 ? 3 : 4;
  const int unitSize = gridSize * gridSize;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char& ch = text[i];
    if (ch == '.') ch = '0';
    if (ch != '0' && SymbolIndex(ch, unitSize) < 0) {
      const bool printable =
          static_cast<unsigned char>(ch) >= 32 && static_cast<unsigned char>(ch) < 127;
      p.error = "character " +
                (printable ? "'" + std::string(1, ch) + "'"
                           : "code " + std::to_string(static_cast<unsigned char>(ch))) +
                " at position " + std::to_string(i + 1) + " is not a symbol of the " +
                (gridSize == 3 ? "9 x 9 grid (1-9, 0 or . for empty)"
                               : "16 x 16 grid (1-9, A-G, 0 or . for empty)");
      return p;
    }
  }
  p.puzzle = std::move(text);
  p.gridSize = gridSize;
  return p;
}

std::vector<PuzzleInput> ReadPuzzles(const std::vector<std::string>& args, std::istream& in) {
  std::vector<PuzzleInput> out;
  int argNumber = 0;
  for (const std::string& arg : args) {
    ++argNumber;
    if (arg != "-") {
      out.push_back(CheckPuzzle("puzzle " + std::to_string(argNumber), arg));
      continue;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
      ++lineNumber;
      while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
      std::size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos) continue;  // blank lines separate nothing
      out.push_back(CheckPuzzle("line " + std::to_string(lineNumber) + " of standard input",
                                line.substr(start)));
    }
  }
  return out;
}

void ReportBadPuzzle(const PuzzleInput& p) {
  std::cerr << "vadivu-cli: " << p.label << ": " << p.error << '\n';
}

}  // namespace vadivu::cli
