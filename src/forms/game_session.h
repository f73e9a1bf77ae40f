// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game around the grid: when a game begins and ends, its clock, the help it took, whether
// it is solved, the entries marked as mistakes and the line the window shows about it. It
// follows the form after every step instead of being told by each command, so a puzzle handed
// out, loaded, pasted, opened or typed in, an undo and a resumed game are all seen the same way:
// - a new set of givens (the puzzle as handed out) begins a game at the level of the level
//   label, and gives up the one before it;
// - on a grid without givens, the first entry begins a typed game ("Other");
// - a grid with no value left (Clear, a new grid size) ends the game unsolved;
// - an open game whose grid is complete and right is solved: the clock stops and the game is
//   recorded once;
// - a puzzle that Undo or Redo brings back (its givens began a game in this run already) is
//   the same game again: it is never counted as played twice.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "forms/game_clock.h"
#include "forms/game_level.h"
#include "forms/game_outcome.h"
#include "forms/game_record.h"
#include "forms/statistics.h"

namespace vadivu {

class Board;

// What a step changed, for the window to show and keep.
struct SessionNews {
  bool began = false;              // a new game began (the clock started)
  bool solved = false;             // the game was solved just now
  bool statisticsChanged = false;  // the statistics should be saved
};

// The game's part of the resume file.
struct SessionPicture {
  std::int64_t seconds = 0;
  bool stopped = false;  // the clock stopped (the game was solved)
  bool open = false;     // the game still counts (played, not yet solved or given up)
  int slot = kOtherLevel;
  HelpUsed help;
  std::string line;  // the solved line shown
};

class GameSession {
 public:
  explicit GameSession(MonotonicNow now = SteadyNow);

  // Follows the grid after a step, an undo or redo (throughHistory), or a restore.
  SessionNews Follow(const Board& board, bool throughHistory = false);
  // Help about to be taken: the Hint and Solve commands.
  void NoteHint();
  void NoteSolveCommand();

  // "Check for mistakes": marks every entry that differs from the only solution and returns the
  // line that says how many (or why there is nothing to check against).
  std::string CheckMistakes(const Board& board);
  // The cells marked as mistakes now. A mark goes when its entry changes; with "Show mistakes
  // as I type" every wrong entry is marked after each step (and none when it is switched off).
  const std::vector<int>& Marked() const { return marked_; }
  void SetShowMistakesAsTyped(bool on, const Board& board);
  bool ShowMistakesAsTyped() const { return showAsTyped_; }
  // The line about the game: the solved line; once the entries were checked, while they show as
  // typed or while any is marked, the count of the marks shown ("2 mistakes"); else the check's
  // word on a grid without one solution, or "".
  std::string Line() const;

  GameClock& Clock() { return clock_; }
  const GameClock& Clock() const { return clock_; }
  const GameRecord& Record() const { return record_; }
  Statistics& Stats() { return statistics_; }
  const Statistics& Stats() const { return statistics_; }

  SessionPicture Picture() const;
  // The game resumed from the last run on the board as it now stands; nothing is counted again.
  void Restore(const Board& board, const SessionPicture& picture);

 private:
  // Re-marks the mistakes after a step: every wrong entry when they show as typed, otherwise
  // only those still marked and still wrong; and every symbol that clashes in place.
  void RefreshMarks(const Board& board);

  GameClock clock_;
  GameRecord record_;
  Statistics statistics_;
  // A new puzzle: its givens, and its only solution counted once for every later check.
  void SetOriginal(const std::string& original);

  std::string original_;         // the givens of the game's puzzle, "" for a typed one or none
  std::set<std::string> begun_;  // the givens of every game begun in this run
  std::string solution_;         // the only solution of original_; "" when it has none or several
  bool solvePending_ = false;
  bool showAsTyped_ = false;
  bool checked_ = false;  // the entries of this game were checked: the line counts the marks
  std::vector<int> wrongMarked_;  // the wrong entries marked (checked, or as typed)
  std::vector<int> marked_;       // those and the symbols that clash in place
  std::string line_;
};

// The puzzle as handed out: the given cells' symbols, "0" elsewhere; "" when no cell is given.
std::string GivensText(const Board& board);
// The statistics' slot of the game's level: the level's own, or "Other".
int LevelSlotOf(const GameLevel& level);

}  // namespace vadivu
