// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_clock.h"

#include <cstdio>
#include <utility>

namespace vadivu {

// Keeps the played time as a banked total plus the stretch since a mark, which counts only while
// the flags allow it. Pausing, resuming, minimising and stopping first bank that stretch under the
// old flags and then change one, so the order matters. Reading the time adds the open stretch to a
// copy and changes nothing.
std::chrono::milliseconds SteadyNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

GameClock::GameClock(MonotonicNow now) : now_(std::move(now)) {}

bool GameClock::Counting() const {
  return started_ && !stopped_ && !pausedByPerson_ && !minimised_;
}

void GameClock::Settle() {
  const std::chrono::milliseconds at = now_();
  // A source that goes back (it must not, but a test's or a broken one might) adds nothing.
  if (Counting() && at > mark_) total_ += at - mark_;
  // The mark moves even when nothing is added, which is what drops a pause: paused at 10 s and
  // resumed at 25 s, the total stays at 10 and counting goes on from 25.
  mark_ = at;
}

void GameClock::Start() {
  Restore(0, false);
}

void GameClock::Restore(std::int64_t seconds, bool solved) {
  started_ = true;
  stopped_ = solved;
  // minimised_ is left alone, since it describes the window and not the game.
  pausedByPerson_ = false;
  total_ = std::chrono::seconds(seconds < 0 ? 0 : seconds);
  mark_ = now_();
}

void GameClock::Reset() {
  started_ = false;
  stopped_ = false;
  pausedByPerson_ = false;
  total_ = std::chrono::milliseconds(0);
  mark_ = now_();
}

void GameClock::Pause() {
  if (!started_ || stopped_ || pausedByPerson_) return;
  Settle();
  pausedByPerson_ = true;
}

void GameClock::Resume() {
  if (!pausedByPerson_) return;
  Settle();
  pausedByPerson_ = false;
}

void GameClock::SetMinimised(bool minimised) {
  if (minimised == minimised_) return;
  Settle();
  minimised_ = minimised;
}

void GameClock::Stop() {
  if (!started_ || stopped_) return;
  Settle();
  stopped_ = true;
  pausedByPerson_ = false;
}

ClockState GameClock::State() const {
  if (!started_) return ClockState::Idle;
  if (stopped_) return ClockState::Stopped;
  return Counting() ? ClockState::Running : ClockState::Paused;
}

std::int64_t GameClock::ElapsedSeconds() const {
  std::chrono::milliseconds total = total_;
  if (Counting()) {
    const std::chrono::milliseconds at = now_();
    if (at > mark_) total += at - mark_;
  }
  // The cast cuts off the fraction, so 1999 ms gives 1.
  return std::chrono::duration_cast<std::chrono::seconds>(total).count();
}

std::string GameClock::Text() const {
  return ElapsedText(ElapsedSeconds());
}

std::string ElapsedText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const long long hours = seconds / 3600;
  // 3723 seconds: 62 whole minutes leave 2 after the hour, 3 seconds remain, giving "1:02:03".
  const int minutes = static_cast<int>(seconds / 60 % 60);
  const int rest = static_cast<int>(seconds % 60);
  char text[48];
  if (hours > 0)
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", hours, minutes, rest);
  else
    std::snprintf(text, sizeof text, "%d:%02d", minutes, rest);
  return text;
}

}  // namespace vadivu
