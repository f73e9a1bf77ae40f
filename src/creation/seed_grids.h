// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in solved grids that the generator thins out: ten for each grid size, as puzzle
// strings without empty cells.
#include <array>
#include <string_view>

namespace vadivu {

inline constexpr int kSeedGridCount = 10;

extern const std::array<std::string_view, kSeedGridCount> kSeedGrids9;
extern const std::array<std::string_view, kSeedGridCount> kSeedGrids16;

// The table of the grid size (3: 9 x 9, otherwise 16 x 16).
const std::array<std::string_view, kSeedGridCount>& SeedGrids(int boxSide);

}  // namespace vadivu
