// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/statistics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "creation/temp_folder.h"
#include "support/test_files.h"

namespace vadivu {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Checks the play statistics from the counting rules up to the file on disk. Games recorded per
// grid size and level slot build up a record, which is then written as JSON, parsed back, turned
// into window cells, saved and loaded. The file tests each work in a temporary folder of their
// own. They hold loading to one rule: a file that can't be used is moved to a free name or,
// failing that, left alone with saving switched off.
constexpr int kEasy = 0;
// Slots count from the easiest level up, so 4 is "Hard" in the order Easy, Mild, Moderate,
// Difficult, Hard, Harder, Hardest; the slot for other labels follows them.
constexpr int kHard = 4;

// Labels match exactly, case included: "easy" and the empty label both fall into the catch-all
// slot instead of being refused.
TEST(Statistics, LevelSlotsFollowTheLevelLabel) {
  EXPECT_EQ(LevelSlot("Easy"), 0);
  EXPECT_EQ(LevelSlot("Hardest"), 6);
  EXPECT_EQ(LevelSlot(""), kOtherLevel);
  EXPECT_EQ(LevelSlot("easy"), kOtherLevel);
  EXPECT_EQ(LevelSlotName(3), "Difficult");
  EXPECT_EQ(LevelSlotName(kOtherLevel), "Other");
}

// The record's values stand in the order played, solved, help, best seconds, total seconds,
// streak. Two games of 300 and 252 seconds therefore give a best of 252 and a total of 552.
TEST(Statistics, PlayedSolvedHelpTimesAndStreak) {
  Statistics s;
  s.RecordStarted(9, kEasy);
  s.RecordSolved(9, kEasy, 300, false);
  s.RecordStarted(9, kEasy);
  s.RecordSolved(9, kEasy, 252, false);
  EXPECT_EQ(s.Record(9, kEasy), (LevelRecord{2, 2, 0, 252, 552, 2}));
  // A slower game keeps the best time; the streak grows.
  s.RecordStarted(9, kEasy);
  // 400 seconds adds to the total, 552 + 400 = 952, while the best stays at 252.
  s.RecordSolved(9, kEasy, 400, false);
  EXPECT_EQ(s.Record(9, kEasy), (LevelRecord{3, 3, 0, 252, 952, 3}));
  // Solved with help: counted and timed, never a best time, and the streak starts again.
  s.RecordStarted(9, kEasy);
  // The helped 10 seconds would beat 252, so this shows that help keeps a time out of the best but
  // not out of the total, which becomes 962.
  s.RecordSolved(9, kEasy, 10, true);
  EXPECT_EQ(s.Record(9, kEasy), (LevelRecord{4, 4, 1, 252, 962, 0}));
  s.RecordStarted(9, kEasy);
  s.RecordSolved(9, kEasy, 500, false);
  EXPECT_EQ(s.Record(9, kEasy).streak, 1);
  // Given up: played, not solved, the streak broken.
  s.RecordStarted(9, kEasy);
  // Giving up adds no time: the total 1462 is 962 plus the 500 seconds of the game solved just
  // before.
  s.RecordGivenUp(9, kEasy);
  EXPECT_EQ(s.Record(9, kEasy), (LevelRecord{6, 5, 1, 252, 1462, 0}));
  // Every other size and level stays untouched.
  EXPECT_EQ(s.Record(16, kEasy), LevelRecord{});
  EXPECT_EQ(s.Record(9, kHard), LevelRecord{});
  EXPECT_EQ(s.Record(9, kOtherLevel), LevelRecord{});
}

// A best of 0 means that there is none yet, so it must not be compared as a time: 900 would
// otherwise lose to 0. The games are recorded as solved without being started, which leaves played
// at 0, since only a start counts there.
TEST(Statistics, FirstSolveWithoutHelpSetsTheBestAfterHelpedOnes) {
  Statistics s;
  s.RecordSolved(16, kOtherLevel, 100, true);
  EXPECT_EQ(s.Record(16, kOtherLevel).bestSeconds, 0);
  s.RecordSolved(16, kOtherLevel, 900, false);  // slower than the helped game, still the best
  EXPECT_EQ(s.Record(16, kOtherLevel), (LevelRecord{0, 2, 1, 900, 1000, 1}));
}

// Records exist for sizes 9 and 16 and for slots 0 to kOtherLevel. Recording anything else is
// dropped without effect, and reading it gives an empty record.
TEST(Statistics, OutsideSizesAndSlotsAreIgnored) {
  Statistics s;
  s.RecordStarted(4, kEasy);
  s.RecordStarted(9, -1);
  s.RecordStarted(9, kOtherLevel + 1);
  s.RecordSolved(25, kEasy, 5, false);
  EXPECT_EQ(s, Statistics{});
  EXPECT_EQ(s.Record(4, kEasy), LevelRecord{});
}

TEST(Statistics, ResetClearsEverything) {
  Statistics s;
  s.RecordStarted(9, kHard);
  s.RecordSolved(16, kEasy, 5, false);
  s.Reset();
  EXPECT_EQ(s, Statistics{});
}

// The whole text is compared, so the order of sizes, levels and fields, the indentation and the
// final newline are all fixed. Levels never played are written too, with zeros.
TEST(Statistics, JsonHoldsEverySizeAndLevelInOrder) {
  Statistics s;
  s.RecordStarted(9, kEasy);
  s.RecordStarted(9, kEasy);
  s.RecordStarted(9, kEasy);
  s.RecordSolved(9, kEasy, 548, true);
  s.RecordSolved(9, kEasy, 252, false);
  s.RecordStarted(16, kOtherLevel);
  // Builds one level's entry from its ready field lines; the last level of a size goes without the
  // comma, as JSON demands.
  auto record = [](const char* name, const char* values, bool last) {
    return std::string("    \"") + name + "\": {\n" + values + "    }" + (last ? "\n" : ",\n");
  };
  const std::string zero =
      "      \"played\": 0,\n      \"solved\": 0,\n      \"help\": 0,\n"
      "      \"best_seconds\": 0,\n      \"total_seconds\": 0,\n      \"streak\": 0\n";
  // The helped game of 548 seconds and the unhelped one of 252 make a total of 800, but only the
  // second sets the best and the streak.
  const std::string easy =
      "      \"played\": 3,\n      \"solved\": 2,\n      \"help\": 1,\n"
      "      \"best_seconds\": 252,\n      \"total_seconds\": 800,\n      \"streak\": 1\n";
  const std::string otherPlayed =
      "      \"played\": 1,\n      \"solved\": 0,\n      \"help\": 0,\n"
      "      \"best_seconds\": 0,\n      \"total_seconds\": 0,\n      \"streak\": 0\n";
  std::string expected = "{\n  \"9x9\": {\n";
  expected += record("Easy", easy.c_str(), false);
  for (const char* level : {"Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"})
    expected += record(level, zero.c_str(), false);
  expected += record("Other", zero.c_str(), true);
  expected += "  },\n  \"16x16\": {\n";
  for (const char* level : {"Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"})
    expected += record(level, zero.c_str(), false);
  expected += record("Other", otherPlayed.c_str(), true);
  expected += "  }\n}\n";
  EXPECT_EQ(StatisticsJson(s), expected);

  // Reading the text back must give an equal object, so nothing is lost between writing and
  // parsing.
  Statistics back;
  std::string reason;
  ASSERT_TRUE(ParseStatistics(expected, back, reason)) << reason;
  EXPECT_EQ(back, s);
}

TEST(Statistics, ParseIsLenientAboutMissingPartsAndStrictAboutValues) {
  struct Case {
    const char* text;
    bool ok;
    std::string reason;
  };
  // Unknown sizes, levels and fields are skipped whatever their type, as "25x25": 7 shows. A known
  // field must hold a whole, non-negative number in range: 1e3 is refused although it equals 1000,
  // and so is 18446744073709551615. A stray byte after a complete object spoils the whole text.
  const std::vector<Case> cases = {
      {"{}", true, ""},
      {R"({"9x9": {"Hard": {"played": 4}}, "25x25": 7, "note": "mine"})", true, ""},
      {R"({"9x9": {"Hard": {"played": 4, "comment": "x"}, "Expert": {}}})", true, ""},
      {"", false, "it is not valid JSON"},
      {"{\"9x9\": {", false, "it is not valid JSON"},
      {"[1, 2]", false, "it does not hold a JSON object"},
      {R"({"9x9": []})", false, "\"9x9\" is not an object"},
      {R"({"16x16": {"Other": 3}})", false, "\"16x16/Other\" is not an object"},
      {R"({"9x9": {"Easy": {"played": -1}}})", false, "\"9x9/Easy/played\" is not a count"},
      {R"({"9x9": {"Easy": {"solved": 2.5}}})", false, "\"9x9/Easy/solved\" is not a count"},
      {R"({"9x9": {"Easy": {"streak": "3"}}})", false, "\"9x9/Easy/streak\" is not a count"},
      {R"({"9x9": {"Mild": {"help": null}}})", false, "\"9x9/Mild/help\" is not a count"},
      {R"({"9x9": {"Easy": {"total_seconds": 18446744073709551615}}})", false,
       "\"9x9/Easy/total_seconds\" is not a count"},
      {R"({"9x9": {"Easy": {"best_seconds": 1e3}}})", false,
       "\"9x9/Easy/best_seconds\" is not a count"},
      {"{\"9x9\": {\"Easy\": {\"played\": 1}}}\xff", false, "it is not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Statistics s;
    // Starts from a record that isn't empty, so that a failed parse which cleared the object would
    // show up as a change.
    s.RecordStarted(9, kEasy);
    const Statistics before = s;
    std::string reason;
    EXPECT_EQ(ParseStatistics(c.text, s, reason), c.ok);
    EXPECT_EQ(reason, c.reason);
    if (!c.ok) {
      EXPECT_EQ(s, before);  // a failed read changes nothing
    }
  }
  // Fields the text leaves out read as 0.
  Statistics s;
  std::string reason;
  ASSERT_TRUE(ParseStatistics(R"({"9x9": {"Hard": {"played": 4}}, "note": 1})", s, reason));
  EXPECT_EQ(s.Record(9, kHard), (LevelRecord{4, 0, 0, 0, 0, 0}));
}

// The cells are played, solved, help, best, average and streak. The average divides the total by
// the games solved, not played: 800 / 2 = 400 seconds, shown as 6:40, and 302 / 3 = 100.67 rounds
// to 101, shown as 1:41. Without a solved game it is a dash, and hours appear only when needed.
TEST(Statistics, WindowCells) {
  const std::string none = "\u2013";
  struct Case {
    LevelRecord record;
    std::array<std::string, 6> cells;
  };
  const std::vector<Case> cases = {
      {{}, {"0", "0", "0", none, none, "0"}},
      {{3, 2, 1, 252, 800, 1}, {"3", "2", "1", "4:12", "6:40", "1"}},
      // Only helped games: a time, but no best.
      {{2, 1, 1, 0, 61, 0}, {"2", "1", "1", none, "1:01", "0"}},
      // The average rounds to the nearest second.
      {{3, 3, 0, 100, 302, 3}, {"3", "3", "0", "1:40", "1:41", "3"}},
      {{1, 1, 0, 3723, 3723, 1}, {"1", "1", "0", "1:02:03", "1:02:03", "1"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatisticsCells(c.record), c.cells);
}

TEST(StatisticsFile, BesideTheBook) {
  EXPECT_EQ(StatisticsPathBesideBook("/home/ann/.local/share/vadivu/Vadivubook.sbk"),
            fs::path("/home/ann/.local/share/vadivu/statistics.json"));
  EXPECT_EQ(DefaultStatisticsPath().filename(), "statistics.json");
}

TEST(StatisticsFile, SavedAndReadBackAcrossARestart) {
  TempFolder folder;
  const fs::path path = folder.Path() / "data" / "vadivu" / "statistics.json";
  Statistics s;
  s.RecordStarted(16, 2);
  s.RecordSolved(16, 2, 1234, false);
  ASSERT_EQ(SaveStatistics(path, s), "");  // the folders are made
  EXPECT_EQ(ReadFile(path.string()), StatisticsJson(s));
  const LoadedStatistics loaded = LoadStatistics(path);
  EXPECT_EQ(loaded.message, "");
  EXPECT_TRUE(loaded.canSave);
  EXPECT_EQ(loaded.statistics, s);
  // Only the file itself is there: no temporary left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

// A folder at the target path makes the save fail, for root as well. Only the start of the message
// is compared, because the reason in brackets comes from the system.
TEST(StatisticsFile, AFailedSaveSaysWhy) {
  TempFolder folder;
  const fs::path path = folder.Path() / "statistics.json";
  fs::create_directory(path);
  const std::string message = SaveStatistics(path, Statistics{});
  EXPECT_EQ(message.rfind("The statistics could not be saved in " + path.string() + " (", 0), 0u)
      << message;
  EXPECT_TRUE(fs::is_directory(path));
}

// A damaged, absent or unreadable file: never a crash, never lost.
TEST(StatisticsFile, DamagedFilesAreSetAsideNeverOverwritten) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;  // makes what lies at the path
    std::string reason;                         // "" when the file is fine or absent
  };
  const std::string good = R"({"9x9": {"Easy": {"played": 2}}})";
  // "Too large" is valid JSON after 2 MiB of spaces, so size alone rules it out. The binary text
  // needs its explicit length because it begins with a zero byte. The pipe has no writer, so a
  // plain blocking open for reading would hang; its type has to be found out first.
  const std::vector<Case> cases = {
      {"absent", [](const fs::path&) {}, ""},
      {"good", [&](const fs::path& p) { WriteFile(p.string(), good); }, ""},
      {"empty", [](const fs::path& p) { WriteFile(p.string(), ""); }, "it is not valid JSON"},
      {"cut short", [&](const fs::path& p) { WriteFile(p.string(), good.substr(0, 20)); },
       "it is not valid JSON"},
      {"binary", [](const fs::path& p) { WriteFile(p.string(), std::string("\0\x01\xfe", 3)); },
       "it is not valid JSON"},
      {"wrong shape", [](const fs::path& p) { WriteFile(p.string(), R"({"9x9": 5})"); },
       "\"9x9\" is not an object"},
      {"too large",
       [](const fs::path& p) { WriteFile(p.string(), std::string(2 << 20, ' ') + "{}"); },
       "it is far too large"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "it is not a regular file"},
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "it is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path path = folder.Path() / "statistics.json";
    c.make(path);
    // Only a regular file is read here, since reading the pipe would block the test itself.
    const std::string before = fs::is_regular_file(path) ? ReadFile(path.string()) : "";
    // One earlier damaged file is already set aside: it stays as it was.
    WriteFile((folder.Path() / "statistics.json.damaged").string(), "old");

    const LoadedStatistics loaded = LoadStatistics(path);
    // Saving stays allowed even after damage, because moving the file aside has freed its path.
    EXPECT_TRUE(loaded.canSave);
    if (c.reason.empty()) {
      EXPECT_EQ(loaded.message, "");
      EXPECT_EQ(loaded.statistics.Record(9, kEasy).played, std::string(c.name) == "good" ? 2 : 0);
      continue;
    }
    // The plain ".damaged" name is taken, so the next one tried ends in ".2".
    const fs::path aside = folder.Path() / "statistics.json.damaged.2";
    EXPECT_EQ(loaded.message, "The statistics file " + path.string() + " could not be used (" +
                                  c.reason + ").\r\nIt was set aside as " + aside.string() +
                                  " and the statistics start afresh.");
    EXPECT_EQ(loaded.statistics, Statistics{});
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_EQ(ReadFile((folder.Path() / "statistics.json.damaged").string()), "old");
    // The folder and the pipe are moved aside as they are and have no content to compare.
    if (fs::is_regular_file(aside)) {
      EXPECT_EQ(ReadFile(aside.string()), before);
    }
    // The next save writes a fresh file and leaves the damaged ones alone.
    EXPECT_EQ(SaveStatistics(path, loaded.statistics), "");
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
  }
}

// SaveStatistics receives only a path and the statistics, so canSave is how a caller learns that a
// save would replace the player's file.
TEST(StatisticsFile, AFileThatCannotBeSetAsideIsNeverSavedOver) {
  TempFolder folder;
  const fs::path path = folder.Path() / "statistics.json";
  WriteFile(path.string(), "not statistics");
  // Every name the file could be set aside under is taken.
  WriteFile((folder.Path() / "statistics.json.damaged").string(), "");
  // With the plain name this takes 1000 names, ".damaged" and ".damaged.2" to ".damaged.1000",
  // after which loading gives up.
  for (int i = 2; i <= 1000; ++i)
    WriteFile((folder.Path() / ("statistics.json.damaged." + std::to_string(i))).string(), "");
  const LoadedStatistics loaded = LoadStatistics(path);
  EXPECT_FALSE(loaded.canSave);
  EXPECT_EQ(loaded.message,
            "The statistics file " + path.string() +
                " could not be used (it is not valid JSON).\r\nIt could not be set aside either "
                "(every name for the kept copy is taken), so it is left as it "
                "is and the statistics of this session will not be kept.");
  EXPECT_EQ(ReadFile(path.string()), "not statistics");
}

TEST(StatisticsFile, AnUnreadableFileIsSetAside) {
  // Root reads files whatever their permission bits, so the load would succeed and the test would
  // fail.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  TempFolder folder;
  const fs::path path = folder.Path() / "statistics.json";
  WriteFile(path.string(), "{}");
  // Takes away access to the file but not to its folder; moving a file needs rights on the folder,
  // so it can still be set aside.
  fs::permissions(path, fs::perms::none);
  const LoadedStatistics loaded = LoadStatistics(path);
  EXPECT_NE(loaded.message.find("could not be used (Permission denied)"), std::string::npos)
      << loaded.message;
  EXPECT_TRUE(fs::exists(folder.Path() / "statistics.json.damaged"));
}

}  // namespace
}  // namespace vadivu
