// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven levels of Vadivu, from Easy (level 0) to Hardest (level 6): their number and names,
// and the ways the grading can run. The book's sections, the level menu, the level label and
// the printed labels all use these names.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vadivu {

enum class Level { Easy, Mild, Moderate, Difficult, Hard, Harder, Hardest };

inline constexpr int kLevelCount = 7;

inline constexpr std::array<std::string_view, kLevelCount> kLevelNames = {
    "Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"};

// The number of a level, 0 (Easy) to 6 (Hardest): its place in the book, the menu and the CLI.
constexpr int LevelNumber(Level level) {
  return static_cast<int>(level);
}
// The level of a number 0 to 6.
constexpr Level LevelOfNumber(int number) {
  return static_cast<Level>(number);
}
static_assert(LevelNumber(Level::Hardest) + 1 == kLevelCount);
// Every level, easiest first, for loops over the levels.
inline constexpr std::array<Level, kLevelCount> kLevels = {
    Level::Easy, Level::Mild,   Level::Moderate, Level::Difficult,
    Level::Hard, Level::Harder, Level::Hardest};
// The level's place in an array of kLevelCount entries.
constexpr std::size_t LevelIndex(Level level) {
  return static_cast<std::size_t>(level);
}

// "Easy" ... "Hardest".
inline std::string LevelName(Level level) {
  return std::string(kLevelNames[static_cast<std::size_t>(level)]);
}
// The name of level number 0 to 6.
inline std::string LevelName(int number) {
  return LevelName(LevelOfNumber(number));
}

// How a puzzle is graded (vadivu-cli grade --mode 0|1|2).
enum class GradingMode {
  Checking = 0,  // ten trials with the checking window
  OneTrial = 1,  // one trial
  TenTrials = 2  // ten trials, no window
};
// The mode of a number: 0 and 1 as such, any other ten trials without a window.
constexpr GradingMode GradingModeOf(int number) {
  return number == 0   ? GradingMode::Checking
         : number == 1 ? GradingMode::OneTrial
                       : GradingMode::TenTrials;
}

}  // namespace vadivu
