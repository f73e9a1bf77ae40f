// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time spent on the puzzle being played. It runs from the moment a puzzle is handed out,
// loaded, pasted or opened, stands still while the person has paused the game or the window is
// minimised, and stops for good once the puzzle is solved. The time source is handed in, so
// tests drive it; the program uses the monotonic clock of the system, which never jumps when
// the wall clock is set.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace vadivu {

// A monotonic time source: any fixed origin, never going back.
using MonotonicNow = std::function<std::chrono::milliseconds()>;

// The system's steady clock.
std::chrono::milliseconds SteadyNow();

enum class ClockState {
  Idle,     // no puzzle started (or the grid was cleared): shows 0:00
  Running,  // counting
  Paused,   // the person paused the game, or the window is minimised
  Stopped,  // the puzzle is solved: the time stays as it was
};

class GameClock {
 public:
  explicit GameClock(MonotonicNow now = SteadyNow);

  // A new puzzle is being played: from 0, running (a minimised window keeps it paused).
  void Start();
  // The game resumed from the last run: carries on from the saved seconds, running unless the
  // game was already solved.
  void Restore(std::int64_t seconds, bool solved);
  // No game any more (the grid cleared): 0, not counting.
  void Reset();
  // The Pause command and the key or click that ends the pause. Only a running clock pauses.
  void Pause();
  void Resume();
  // The main window was minimised (true) or shown again (false). A pause the person asked for
  // outlasts the minimised window.
  void SetMinimised(bool minimised);
  // The puzzle is solved: the time stays.
  void Stop();

  ClockState State() const;
  // True only while the person's own pause holds (the grid hides its values then); a clock
  // standing still because the window is minimised is not paused by the person.
  bool PausedByPerson() const { return pausedByPerson_; }
  // Whole seconds spent so far, for the status line, the statistics and the resume file.
  std::int64_t ElapsedSeconds() const;
  // The status line's text: "4:32", "1:02:03".
  std::string Text() const;

 private:
  bool Counting() const;
  // Adds the time since the last mark to the total (while counting) and moves the mark.
  void Settle();

  MonotonicNow now_;
  bool started_ = false;
  bool stopped_ = false;
  bool pausedByPerson_ = false;
  bool minimised_ = false;
  std::chrono::milliseconds total_{0};
  std::chrono::milliseconds mark_{0};
};

// Seconds as the status line shows them: minutes and two-digit seconds ("0:07", "4:32"), with
// hours in front from the first hour on ("1:02:03"). Negative values show as 0:00.
std::string ElapsedText(std::int64_t seconds);

}  // namespace vadivu
