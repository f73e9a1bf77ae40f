// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_record.h"

#include <gtest/gtest.h>

#include "forms/statistics.h"

namespace vadivu {
namespace {

TEST(GameRecord, EachGameCountsOnce) {
  Statistics s;
  GameRecord game;
  EXPECT_EQ(game.Finish(s, 10), "");  // nothing began
  game.Begin(s, 9, "Easy");
  EXPECT_TRUE(game.Open());
  EXPECT_EQ(game.Finish(s, 272), "Solved in 4:32 \u2014 Easy");
  EXPECT_FALSE(game.Open());
  EXPECT_EQ(game.Finish(s, 300), "");  // filling the solved grid again counts nothing
  game.GiveUp(s);                      // nor does clearing it afterwards
  // The fields run: games played, solved, solved with help, a time that help leaves at 0, a time
  // kept either way, and the streak. The later calls change none of them, because the first Finish
  // closed the game.
  EXPECT_EQ(s.Record(9, 0), (LevelRecord{1, 1, 0, 272, 272, 1}));
}

TEST(GameRecord, ANewGameGivesUpTheOpenOne) {
  Statistics s;
  GameRecord game;
  game.Begin(s, 16, "Hard");
  game.Finish(s, 100);
  game.Begin(s, 16, "Hard");
  game.Begin(s, 9, "");  // the second Hard game is given up
  // Two Hard games began and one was solved. Giving up the open one ends the streak of 1 but
  // leaves the time of 100.
  EXPECT_EQ(s.Record(16, 4), (LevelRecord{2, 1, 0, 100, 100, 0}));
  EXPECT_EQ(s.Record(9, kOtherLevel).played, 1);
  EXPECT_EQ(game.Finish(s, 61), "Solved in 1:01");
  EXPECT_EQ(s.Record(9, kOtherLevel), (LevelRecord{1, 1, 0, 61, 61, 1}));
}

TEST(GameRecord, HelpAboveTheAllowedHintsOrTheSolveCommand) {
  struct Case {
    int hints;
    bool solve;
    std::string line;
    LevelRecord record;
  };
  // The fourth hint crosses the limit: the game still counts as solved, but earns no best time and
  // no streak.
  const std::vector<Case> cases = {
      {3, false, "Solved in 2:00 \u2014 Mild", {1, 1, 0, 120, 120, 1}},
      {4, false, "Solved with help in 2:00 \u2014 Mild", {1, 1, 1, 0, 120, 0}},
      {0, true, "Solved with help in 2:00 \u2014 Mild", {1, 1, 1, 0, 120, 0}},
  };
  for (const Case& c : cases) {
    // Fresh statistics keep each case's record to a single game.
    Statistics s;
    GameRecord game;
    game.Begin(s, 9, "Mild");
    for (int i = 0; i < c.hints; ++i)
      game.NoteHint();
    if (c.solve) game.NoteSolveCommand();
    EXPECT_EQ(game.Finish(s, 120), c.line);
    EXPECT_EQ(s.Record(9, 1), c.record);
  }
  // A new game starts without help.
  Statistics s;
  GameRecord game;
  game.Begin(s, 9, "Mild");
  game.NoteSolveCommand();
  game.Begin(s, 9, "Mild");
  EXPECT_FALSE(game.Help().WithHelp());
}

TEST(GameRecord, ResumedGameCarriesOnWithoutCountingAgain) {
  Statistics s;
  GameRecord game;
  game.Restore(16, 6, HelpUsed{2, false}, true);
  // Restore is not handed the statistics, so it cannot count the game as played; the record below
  // therefore shows 0 played but 1 solved.
  EXPECT_EQ(s, Statistics{});
  game.NoteHint();
  game.NoteHint();  // 4 hints in all
  // 4000 seconds are 3600 plus 6 times 60 plus 40, hence 1:06:40. The 2 restored hints add to the
  // 2 new ones, which passes the limit of 3.
  EXPECT_EQ(game.Finish(s, 4000), "Solved with help in 1:06:40 \u2014 Hardest");
  EXPECT_EQ(s.Record(16, 6), (LevelRecord{0, 1, 1, 0, 4000, 0}));
  // A damaged slot reads as "Other"; a closed game stays closed.
  game.Restore(9, 99, {}, false);
  EXPECT_EQ(game.Slot(), kOtherLevel);
  EXPECT_EQ(game.Finish(s, 5), "");
}

}  // namespace
}  // namespace vadivu
