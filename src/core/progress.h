#pragma once
// The seam through which long jobs (solving, grading, making puzzles, filling the book,
// printing) show their progress window, let the window system breathe, and learn that the
// person wants them to stop. The core libraries depend on this and nothing above it; the
// window system implements it.

namespace vadivu {

// The five progress windows; their captions and texts are fixed.
enum class ProgressWindow { Solving, Checking, NewPuzzle, Collecting, Printing };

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
};

// For callers with nobody watching: batch runs, worker threads, tests.
class NoProgress final : public Progress {
 public:
  void ShowProgress(ProgressWindow) override {}
  void CloseProgress(ProgressWindow) override {}
  void YieldToWindowSystem() override {}
};

}  // namespace vadivu
