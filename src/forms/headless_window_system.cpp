// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/headless_window_system.h"

#include <ostream>

namespace vadivu {

// Hands messages to the message writer and answers without waiting: yes/no questions get the
// configured answer, others OK; status text is dropped without a stream.
int HeadlessWindowSystem::ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                                      const std::string& title) {
  messages_.Tell(text, icon, title);
  return buttons == Buttons::YesNo ? answer_ : kAnswerOK;
}

void HeadlessWindowSystem::ShowStatusWindow(const std::string& text) {
  if (statusOut_ != nullptr) *statusOut_ << text;
}

}  // namespace vadivu
