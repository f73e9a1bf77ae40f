// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a puzzle from text in the forms people exchange: one line of 81 or 256 cells, or
// 9 lines of 9 cells (16 lines of 16), with "0", "." or "*" for an empty cell and with or
// without separators such as "|", "-", "+" and spaces between them. Lines that hold anything
// else (a title, a comment, a header such as "[Puzzle]") are skipped; so is whatever follows a
// comma on a line. Cells are "1" to "9", and on the 16 x 16 grid also "A" to "G" in capitals.
// Used by paste, Load and vadivu-cli alike.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vadivu {

// The puzzle string ("0" for an empty cell) of the one puzzle in `text`, or nothing when the
// text holds no puzzle of either grid size. `cellCount` 81 or 256 asks for that size only;
// 0 accepts both.
std::optional<std::string> ParsePuzzleText(std::string_view text, int cellCount = 0);

// The puzzles of a collection (".sdm": one puzzle a line, in any one-line form); lines that
// hold no puzzle are skipped.
std::vector<std::string> ParsePuzzleCollection(std::string_view text, int cellCount = 0);

}  // namespace vadivu
