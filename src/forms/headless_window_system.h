// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window system without windows (the print helper, benchmarks): messages go to a stream as
// HeadlessMessages writes them, questions get the answer the caller configured, progress
// windows are silent.
#include <iosfwd>

#include "engine/headless_messages.h"
#include "forms/window_system.h"

namespace vadivu {

class HeadlessWindowSystem : public WindowSystem {
 public:
  explicit HeadlessWindowSystem(std::ostream& messages, int answerToQuestions = kAnswerYes,
                                std::ostream* statusOut = nullptr)
      : messages_(messages), answer_(answerToQuestions), statusOut_(statusOut) {}

  void SetAnswer(int answer) { answer_ = answer; }
  void SetQuiet(bool quiet) { messages_.SetQuiet(quiet); }

  int ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                  const std::string& title) override;
  void ShowProgress(ProgressWindow) override {}
  void CloseProgress(ProgressWindow) override {}
  void YieldToWindowSystem() override {}
  void ShowStatusWindow(const std::string& text) override;
  // A notice is one line, at once, like a message; taking it away prints nothing.
  void ShowNotice(const std::string& text) override { messages_.ShowNotice(text); }
  std::string ChooseFileName(const std::string&, bool) override { return ""; }
  int ShowPopupMenu(const std::vector<MenuItem>&) override { return -1; }
  // Without a person to ask, the first item is taken.
  int ChooseFromList(const std::string&, const std::string&,
                     const std::vector<std::string>& items) override {
    return items.empty() ? -1 : 0;
  }

 private:
  HeadlessMessages messages_;  // how a message is written
  int answer_;
  std::ostream* statusOut_;
};

}  // namespace vadivu
