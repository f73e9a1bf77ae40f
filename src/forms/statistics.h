// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's record per grid size and level: games played, solved, solved with help, the best
// and the total time, and the current streak. Kept in statistics.json in the program's data
// folder, beside the user's puzzle book:
//   {"9x9": {"Easy": {"played": 3, "solved": 2, "help": 1, "best_seconds": 252,
//                     "total_seconds": 800, "streak": 1}, ..., "Other": {...}}, "16x16": {...}}
// "Other" holds the puzzles that were not handed out at a level (typed, loaded, pasted).
//
// The rules:
// - played: every game started (handed out, loaded, pasted, opened, or typed and then played).
// - solved: every game finished right, with or without help; help: those of them finished with
//   help (the Solve command, or more hints than allowed).
// - total_seconds: the time of every solved game, so the average time is total / solved.
// - best_seconds: the fastest game solved without help; meaningful only when solved > help
//   (0 before that).
// - streak: games solved without help in a row. A game solved with help, or given up (another
//   puzzle started, or the grid cleared, before it was solved), sets it back to 0. A game left
//   unfinished when the program ends is resumed at the next start, so it breaks nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/levels.h"
#include "forms/player_texts.h"

namespace vadivu {

struct LevelRecord {
  std::int64_t played = 0;
  std::int64_t solved = 0;
  std::int64_t help = 0;
  std::int64_t bestSeconds = 0;
  std::int64_t totalSeconds = 0;
  std::int64_t streak = 0;
  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

// The level slots: the seven levels of levels.h, then "Other".
inline constexpr int kOtherLevel = kLevelCount;
inline constexpr int kLevelSlots = kLevelCount + 1;

// The slot of a level name as the level label shows it ("Easy" .. "Hardest"); anything else,
// the empty name included, is "Other".
int LevelSlot(std::string_view levelName);
// "Easy" .. "Hardest", "Other".
std::string_view LevelSlotName(int slot);

class Statistics {
 public:
  // unitSize is 9 or 16; slot 0..6 a level, kOtherLevel the rest. Other sizes and slots are
  // ignored by the recording functions and read as an empty record.
  const LevelRecord& Record(int unitSize, int slot) const;

  void RecordStarted(int unitSize, int slot);
  void RecordSolved(int unitSize, int slot, std::int64_t seconds, bool withHelp);
  void RecordGivenUp(int unitSize, int slot);
  // Everything back to 0.
  void Reset();

  friend bool operator==(const Statistics&, const Statistics&) = default;
  friend bool ParseStatistics(std::string_view text, Statistics& statistics, std::string& reason);

 private:
  LevelRecord* Find(int unitSize, int slot);
  // [0] 9 x 9, [1] 16 x 16.
  std::array<std::array<LevelRecord, kLevelSlots>, 2> records_{};
};

// The file's text, every size and slot in order, two-space indented, with a final line break.
std::string StatisticsJson(const Statistics& statistics);

// Reads the file's text. Returns false, with the reason, when the text is not statistics: not
// JSON, not of the shape above, or a count that is negative, not a whole number or
// unreasonably large. A size, level or count that is missing reads as 0; unknown keys are
// ignored.
bool ParseStatistics(std::string_view text, Statistics& statistics, std::string& reason);

// What the Statistics window shows of a record, in its columns: played, solved, solved with
// help, best time, average time (of all solved games, to the nearest second), current streak.
// Times read as the status line shows them; a time not known yet reads "–".
std::array<std::string, 6> StatisticsCells(const LevelRecord& record);

inline constexpr char kStatisticsFileName[] = "statistics.json";

// The statistics file beside the book at bookPath.
std::filesystem::path StatisticsPathBesideBook(const std::filesystem::path& bookPath);
// The statistics file of this program and this user (where the book lives; nothing is made).
std::filesystem::path DefaultStatisticsPath();

struct LoadedStatistics {
  Statistics statistics;
  // "" when all went well (the file read, or there was none yet); otherwise what the person
  // should be told.
  std::string message;
  // False when the file is damaged and could not be set aside: saving would destroy it, so the
  // statistics of this run are kept in memory only.
  bool canSave = true;
};

// Reads the statistics file. An absent file gives empty statistics. A file that cannot be read
// or is damaged is set aside (renamed to statistics.json.damaged, or .damaged.2, .3, ... when
// that name is taken; never overwritten) and the statistics start afresh, with a message.
LoadedStatistics LoadStatistics(const std::filesystem::path& path);

// Writes the statistics file whole or not at all, making its folder when needed. Returns "" on
// success, else the message for the person.
std::string SaveStatistics(const std::filesystem::path& path, const Statistics& statistics);

}  // namespace vadivu
