// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print job: how many puzzles, how many to a page, whether level labels are printed,
// the level digit of each entry and the puzzles themselves.
#include <string>
#include <vector>

namespace vadivu {

struct PrintSettings {
  int printCount = 0;
  int puzzlesPerPage = 0;
  int showLevelNames = 0;                    // 1: print the level label under each grid
  std::string printLevels;                   // one digit 0..6 per entry
  std::vector<std::string> printPuzzleList;  // entries 1..PrintCount at indices 0..PrintCount-1
};

// Defaults at start and after every change of grid size.
void InitPrintSettings(PrintSettings& p);

}  // namespace vadivu
