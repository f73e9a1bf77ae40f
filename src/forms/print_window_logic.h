// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print window does when "Print" is pressed, without the window: read the two combo
// boxes, share the puzzles out over the ticked levels, collect them in level order or in
// random order, and print them.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "forms/player_texts.h"
#include "forms/window_system.h"
#include "printing/print_settings.h"

namespace vadivu {

inline constexpr int kMaxPrintCount = 500;

// The leading decimal number of a text: blanks skipped, an optional sign, digits and a
// fraction. "" or a text without a number gives 0.
double LeadingNumber(std::string_view text);

// LeadingNumber at the nearest integer, halves to the even neighbour.
double RoundedComboNumber(std::string_view text);

// The digits 0..6 of the ticked level boxes, in increasing order.
std::string SelectedLevelDigits(const std::array<bool, kLevelCount>& ticked);

// How printCount puzzles are shared out over levelCount levels: every level but the first gets
// `share`, the first gets `first` (which can come out negative when the shares round up).
struct LevelShares {
  int share = 0;
  int first = 0;
};
LevelShares ComputeLevelShares(int printCount, int levelCount);

// A scrambled puzzle of the level, or "" when there is none.
using PuzzleForLevel = std::function<std::string(Level level)>;

// Fills PrintPuzzleList and PrintLevels with exactly PrintCount entries, the selected levels
// one after the other. When the first level's part comes out negative, the surplus of the
// later levels is cut from the end.
void CollectInLevelOrder(PrintSettings& p, std::string_view selectedLevels,
                         const PuzzleForLevel& puzzleFor);

// Fills PrintPuzzleList and PrintLevels with PrintCount entries of randomly chosen levels;
// each level still gets its share.
void CollectInRandomOrder(PrintSettings& p, std::string_view selectedLevels, RandomSource& random,
                          const PuzzleForLevel& puzzleFor);

// The state of the print window's controls when "Print" is pressed.
struct PrintRequest {
  std::array<bool, kLevelCount> levelTicked{};
  bool randomOrder = false;  // "Print in random order" enabled and ticked
  std::string countText;     // text of cmbPuzNum
  std::string perPageText;   // text of cmbPuzPage
};

// The "Print" button: stores the settings, collects and prints with the progress windows.
// Returns true when the puzzles were printed (the window then closes), false when the request
// was refused with a message (the window stays open).
bool PrintRequestedPuzzles(const PrintRequest& request, PrintSettings& p, WindowSystem& windows,
                           RandomSource& random, const PuzzleForLevel& puzzleFor,
                           const std::function<void()>& print);

}  // namespace vadivu
