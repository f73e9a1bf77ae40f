// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A book level holding one good puzzle among damaged values, as a book edited by hand or by an
// older program may hold: every hand-out from it must be the good puzzle.
#include <string>
#include <vector>

#include "support/sample_puzzles.h"

namespace vadivu::test {

// The stored form of a 9 x 9 puzzle string: symbol i as letter H + i - 1, "0" as "x".
inline std::string StoredForm(std::string puzzle) {
  for (char& ch : puzzle)
    ch = ch == '0' ? 'x' : static_cast<char>('H' + (ch - '1'));
  return puzzle;
}

struct StoredEntry {
  std::string key;
  std::string value;
  std::string damage;  // how the notice names the fault, "" for the good puzzle
};

// Section [3Hard]: two values with more than one solution, the good puzzle (kEasyPuzzle), one
// without a solution and one that is no puzzle at all.
inline std::vector<StoredEntry> MixedHardLevel() {
  std::string moreOpen = kTwoSolutions;
  moreOpen[0] = '0';  // one given fewer: still more than one solution
  return {{"1", StoredForm(kTwoSolutions), "has more than one solution"},
          {"2", StoredForm(kEasyPuzzle), ""},
          {"3", StoredForm(moreOpen), "has more than one solution"},
          {"4", StoredForm(kNoSolution), "has no solution"},
          {"5", "HIJ", "is not a valid puzzle"}};
}

inline std::string BookText(const std::string& section, const std::vector<StoredEntry>& entries) {
  std::string text = "[" + section + "]\r\n";
  for (const StoredEntry& entry : entries)
    text += entry.key + "=" + entry.value + "\r\n";
  return text;
}

// The notice for a damaged value, whole.
inline std::string DamagedNotice(const std::string& book, const std::string& section,
                                 const StoredEntry& entry) {
  return "The puzzle stored under key \"" + entry.key + "\" in section [" + section + "] of " +
         book + " " + entry.damage + " and was skipped.";
}

}  // namespace vadivu::test
