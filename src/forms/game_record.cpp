// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_record.h"

#include "forms/statistics.h"

namespace vadivu {

// Carries one game from Begin or Restore to a single end: Finish and GiveUp both act on an open
// game and close it, so a second call records nothing. Begin gives up the game before it while the
// old size and slot still stand, then clears the help.
void GameRecord::Begin(Statistics& statistics, int unitSize, std::string_view levelName) {
  GiveUp(statistics);
  unitSize_ = unitSize;
  slot_ = LevelSlot(levelName);
  help_ = {};
  open_ = true;
  statistics.RecordStarted(unitSize_, slot_);
}

void GameRecord::Restore(int unitSize, int slot, HelpUsed help, bool open) {
  unitSize_ = unitSize;
  // A slot out of range becomes Other.
  slot_ = slot >= 0 && slot < kLevelSlots ? slot : kOtherLevel;
  help_ = help;
  open_ = open;
}

std::string GameRecord::Finish(Statistics& statistics, std::int64_t seconds) {
  if (!open_) return "";
  open_ = false;
  const bool withHelp = help_.WithHelp();
  statistics.RecordSolved(unitSize_, slot_, seconds, withHelp);
  return SolvedText(seconds, slot_ == kOtherLevel ? std::string_view() : LevelSlotName(slot_),
                    withHelp);
}

void GameRecord::GiveUp(Statistics& statistics) {
  if (!open_) return;
  open_ = false;
  statistics.RecordGivenUp(unitSize_, slot_);
}

}  // namespace vadivu
