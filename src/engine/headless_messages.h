// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Messages without a window: each one line on a stream (standard error in vadivu-cli), its
// title first ("vadivu" when it has none); progress windows are silent.
#include <iosfwd>
#include <string>

#include "engine/message_sink.h"

namespace vadivu {

class HeadlessMessages : public MessageSink {
 public:
  explicit HeadlessMessages(std::ostream& out) : out_(out) {}

  void SetQuiet(bool quiet) { quiet_ = quiet; }

  void Tell(const std::string& text, Icon icon, const std::string& title) override;
  // A notice is one line, at once, like a message; taking it away prints nothing.
  void ShowNotice(const std::string& text) override;
  void ShowProgress(ProgressWindow) override {}
  void CloseProgress(ProgressWindow) override {}
  void YieldToWindowSystem() override {}

 private:
  std::ostream& out_;
  bool quiet_ = false;
};

}  // namespace vadivu
