// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/headless_window_system.h"

#include <ostream>

namespace vadivu {
namespace {

// One message on one line: CR LF and lone CR become " / " so a script can read it line-wise.
std::string OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\r' || ch == '\n') {
      if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += " / ";
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

int HeadlessWindowSystem::ShowMessage(const std::string& text, Buttons buttons, Icon,
                                      const std::string& title) {
  if (!quiet_) {
    messages_ << (title.empty() ? std::string("vadivu") : title) << ": " << OneLine(text) << '\n';
  }
  return buttons == Buttons::YesNo ? answer_ : kAnswerOK;
}

void HeadlessWindowSystem::ShowNotice(const std::string& text) {
  if (!quiet_ && !text.empty()) messages_ << "vadivu: " << OneLine(text) << std::endl;
}

void HeadlessWindowSystem::ShowStatusWindow(const std::string& text) {
  if (statusOut_ != nullptr) *statusOut_ << text;
}

}  // namespace vadivu
