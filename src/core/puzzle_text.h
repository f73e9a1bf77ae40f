#pragma once
// Reading a puzzle from text in the forms people exchange: one line of 81 or 256 characters
// with "0", "." or "*" for an empty cell, or 9 (16) lines of cells with or without separators
// such as "|", "-", "+" and spaces. Used by paste, Load and vadivu-cli alike.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vadivu {

// The puzzle string ("0" for an empty cell) of the one puzzle in `text`, or nothing when the
// text holds no puzzle of either grid size. `cellCount` 81 or 256 asks for that size only;
// 0 accepts both.
std::optional<std::string> ParsePuzzleText(std::string_view text, int cellCount = 0);

// The puzzles of a collection (".sdm": one puzzle a line); lines that hold no puzzle are
// skipped.
std::vector<std::string> ParsePuzzleCollection(std::string_view text, int cellCount = 0);

}  // namespace vadivu
