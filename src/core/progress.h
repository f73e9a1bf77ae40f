// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam through which long jobs (solving, grading, making puzzles, filling the book,
// printing) show their progress window, let the window system breathe, and learn that the
// person wants them to stop. The core libraries depend on this and nothing above it; the
// window system implements it.

namespace vadivu {

// The progress windows. The first five have fixed captions and texts; Making, shown while
// puzzles are made on worker threads (Create book, Auto create), counts them and has a Cancel.
enum class ProgressWindow { Solving, Checking, NewPuzzle, Collecting, Printing, Making };
inline constexpr int kProgressWindowCount = 6;

const char* ProgressWindowName(ProgressWindow w);  // "frmSolving", "frmChecking", ...

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void ShowProgress(ProgressWindow window) = 0;
  virtual void CloseProgress(ProgressWindow window) = 0;
  // Processes pending window events once.
  virtual void YieldToWindowSystem() = 0;
  // True once the person asked the running job to stop (closed the main window, pressed
  // Cancel). Jobs look at it after each yield and end early without further messages.
  virtual bool StopRequested() const { return false; }
  // Lets the window system handle its events while the calling thread waits for worker
  // threads; called as often as the wait needs, so it is not one of the job's yields.
  virtual void KeepResponsive() {}
  // The Making window's count: `made` of `toMake` puzzles of the level are done.
  virtual void ReportMaking(int /*level*/, int /*made*/, int /*toMake*/) {}
};

// For callers with nobody watching: batch runs, worker threads, tests.
class NoProgress final : public Progress {
 public:
  void ShowProgress(ProgressWindow) override {}
  void CloseProgress(ProgressWindow) override {}
  void YieldToWindowSystem() override {}
};

}  // namespace vadivu
