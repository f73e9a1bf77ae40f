// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the engine's messages go: message boxes in the program, standard error in vadivu-cli.
// Besides the progress seam, a long job of the engine only ever tells the person something;
// it never asks.
#include <string>

#include "core/outcome.h"
#include "core/progress.h"

namespace vadivu {

class MessageSink : public Progress {
 public:
  // A message the person reads and closes: its text (line breaks CR LF, or CR alone), icon and
  // title ("" for the default caption).
  virtual void Tell(const std::string& text, Icon icon, const std::string& title) = 0;
  // A notice that neither waits for an answer nor stops the work going on (say, while a
  // change of the book waits for another Vadivu); it stays until the next notice, and ""
  // takes it away.
  virtual void ShowNotice(const std::string& text) = 0;
};

// Shorthand for the common message without icon or title.
inline void Tell(MessageSink& sink, const std::string& text) {
  sink.Tell(text, Icon::None, "");
}

// Tells the messages in order.
inline void Tell(MessageSink& sink, const Messages& messages) {
  for (const Message& message : messages)
    sink.Tell(message.text, message.icon, message.title);
}

// Tells an outcome's messages, then hands over its value: how a command shows what a reader
// or a book routine returned.
template <typename T>
T TellThenTake(MessageSink& sink, Outcome<T> outcome) {
  Tell(sink, outcome.messages);
  return std::move(outcome.value);
}

}  // namespace vadivu
