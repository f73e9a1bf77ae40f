// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one running Vadivu computes with, below any window: its solver, its creation module and
// its random source, and the sink its messages and progress go to. The program's window logic
// and every worker of vadivu-cli each hold one; two engines never interfere.
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "engine/book_messages.h"
#include "engine/message_sink.h"
#include "solver/solver_state.h"

namespace vadivu {

struct Engine {
  explicit Engine(MessageSink& messages) : messages(messages) {
    creator.bookLockWait = BookLockWaitFor(messages);
  }
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  MessageSink& messages;
  SolverState solver;
  CreatorState creator;
  RandomSource random;
};

}  // namespace vadivu
