// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running Vadivu: the solver, the creation module, the print settings, the options and
// the random source, all talking to the person through one window system. Two program
// objects never interfere.
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "forms/book_messages.h"
#include "forms/game_session.h"
#include "forms/options.h"
#include "forms/window_system.h"
#include "printing/print_settings.h"
#include "solver/solver_state.h"

namespace vadivu {

struct Program {
  explicit Program(WindowSystem& windows) : Windows(windows), Solver(windows) {
    Creator.BookLockWait = BookLockWaitFor(windows);
  }

  WindowSystem& Windows;
  SolverState Solver;
  CreatorState Creator;
  PrintSettings Print;
  RandomSource Random;
  Options Settings;  // the person's choices
  // The game being played: its clock, help, mistakes marked, and the player's statistics.
  GameSession Game;
};

}  // namespace vadivu
