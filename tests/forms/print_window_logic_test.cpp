// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/print_window_logic.h"

#include <gtest/gtest.h>

#include <map>

#include "printing/print_layout.h"
#include "printing/recording_surface.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

// Hands out "puzzle <level>.<k>" so a test sees which level each entry came from and in what
// order the supply was asked.
struct FakeSupply {
  // Level numbers in the order the supply was asked, one entry for each puzzle handed out.
  std::vector<int> asked;
  // A level not seen before starts at 0 in the map and is counted up before use, so the first
  // puzzle of level 4 is "puzzle 4.1".
  std::map<int, int> handedOut;
  PuzzleForLevel Source() {
    // The returned function keeps a pointer to this object and records into it, so the FakeSupply
    // must outlive every use of it.
    return [this](Level chosen) {
      const int level = LevelNumber(chosen);
      asked.push_back(level);
      return "puzzle " + std::to_string(level) + "." + std::to_string(++handedOut[level]);
    };
  }
};

// Blanks are dropped, so "1 2" reads as 12, and reading stops at the first character that does not
// fit a number, so "25x" gives 25. Halves round to the even neighbour: 2.5 to 2, but 3.5 to 4.
// Text without a leading number gives 0. There is no upper limit here, as 99999 shows;
// PrintRequestedPuzzles refuses counts out of range.
TEST(PrintWindowLogic, ReadsTheLeadingNumberOfAComboText) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"", 0},      {"abc", 0},       {"12", 12}, {"  7", 7}, {"1 2", 12},
      {"25x", 25},  {"2.5", 2},       {"3.5", 4}, {"-4", -4}, {"0.49", 0},
      {"500", 500}, {"99999", 99999}, {"+3", 3},  {"4.", 4},  {"x5", 0}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(RoundedComboNumber(text), expected) << '"' << text << '"';
  }
}

TEST(PrintWindowLogic, SharesPuzzlesOverLevelsWithHalvesToEven) {
  struct Case {
    int count, levels, share, first;
  };
  // The share is count over levels, rounded with halves to even, and the first level takes what
  // remains after the others. For 5 over 2, 2.5 rounds to 2 and the first gets 5 - 2 = 3. For 3
  // over 2, 1.5 rounds to 2 and the first gets 1. For 5 over 7, the share is 1 and the first gets
  // 5 - 6 = -1.
  const std::vector<Case> cases = {{10, 2, 5, 5}, {5, 2, 2, 3}, {1, 2, 0, 1},      {3, 2, 2, 1},
                                   {5, 7, 1, -1}, {7, 1, 7, 7}, {500, 3, 167, 166}};
  for (const Case& c : cases) {
    const LevelShares s = ComputeLevelShares(c.count, c.levels);
    EXPECT_EQ(s.share, c.share) << c.count << " over " << c.levels;
    EXPECT_EQ(s.first, c.first) << c.count << " over " << c.levels;
  }
}

TEST(PrintWindowLogic, CollectsInLevelOrder) {
  struct Case {
    int count;
    std::string selected;
    std::string levels;  // PrintLevels afterwards
  };
  const std::vector<Case> cases = {{10, "04", "0000044444"}, {5, "04", "00044"},
                                   {1, "04", "0"},           {3, "04", "044"},
                                   {5, "0123456", "12345"},  // first -1: the surplus "6" is cut
                                   {4, "3", "3333"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " over " + c.selected);
    PrintSettings p;
    p.printCount = c.count;
    FakeSupply supply;
    CollectInLevelOrder(p, c.selected, supply.Source());
    EXPECT_EQ(p.printLevels, c.levels);
    ASSERT_EQ(p.printPuzzleList.size(), static_cast<std::size_t>(c.count));
    // In the case that is cut, the six levels after the first would make six entries, yet the
    // supply is asked only five times. No puzzle is used up for an entry that is dropped.
    EXPECT_EQ(supply.asked.size(), static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
      const std::string& entry = p.printPuzzleList[static_cast<std::size_t>(i)];
      // The first eight characters are "puzzle " and the level digit, so this ties each entry to
      // the digit at the same place in printLevels.
      EXPECT_EQ(entry.substr(0, 8), std::string("puzzle ") + c.levels[static_cast<std::size_t>(i)]);
    }
  }
}

TEST(PrintWindowLogic, RandomOrderKeepsEveryLevelsShare) {
  // The order depends on the draws but the shares must not: 10 over two levels is five each for
  // every seed.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    RandomSource random(seed);
    PrintSettings p;
    p.printCount = 10;
    FakeSupply supply;
    CollectInRandomOrder(p, "15", random, supply.Source());
    ASSERT_EQ(p.printLevels.size(), 10u);
    ASSERT_EQ(p.printPuzzleList.size(), 10u);
    EXPECT_EQ(std::count(p.printLevels.begin(), p.printLevels.end(), '1'), 5);
    EXPECT_EQ(std::count(p.printLevels.begin(), p.printLevels.end(), '5'), 5);
    for (std::size_t i = 0; i < 10; ++i) {
      // Index 7 is the level digit, right after "puzzle ".
      EXPECT_EQ(p.printPuzzleList[i][7], p.printLevels[i]);
    }
  }
}

TEST(PrintWindowLogic, RandomOrderFollowsTheDrawsAndTheRemainingCounts) {
  // 3 puzzles over levels 2 and 6: share 2, first 1. Draw e = nearbyint(r x 2 + 1): r below
  // 0.25 gives digit 1 (level 2), from 0.25 digit 2 (level 6).
  RandomSource random(7);
  // The same seed gives the same draws, so the test can work out the expected order itself. The
  // two stay in step only if CollectInRandomOrder takes exactly one draw for each puzzle.
  RandomSource replay(7);
  PrintSettings p;
  p.printCount = 3;
  CollectInRandomOrder(p, "26", random,
                       [](Level level) { return std::to_string(LevelNumber(level)); });
  // Puzzles still owed to each level. The first share of 1 belongs to level 2, the first one
  // selected, and the share of 2 to level 6.
  std::array<int, kLevelCount> remaining{};
  remaining[2] = 1;
  remaining[6] = 2;
  std::string expected;
  for (int d = 0; d < 3; ++d) {
    const double r = replay.Rnd();
    // At exactly 0.25 the sum is 1.5, which rounds to the even 2 and so means level 6. Above 0.75
    // it rounds to 3, past the two digits, and counts as level 6 here as well.
    int level = r < 0.25 ? 2 : 6;
    // A level that is used up passes the draw on to the next one, wrapping after 6. From level 2
    // the walk crosses 3, 4 and 5, which are owed nothing, to reach 6; from 6 it goes through 0
    // and 1 to 2. It ends because at least one puzzle is still owed at each of the three draws.
    while (remaining[static_cast<std::size_t>(level)] == 0)
      level = (level + 1) % 7;
    --remaining[static_cast<std::size_t>(level)];
    expected += static_cast<char>('0' + level);
  }
  EXPECT_EQ(p.printLevels, expected);
  EXPECT_EQ(p.printPuzzleList,
            (std::vector<std::string>{expected.substr(0, 1), expected.substr(1, 1),
                                      expected.substr(2, 1)}));
}

// Five over seven levels gives share 1 and first share -1, so the levels after the first are owed
// six in all. Only the length is checked: the list must stop at exactly five entries for every
// seed.
TEST(PrintWindowLogic, RandomOrderWithANegativeFirstShareStillFillsTheList) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    RandomSource random(seed);
    PrintSettings p;
    p.printCount = 5;
    CollectInRandomOrder(p, "0123456", random, [](Level) { return std::string("x"); });
    EXPECT_EQ(p.printLevels.size(), 5u);
    EXPECT_EQ(p.printPuzzleList.size(), 5u);
  }
}

TEST(PrintWindowLogic, PrintCollectsShowsProgressAndPrintsInLevelOrder) {
  ScriptedWindowSystem windows;
  RandomSource random(3);
  PrintSettings p;
  InitPrintSettings(p);
  // Puts a level label beside each grid, which the test reads back below to see the printed order.
  p.showLevelNames = 1;
  PrintRequest request;
  // The index is the level's number, the same digit that appears in printLevels.
  request.levelTicked[0] = true;  // Easy
  request.levelTicked[4] = true;  // Hard
  request.countText = "10";
  request.perPageText = "4";
  RecordingSurface surface;
  const std::string easy(81, '1'), hard(81, '2');
  bool printed = PrintRequestedPuzzles(
      request, p, windows, random, [&](Level level) { return level == Level::Easy ? easy : hard; },
      [&] { PrintPuzzles(surface, p, 3); });
  ASSERT_TRUE(printed);
  EXPECT_EQ(p.printCount, 10);
  EXPECT_EQ(p.puzzlesPerPage, 4);
  EXPECT_EQ(p.printLevels, "0000044444");
  // The collecting window is closed before the printing window shows, and a yield follows each
  // show and each close.
  EXPECT_EQ(windows.Trace(),
            (std::vector<std::string>{"show frmCollecting", "yield", "close frmCollecting", "yield",
                                      "show frmPrinting", "yield", "close frmPrinting", "yield"}));
  // Five "Easy" grids then five "Hard" ones, three sheets.
  ASSERT_EQ(surface.sheets.size(), 3u);
  // Gathered over all sheets in order: ten puzzles at four to a page fall as 4, 4 and 2.
  std::vector<std::string> labels;
  for (const auto& sheet : surface.sheets) {
    for (const auto& t : sheet.texts) {
      // rfind from position 0 matches only at the start of the text, and 8 is the length of "level
      // : ", so just the name is kept.
      if (t.text.rfind("level : ", 0) == 0) labels.push_back(t.text.substr(8));
    }
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Easy", "Easy", "Easy", "Easy", "Easy", "Hard",
                                              "Hard", "Hard", "Hard", "Hard"}));
}

TEST(PrintWindowLogic, ClosingTheProgramWhileCollectingPrintsNothing) {
  ScriptedWindowSystem windows;
  windows.stopAtYield = 1;  // the close arrives in the yield after frmCollecting shows
  RandomSource random(3);
  PrintSettings p;
  InitPrintSettings(p);
  PrintRequest request;
  request.levelTicked[2] = true;
  request.countText = "3";
  request.perPageText = "1";
  bool printed = false;
  // The stop does not skip the tidying up: frmCollecting is still closed, with its yield, but
  // frmPrinting never shows and the print callback is not run.
  EXPECT_FALSE(PrintRequestedPuzzles(
      request, p, windows, random, [](Level) { return std::string(81, '1'); },
      [&] { printed = true; }));
  EXPECT_FALSE(printed);
  EXPECT_EQ(windows.Trace(), (std::vector<std::string>{"show frmCollecting", "yield",
                                                       "close frmCollecting", "yield"}));
}

TEST(PrintWindowLogic, RefusesMissingLevelsAndBadCounts) {
  struct Case {
    std::string countText;
    bool anyLevel;
    std::string message;
    int printCountAfter;
  };
  // Counts are judged after rounding, so "0.4" is refused as 0, and an unreadable count is refused
  // the same way. After a bad count printCount stands at 1, whereas missing levels leave the valid
  // 6 in place.
  const std::vector<Case> cases = {
      {"6", false, kNoLevelsMessage, 6},  // the counts are stored before the level check
      {"0", true, kBadPrintCountMessage, 1},     {"", true, kBadPrintCountMessage, 1},
      {"501", true, kBadPrintCountMessage, 1},   {"-2", true, kBadPrintCountMessage, 1},
      {"40000", true, kBadPrintCountMessage, 1}, {"0.4", true, kBadPrintCountMessage, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE('"' + c.countText + '"');
    ScriptedWindowSystem windows;
    RandomSource random(1);
    PrintSettings p;
    InitPrintSettings(p);
    PrintRequest request;
    request.levelTicked[2] = c.anyLevel;
    request.countText = c.countText;
    request.perPageText = "2";
    FakeSupply supply;
    bool printCalled = false;
    EXPECT_FALSE(PrintRequestedPuzzles(request, p, windows, random, supply.Source(),
                                       [&] { printCalled = true; }));
    EXPECT_FALSE(printCalled);
    // The refusal comes before any collecting, so no puzzle is taken from the supply for a request
    // that will not print.
    EXPECT_TRUE(supply.asked.empty());
    // A refusal is a single message box and nothing else.
    ASSERT_EQ(windows.events.size(), 1u);
    EXPECT_EQ(windows.events[0].text, c.message);
    EXPECT_EQ(windows.events[0].buttons, Buttons::OK);
    EXPECT_EQ(windows.events[0].icon, Icon::None);
    EXPECT_EQ(windows.events[0].title, "");
    EXPECT_EQ(p.printCount, c.printCountAfter);
  }
}

TEST(PrintWindowLogic, RandomOrderOnlyWithSeveralLevels) {
  // A tick left in the disabled random box: one level, plain level order, no draws.
  ScriptedWindowSystem windows;
  // Two sources with the same seed. If printing took even one draw from the first, their next
  // numbers would no longer match in the last check.
  RandomSource random(5), untouched(5);
  PrintSettings p;
  InitPrintSettings(p);
  PrintRequest request;
  request.levelTicked[3] = true;
  request.randomOrder = true;
  request.countText = "3";
  request.perPageText = "1";
  ASSERT_TRUE(PrintRequestedPuzzles(
      request, p, windows, random, [](Level) { return std::string(); }, [] {}));
  EXPECT_EQ(p.printLevels, "333");
  EXPECT_EQ(random.Rnd(), untouched.Rnd());
}

}  // namespace
}  // namespace vadivu
