// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/headless_messages.h"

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

void HeadlessMessages::Tell(const std::string& text, Icon, const std::string& title) {
  if (!quiet_) {
    out_ << (title.empty() ? std::string("vadivu") : title) << ": " << OneLine(text) << '\n';
  }
}

void HeadlessMessages::ShowNotice(const std::string& text) {
  if (!quiet_ && !text.empty()) out_ << "vadivu: " << OneLine(text) << std::endl;
}

}  // namespace vadivu
