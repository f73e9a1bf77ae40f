// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window system for tests: records every interaction in order and answers questions from a
// queue, so a test can assert the exact text, buttons, icon and title of every box.
#include <deque>
#include <string>
#include <vector>

#include "forms/window_system.h"

namespace vadivu {

struct WindowEvent {
  enum class Kind {
    Message,
    ShowProgress,
    CloseProgress,
    Yield,
    StatusWindow,
    Notice,
    FileDialog,
    Popup,
    List
  };
  Kind kind;
  // Message text, status text, notice text, the progress window's name, the file dialog's title,
  // the popup menu's captions joined by "|", or a list's text and then its items, each after a
  // "|". A list's title is in title.
  std::string text;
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
  // When not negative: the person asks the running job to stop during that many-th yield
  // (1 = the first), as closing the main window does.
  int stopAtYield = -1;
  // When not negative: the person asks the running job to stop once the Making window has
  // counted that many made puzzles (pressing its Cancel).
  int stopAfterMade = -1;
  bool StopRequested() const override {
    return (stopAtYield >= 0 && yields_ >= stopAtYield) ||
           (stopAfterMade >= 0 && made_ >= stopAfterMade);
  }
  void ReportMaking(int, int, int) override { ++made_; }
  // File names for the file dialog and choices for popup menus, taken in order; "" and -1
  // (cancel) when the queues are empty.
  void QueueFileName(std::string name) { fileNames_.push_back(std::move(name)); }
  void QueuePopupChoice(int index) { popupChoices_.push_back(index); }
  // Choices for lists, taken in order; -1 (cancel) when the queue is empty.
  void QueueListChoice(int index) { listChoices_.push_back(index); }

  int ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                  const std::string& title) override;
  void ShowProgress(ProgressWindow window) override;
  void CloseProgress(ProgressWindow window) override;
  void YieldToWindowSystem() override;
  void ShowStatusWindow(const std::string& text) override;
  void ShowNotice(const std::string& text) override;
  std::string ChooseFileName(const std::string& title, bool forSave) override;
  int ShowPopupMenu(const std::vector<MenuItem>& items) override;
  int ChooseFromList(const std::string& title, const std::string& text,
                     const std::vector<std::string>& items) override;

  std::vector<WindowEvent> events;
  // The texts of the message boxes only, in order.
  std::vector<std::string> Messages() const;
  // A compact trace such as "show frmSolving", "yield", "message: ...".
  std::vector<std::string> Trace() const;
  void Clear() {
    events.clear();
    yields_ = 0;
    made_ = 0;
  }

 private:
  int yields_ = 0;
  int made_ = 0;
  std::deque<int> answers_;
  std::deque<std::string> fileNames_;
  std::deque<int> popupChoices_;
  std::deque<int> listChoices_;
};

}  // namespace vadivu
