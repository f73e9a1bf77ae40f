// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running Vadivu: the solver, the creation module, the print settings, the options and
// the random source, all talking to the person through one window system. Two program
// objects never interfere.
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "forms/book_messages.h"
#include "forms/game_session.h"
#include "forms/looks.h"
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
  CreatorState Creator;  // also holds the option AutoCreate
  PrintSettings Print;
  RandomSource Random;
  // The grid size of the options as its box side: 3 (9 x 9) or 4 (16 x 16); RepaintGrid sets the
  // solver up for it.
  int BoxSide = 3;
  // Whether Solve may guess when no technique applies (handed to each solve).
  bool UseGuessing = false;
  bool RightClickEnabled = false;
  // Shade the focused cell's row, column, block and equal symbols, and the last hint.
  bool Highlights = true;
  // The look of the windows: as the desktop, light or dark.
  Appearance ChosenAppearance = Appearance::System;
  // The main window's size as the scale of its form in percent (100: the classic size), and
  // whether it fills the screen; both kept for the next start.
  int ZoomPercent = 100;
  bool Maximised = false;
  // The elapsed time in the status line; entries that differ from the solution marked at once;
  // the number pad beside the grid.
  bool ShowTimer = true;
  bool ShowMistakesAsTyped = false;
  bool NumberPadShown = false;
  // The game being played: its clock, help, mistakes marked, and the player's statistics.
  GameSession Game;
};

}  // namespace vadivu
