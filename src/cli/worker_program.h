#pragma once
// The program state of one batch worker: its own solver, creation module and random source,
// and a window system whose messages are kept with the item that caused them, so they are
// printed in input order with its output.
#include <sstream>
#include <string>

#include "ui/headless_window_system.h"
#include "ui/program.h"

namespace vadivu::cli {

struct WorkerProgram {
  WorkerProgram() : windows(messages), program(windows) {}

  // The messages shown since the last call.
  std::string TakeMessages() {
    std::string text = messages.str();
    messages.str("");
    return text;
  }

  std::ostringstream messages;
  HeadlessWindowSystem windows;
  Program program;
};

}  // namespace vadivu::cli
