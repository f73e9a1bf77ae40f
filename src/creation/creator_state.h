// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// State of the creation module: where the puzzle book lives and the last puzzle handed out
// from the book.
#include <array>
#include <set>
#include <string>

#include "core/file_lock.h"
#include "core/levels.h"

namespace vadivu {

// A puzzle's place in the book: its level and key position 1..n (0 for a puzzle just made).
struct BookPlace {
  Level level = Level::Easy;
  int position = 0;
  friend bool operator==(const BookPlace&, const BookPlace&) = default;
};

struct CreatorState {
  std::string bookPath;
  BookPlace lastBookPick;
  // The damaged stored values the person has been told of in this run (section, key and value),
  // so each is reported once however often a pick passes over it.
  std::set<std::string> reportedDamage;
  // The making loop keeps puzzles with any number of solutions, and every stored puzzle counts
  // towards the book's quota (vadivu-cli --allow-multiple); otherwise only puzzles with exactly
  // one solution are kept and counted.
  bool allowMultipleSolutions = false;
  // Threads that make new puzzles; 0: one per core of the machine.
  int workers = 0;
  // How a change of the book waits while another process changes it, and who hears of it.
  LockWait bookLockWait;
};

}  // namespace vadivu
