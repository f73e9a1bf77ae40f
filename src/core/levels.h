// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven levels of Vadivu, from Easy (level 0) to Hardest (level 6): their number and names.
// The book's sections, the level menu, the level label and the printed labels all use these.
#include <array>
#include <string_view>

namespace vadivu {

inline constexpr int kLevelCount = 7;

inline constexpr std::array<std::string_view, kLevelCount> kLevelNames = {
    "Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"};

}  // namespace vadivu
