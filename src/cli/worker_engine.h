// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine of one batch worker: its own solver, creation module and random source, and a
// message sink that keeps the messages with the item that caused them, so they are printed in
// input order with its output.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless_messages.h"

namespace vadivu::cli {

struct WorkerEngine {
  WorkerEngine() : sink(messages), engine(sink) {}

  // The messages told since the last call.
  std::string TakeMessages() {
    std::string text = messages.str();
    messages.str("");
    return text;
  }

  std::ostringstream messages;
  HeadlessMessages sink;
  Engine engine;
};

// The engines of a batch's workers, each made (and set up) on first use by its worker, so a
// batch that runs on the calling thread alone makes one. A worker only touches its own.
class WorkerEngines {
 public:
  explicit WorkerEngines(int workers, std::function<void(Engine&)> setUp = {})
      : engines_(static_cast<std::size_t>(workers)), setUp_(std::move(setUp)) {}

  WorkerEngine& operator[](int worker) {
    std::unique_ptr<WorkerEngine>& e = engines_[static_cast<std::size_t>(worker)];
    if (!e) {
      e = std::make_unique<WorkerEngine>();
      if (setUp_) setUp_(e->engine);
    }
    return *e;
  }

 private:
  std::vector<std::unique_ptr<WorkerEngine>> engines_;
  std::function<void(Engine&)> setUp_;
};

}  // namespace vadivu::cli
