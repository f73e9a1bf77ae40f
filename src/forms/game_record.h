// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game being played, as the statistics see it: its grid size and level slot, the help used
// so far, and whether it is still open. It turns the window's events into the statistics'
// records, so each game is counted once: played when it begins, solved (with or without help)
// when it ends right, given up when another game begins or the grid is cleared before that.
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/game_outcome.h"

namespace vadivu {

class Statistics;

class GameRecord {
 public:
  // A game begins (a puzzle handed out, loaded, pasted, opened): an open game before it is
  // given up. levelName is the level the puzzle was handed out at, "" (or any other name) for
  // "Other".
  void Begin(Statistics& statistics, int unitSize, std::string_view levelName);
  // The game resumed from the last run, as it was saved: nothing is counted again.
  void Restore(int unitSize, int slot, HelpUsed help, bool open);
  // Help taken during the game.
  void NoteHint() { ++help_.hints; }
  void NoteSolveCommand() { help_.solveCommand = true; }
  // The grid is solved: records the game once and returns the window's line ("Solved in 4:32
  // — Easy"); "" when no game is open (it was already counted, or none began).
  std::string Finish(Statistics& statistics, std::int64_t seconds);
  // The game ends unsolved (the grid cleared, or its size switched): a streak breaks.
  void GiveUp(Statistics& statistics);

  bool Open() const { return open_; }
  int UnitSize() const { return unitSize_; }
  int Slot() const { return slot_; }
  const HelpUsed& Help() const { return help_; }

 private:
  bool open_ = false;
  int unitSize_ = 9;
  int slot_ = 0;
  HelpUsed help_;
};

}  // namespace vadivu
