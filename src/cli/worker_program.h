// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program state of one batch worker: its own solver, creation module and random source,
// and a window system whose messages are kept with the item that caused them, so they are
// printed in input order with its output.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "forms/headless_window_system.h"
#include "forms/program.h"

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

// The programs of a batch's workers, each made (and set up) on first use by its worker, so a
// batch that runs on the calling thread alone makes one. A worker only touches its own.
class WorkerPrograms {
 public:
  explicit WorkerPrograms(int workers, std::function<void(Program&)> setUp = {})
      : programs_(static_cast<std::size_t>(workers)), setUp_(std::move(setUp)) {}

  WorkerProgram& operator[](int worker) {
    std::unique_ptr<WorkerProgram>& p = programs_[static_cast<std::size_t>(worker)];
    if (!p) {
      p = std::make_unique<WorkerProgram>();
      if (setUp_) setUp_(p->program);
    }
    return *p;
  }

 private:
  std::vector<std::unique_ptr<WorkerProgram>> programs_;
  std::function<void(Program&)> setUp_;
};

}  // namespace vadivu::cli
