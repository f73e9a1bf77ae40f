// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a reader or a book routine has to tell the person, handed back instead of shown: the
// messages in the order they arose, beside the result. The command that called it shows them
// (a message box in the program, a line on standard error in vadivu-cli), so the routine itself
// never needs a window and a test reads its messages without any.
#include <string>
#include <utility>
#include <vector>

namespace vadivu {

enum class Icon { None, Error, Information };

// One message the person reads and closes: its text (line breaks CR LF, or CR alone), icon and
// title ("" for the default caption).
struct Message {
  Message() = default;
  Message(std::string t, Icon i = Icon::None, std::string caption = "")  // NOLINT
      : text(std::move(t)), icon(i), title(std::move(caption)) {}

  std::string text;
  Icon icon = Icon::None;
  std::string title;

  bool operator==(const Message&) const = default;
};

using Messages = std::vector<Message>;

// A result and the messages that go with it. A failure is a value that says so (an empty
// string, false, an empty list) with a message saying why; a success may bring messages too
// (say, a damaged puzzle passed over on the way).
template <typename T>
struct Outcome {
  T value{};
  Messages messages;

  Outcome() = default;
  Outcome(T v, Messages m = {}) : value(std::move(v)), messages(std::move(m)) {}  // NOLINT
};

// The messages' texts alone, in order.
inline std::vector<std::string> Texts(const Messages& messages) {
  std::vector<std::string> texts;
  texts.reserve(messages.size());
  for (const Message& message : messages)
    texts.push_back(message.text);
  return texts;
}

}  // namespace vadivu
