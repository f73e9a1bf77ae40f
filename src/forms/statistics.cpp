// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/statistics.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/atomic_file.h"
#include "core/file_locations.h"
#include "core/keep_aside.h"
#include "forms/game_clock.h"
#include "forms/player_texts.h"

namespace vadivu {
namespace {

// Sizes of the file, as its keys name them, in the order of the records.
constexpr std::array<std::string_view, 2> kSizeNames = {"9x9", "16x16"};

// Larger counts are no statistics a person could have gathered: the file is damaged. The bound
// also keeps every sum far from overflowing.
constexpr std::int64_t kLargestCount = 1'000'000'000'000;
// A real file is a few kilobytes; a larger one is not read at all.
constexpr std::uintmax_t kLargestFile = 1 << 20;

// Any other size gives -1, which Find and Record must test before they use the result as an index
// into records_.
int SizeIndex(int unitSize) {
  return unitSize == 9 ? 0 : unitSize == 16 ? 1 : -1;
}

// Stops at kLargestCount instead of passing it: 999,999,999,999 plus 5 gives 1,000,000,000,000.
// Comparing against the limit minus the amount needs an amount from 0 to kLargestCount. A count
// held there is still one that ParseStatistics accepts, so a saved file can be read back.
void Add(std::int64_t& count, std::int64_t amount) {
  count = count > kLargestCount - amount ? kLargestCount : count + amount;
}

// The fields of a record with their names, in the file's order.
template <typename Record, typename Visit>
void ForEachField(Record& record, Visit visit) {
  // Writing and reading both take the keys from here. A renamed key would make files already
  // written read as 0 for that field, since a missing key is no error. Record is deduced as const
  // for writing and non-const for reading, where the visitor stores through the reference.
  visit("played", record.played);
  visit("solved", record.solved);
  visit("help", record.help);
  visit("best_seconds", record.bestSeconds);
  visit("total_seconds", record.totalSeconds);
  visit("streak", record.streak);
}

std::string Quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

}  // namespace

int LevelSlot(std::string_view levelName) {
  // The match is exact, capitals included: "easy" lands in kOtherLevel.
  for (int level = 0; level < kLevelCount; ++level)
    if (kLevelNames[static_cast<std::size_t>(level)] == levelName) return level;
  return kOtherLevel;
}

std::string_view LevelSlotName(int slot) {
  if (slot >= 0 && slot < kLevelCount) return kLevelNames[static_cast<std::size_t>(slot)];
  return kOtherLevelName;
}

// The pointer leads into records_, so the recording functions change the statistics in place;
// nullptr makes them do nothing.
LevelRecord* Statistics::Find(int unitSize, int slot) {
  const int size = SizeIndex(unitSize);
  if (size < 0 || slot < 0 || slot >= kLevelSlots) return nullptr;
  return &records_[static_cast<std::size_t>(size)][static_cast<std::size_t>(slot)];
}

const LevelRecord& Statistics::Record(int unitSize, int slot) const {
  // Static, because the function returns a reference and the empty record must outlive the call.
  static const LevelRecord kNone;
  const int size = SizeIndex(unitSize);
  if (size < 0 || slot < 0 || slot >= kLevelSlots) return kNone;
  return records_[static_cast<std::size_t>(size)][static_cast<std::size_t>(slot)];
}

void Statistics::RecordStarted(int unitSize, int slot) {
  if (LevelRecord* record = Find(unitSize, slot)) Add(record->played, 1);
}

void Statistics::RecordSolved(int unitSize, int slot, std::int64_t seconds, bool withHelp) {
  LevelRecord* record = Find(unitSize, slot);
  if (record == nullptr) return;
  // Both clamps come before the addition below, as Add relies on an amount within 0 to
  // kLargestCount.
  if (seconds < 0) seconds = 0;
  if (seconds > kLargestCount) seconds = kLargestCount;
  // Counted before the best time is decided, because that test includes this game: with 2 solved
  // and 2 with help before, an unaided game makes 3 - 2 == 1, and its time replaces the stored 0,
  // which no real time could beat.
  Add(record->solved, 1);
  Add(record->totalSeconds, seconds);
  if (withHelp) {
    // The time has already gone into the total, so a game with help counts towards the average but
    // leaves bestSeconds alone.
    Add(record->help, 1);
    record->streak = 0;
    return;
  }
  // The first game solved without help sets the best time, whatever it holds.
  if (record->solved - record->help == 1 || seconds < record->bestSeconds)
    record->bestSeconds = seconds;
  Add(record->streak, 1);
}

void Statistics::RecordGivenUp(int unitSize, int slot) {
  if (LevelRecord* record = Find(unitSize, slot)) record->streak = 0;
}

void Statistics::Reset() {
  records_ = {};
}

std::array<std::string, 6> StatisticsCells(const LevelRecord& record) {
  const std::string none = "\u2013";
  // Decided from the counts, not from bestSeconds, because 0 can also be a real best time.
  const bool hasBest = record.solved > record.help;
  // Adding half the divisor rounds to the nearest second: 800 seconds over 3 games gives (800 + 1)
  // / 3 = 267, where plain division would give 266. The test for solved games keeps the division
  // away from zero.
  const std::int64_t average =
      record.solved > 0 ? (record.totalSeconds + record.solved / 2) / record.solved : 0;
  return {std::to_string(record.played),
          std::to_string(record.solved),
          std::to_string(record.help),
          hasBest ? ElapsedText(record.bestSeconds) : none,
          record.solved > 0 ? ElapsedText(average) : none,
          std::to_string(record.streak)};
}

std::string StatisticsJson(const Statistics& statistics) {
  // ordered_json keeps the keys in the order they are inserted; the plain json type would sort
  // them by name.
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  for (std::size_t size = 0; size < kSizeNames.size(); ++size) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    for (int slot = 0; slot < kLevelSlots; ++slot) {
      nlohmann::ordered_json fields = nlohmann::ordered_json::object();
      // The sizes 9 and 16 must follow the order of kSizeNames, or records would be written under
      // the wrong key.
      ForEachField(statistics.Record(size == 0 ? 9 : 16, slot),
                   [&fields](const char* name, std::int64_t value) { fields[name] = value; });
      levels[std::string(LevelSlotName(slot))] = std::move(fields);
    }
    file[std::string(kSizeNames[size])] = std::move(levels);
  }
  return file.dump(2) + "\n";
}

bool ParseStatistics(std::string_view text, Statistics& statistics, std::string& reason) {
  reason.clear();
  // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  if (file.is_discarded()) {
    reason = kStatisticsNotJson;
    return false;
  }
  if (!file.is_object()) {
    reason = kStatisticsNotAnObject;
    return false;
  }
  // Everything is read into this copy first, so a failure halfway leaves the caller's statistics
  // untouched.
  Statistics read;
  for (std::size_t size = 0; size < kSizeNames.size(); ++size) {
    const auto levels = file.find(std::string(kSizeNames[size]));
    if (levels == file.end()) continue;
    if (!levels->is_object()) {
      reason = Quoted(kSizeNames[size]) + " is not an object";
      return false;
    }
    for (int slot = 0; slot < kLevelSlots; ++slot) {
      const std::string slotName(LevelSlotName(slot));
      const auto fields = levels->find(slotName);
      if (fields == levels->end()) continue;
      if (!fields->is_object()) {
        reason = Quoted(std::string(kSizeNames[size]) + "/" + slotName) + " is not an object";
        return false;
      }
      LevelRecord& record = read.records_[size][static_cast<std::size_t>(slot)];
      ForEachField(record, [&](const char* name, std::int64_t& value) {
        // ForEachField can't be stopped early, so after the first bad count the remaining visits
        // return at once and the first reason is kept.
        if (!reason.empty()) return;
        const auto field = fields->find(name);
        if (field == fields->end()) return;
        // A number written with a fraction, even 3.0, is held as floating point and fails both
        // tests.
        const bool whole = field->is_number_unsigned() ||
                           (field->is_number_integer() && field->get<std::int64_t>() >= 0);
        // Compared as unsigned: 18446744073709551615 converted to a signed value first would turn
        // into -1 and slip under the limit.
        if (!whole || field->get<std::uint64_t>() > static_cast<std::uint64_t>(kLargestCount)) {
          reason = Quoted(std::string(kSizeNames[size]) + "/" + slotName + "/" + name) +
                   " is not a count";
          return;
        }
        value = field->get<std::int64_t>();
      });
      if (!reason.empty()) return false;
    }
  }
  statistics = read;
  return true;
}

std::filesystem::path StatisticsPathBesideBook(const std::filesystem::path& bookPath) {
  // A bare file name has an empty parent, which leaves a path relative to the working directory.
  return bookPath.parent_path() / kStatisticsFileName;
}

std::filesystem::path DefaultStatisticsPath() {
  return StatisticsPathBesideBook(DefaultBookLocation());
}

namespace {

// Reads the whole file, or says why not: "" and true when there is no file.
bool ReadStatisticsFile(const std::filesystem::path& path, std::string& text, std::string& reason,
                        bool& absent) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Tested before the error code, which may be set for a missing file too, though that is a normal
  // first start.
  absent = status.type() == std::filesystem::file_type::not_found;
  if (absent) return true;
  if (error) {
    reason = error.message();
    return false;
  }
  // A link to a regular file passes, since status follows links; a folder or a pipe does not.
  if (status.type() != std::filesystem::file_type::regular) {
    reason = kStatisticsNotRegular;
    return false;
  }
  // A failure to get the size is let through here; the size is tested again after reading, which
  // also covers a file that grew in between.
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  if (!error && bytes > kLargestFile) {
    reason = kStatisticsTooLarge;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad() || text.size() > kLargestFile) {
    reason = kStatisticsCutShort;
    return false;
  }
  return true;
}

}  // namespace

LoadedStatistics LoadStatistics(const std::filesystem::path& path) {
  LoadedStatistics loaded;
  std::string text;
  std::string reason;
  bool absent = false;
  if (ReadStatisticsFile(path, text, reason, absent) &&
      (absent || ParseStatistics(text, loaded.statistics, reason)))
    return loaded;

  loaded.statistics = Statistics();
  std::string asideReason;
  // Every failure ends here, unreadable and oversized files as well as damaged ones.
  const std::string aside = KeepAside(path.string(), ".damaged", asideReason);
  loaded.message = StatisticsUnusableText(path.string(), reason, aside, asideReason);
  // SaveStatistics does not look at this flag, so the caller has to.
  if (aside.empty()) loaded.canSave = false;
  return loaded;
}

std::string SaveStatistics(const std::filesystem::path& path, const Statistics& statistics) {
  std::error_code error;
  // A folder that already exists is no error, and without a parent path the error code stays
  // clear.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) return StatisticsNotSavedText(path.string(), error.message());
  const std::string reason = WriteFileAtomically(path.string(), StatisticsJson(statistics));
  if (reason.empty()) return "";
  return StatisticsNotSavedText(path.string(), reason);
}

}  // namespace vadivu
