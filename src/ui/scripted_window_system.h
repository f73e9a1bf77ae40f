#pragma once
// Window system for tests: records every interaction in order and answers questions from a
// queue, so a test can assert the exact text, buttons, icon and title of every box.
#include <deque>
#include <string>
#include <vector>

#include "ui/window_system.h"

namespace vadivu {

struct WindowEvent {
  enum class Kind { Message, ShowProgress, CloseProgress, Yield, StatusWindow };
  Kind kind;
  std::string text;  // message text, status text, or the progress window's name
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::None;
  std::string title;
};

class ScriptedWindowSystem : public WindowSystem {
 public:
  // Answers for Yes/No questions, taken in order; when the queue is empty the answer is
  // defaultAnswer.
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  int defaultAnswer = kAnswerYes;

  int ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                  const std::string& title) override;
  void ShowProgress(ProgressWindow window) override;
  void CloseProgress(ProgressWindow window) override;
  void YieldToWindowSystem() override;
  void ShowStatusWindow(const std::string& text) override;

  std::vector<WindowEvent> events;
  // The texts of the message boxes only, in order.
  std::vector<std::string> Messages() const;
  // A compact trace such as "show frmSolving", "yield", "message: ...".
  std::vector<std::string> Trace() const;
  void Clear() { events.clear(); }

 private:
  std::deque<int> answers_;
};

}  // namespace vadivu
