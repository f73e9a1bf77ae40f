// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vadivu {
namespace {

using std::chrono::milliseconds;

// A clock on a hand-moved time source.
class GameClockTest : public ::testing::Test {
 protected:
  // Moves only the fixture's time and never sleeps; a negative value steps the source back, which
  // the last clock test relies on.
  void Wait(int ms) { now += milliseconds(ms); }
  void WaitSeconds(int seconds) { Wait(seconds * 1000); }

  // Must stay declared before the clock: members are initialised in this order, and the clock's
  // source reads this one.
  milliseconds now{5'000'000};  // any origin
  // The lambda captures the fixture, not a copy of the time, so each reading sees the latest Wait.
  GameClock clock{[this] { return now; }};
};

TEST_F(GameClockTest, IdleUntilAPuzzleStarts) {
  WaitSeconds(30);
  EXPECT_EQ(clock.State(), ClockState::Idle);
  EXPECT_EQ(clock.ElapsedSeconds(), 0);
  EXPECT_EQ(clock.Text(), "0:00");
  clock.Pause();  // nothing to pause
  EXPECT_EQ(clock.State(), ClockState::Idle);
  EXPECT_FALSE(clock.PausedByPerson());
}

TEST_F(GameClockTest, RunsFromTheStartAndCountsWholeSeconds) {
  clock.Start();
  EXPECT_EQ(clock.State(), ClockState::Running);
  Wait(999);
  EXPECT_EQ(clock.ElapsedSeconds(), 0);
  Wait(1);
  EXPECT_EQ(clock.ElapsedSeconds(), 1);
  // With the second already counted this makes 272 s, that is 4 * 60 + 32.
  WaitSeconds(271);
  EXPECT_EQ(clock.Text(), "4:32");
  // A new puzzle starts again from 0.
  clock.Start();
  EXPECT_EQ(clock.ElapsedSeconds(), 0);
  WaitSeconds(3);
  EXPECT_EQ(clock.ElapsedSeconds(), 3);
}

TEST_F(GameClockTest, PauseStandsStillAndResumeCarriesOn) {
  clock.Start();
  // The half second is cut off when read, giving 10, but must survive the pause: 10.5 + 0.5 gives
  // the 11 expected below.
  Wait(10'500);
  clock.Pause();
  EXPECT_EQ(clock.State(), ClockState::Paused);
  EXPECT_TRUE(clock.PausedByPerson());
  WaitSeconds(600);
  EXPECT_EQ(clock.ElapsedSeconds(), 10);
  clock.Pause();  // a second Pause changes nothing
  clock.Resume();
  EXPECT_EQ(clock.State(), ClockState::Running);
  EXPECT_FALSE(clock.PausedByPerson());
  Wait(500);  // the half seconds before and after the pause add up
  EXPECT_EQ(clock.ElapsedSeconds(), 11);
  clock.Resume();  // resuming a running clock changes nothing
  WaitSeconds(1);
  EXPECT_EQ(clock.ElapsedSeconds(), 12);
}

TEST_F(GameClockTest, MinimisedWindowStandsTheClockStill) {
  clock.Start();
  WaitSeconds(5);
  clock.SetMinimised(true);
  EXPECT_EQ(clock.State(), ClockState::Paused);
  EXPECT_FALSE(clock.PausedByPerson());  // the grid need not hide anything
  // These 100 s must not count: 5 s before and 2 s after give 7.
  WaitSeconds(100);
  clock.SetMinimised(false);
  EXPECT_EQ(clock.State(), ClockState::Running);
  WaitSeconds(2);
  EXPECT_EQ(clock.ElapsedSeconds(), 7);
}

TEST_F(GameClockTest, ThePersonsPauseOutlastsTheMinimisedWindow) {
  clock.Start();
  WaitSeconds(5);
  clock.Pause();
  clock.SetMinimised(true);
  WaitSeconds(50);
  // Showing the window lifts only its own hold on the clock; the person's pause stays until
  // Resume.
  clock.SetMinimised(false);
  EXPECT_EQ(clock.State(), ClockState::Paused);
  EXPECT_TRUE(clock.PausedByPerson());
  WaitSeconds(50);
  clock.Resume();
  WaitSeconds(1);
  EXPECT_EQ(clock.ElapsedSeconds(), 6);

  // Resumed while still minimised: it waits for the window to show.
  clock.SetMinimised(true);
  clock.Pause();
  // Ends the person's pause, yet the state stays Paused because the window still holds the clock.
  // The 50 s that follow are lost, so 6 s becomes 7 only after the window shows.
  clock.Resume();
  WaitSeconds(50);
  EXPECT_EQ(clock.State(), ClockState::Paused);
  clock.SetMinimised(false);
  WaitSeconds(1);
  EXPECT_EQ(clock.ElapsedSeconds(), 7);
}

TEST_F(GameClockTest, StartWhileMinimisedWaitsForTheWindow) {
  clock.SetMinimised(true);
  // Start keeps the minimised state set before it, so counting begins at 0 when the window
  // returns.
  clock.Start();
  WaitSeconds(20);
  EXPECT_EQ(clock.ElapsedSeconds(), 0);
  clock.SetMinimised(false);
  WaitSeconds(2);
  EXPECT_EQ(clock.ElapsedSeconds(), 2);
}

TEST_F(GameClockTest, SolvedStopsForGood) {
  clock.Start();
  WaitSeconds(3723);
  clock.Pause();
  clock.Stop();  // solving ends a pause too
  EXPECT_EQ(clock.State(), ClockState::Stopped);
  EXPECT_FALSE(clock.PausedByPerson());
  WaitSeconds(100);
  // None of these four calls may revive a stopped clock; its time stays at 3723 s, or 1 * 3600 + 2
  // * 60 + 3.
  clock.Pause();
  clock.Resume();
  clock.SetMinimised(true);
  clock.SetMinimised(false);
  WaitSeconds(100);
  EXPECT_EQ(clock.State(), ClockState::Stopped);
  EXPECT_EQ(clock.Text(), "1:02:03");
  // Unlike the calls above, Reset does leave Stopped, and it drops the time.
  clock.Reset();
  EXPECT_EQ(clock.State(), ClockState::Idle);
  EXPECT_EQ(clock.ElapsedSeconds(), 0);
}

TEST_F(GameClockTest, ResumedGameCarriesOnFromItsSavedSeconds) {
  // The second argument says whether the game was solved: false runs on at once from 272 s, true
  // stands still.
  clock.Restore(272, false);
  EXPECT_EQ(clock.State(), ClockState::Running);
  EXPECT_EQ(clock.Text(), "4:32");
  WaitSeconds(28);
  EXPECT_EQ(clock.Text(), "5:00");

  // A solved game stays at its time.
  clock.Restore(95, true);
  WaitSeconds(10);
  EXPECT_EQ(clock.State(), ClockState::Stopped);
  EXPECT_EQ(clock.ElapsedSeconds(), 95);

  // A damaged saved value never gives a negative time.
  clock.Restore(-40, false);
  EXPECT_EQ(clock.ElapsedSeconds(), 0);
}

TEST_F(GameClockTest, ASourceThatGoesBackNeverTakesTimeAway) {
  clock.Start();
  Wait(-5000);
  EXPECT_EQ(clock.ElapsedSeconds(), 0);
  // From 5 s before the start, 15 s forward ends 10 s after it, so 10 is counted, not 15.
  WaitSeconds(15);
  clock.Pause();  // 10 seconds counted
  Wait(-5000);
  // Counting goes on from the source's present value, so the step back during the pause costs
  // nothing.
  clock.Resume();
  EXPECT_EQ(clock.ElapsedSeconds(), 10);
  WaitSeconds(1);
  EXPECT_EQ(clock.ElapsedSeconds(), 11);
}

TEST(ElapsedText, MinutesThenHours) {
  // Minutes are padded to two digits only once there are hours, and hours run past 24 without
  // wrapping: 36061 s is 10:01:01. A negative count reads as zero.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0, "0:00"},       {7, "0:07"},           {59, "0:59"},
      {60, "1:00"},      {272, "4:32"},         {3599, "59:59"},
      {3600, "1:00:00"}, {3723, "1:02:03"},     {36000 + 61, "10:01:01"},
      {-5, "0:00"},      {360000, "100:00:00"},
  };
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(ElapsedText(seconds), text) << seconds;
}

}  // namespace
}  // namespace vadivu
