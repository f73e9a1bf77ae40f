// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One running Vadivu: the engine (solver, creation module, random source), the print settings,
// the options and the game, all talking to the person through one window system. Two program
// objects never interfere.
#include "engine/engine.h"
#include "forms/game_session.h"
#include "forms/options.h"
#include "forms/window_system.h"
#include "printing/print_settings.h"

namespace vadivu {

// The engine is the program's own: its messages and progress go to the window system.
struct Program : Engine {
  explicit Program(WindowSystem& windows) : Engine(windows), windows(windows) {}

  WindowSystem& windows;
  PrintSettings print;
  Options settings;  // the person's choices
  // The game being played: its clock, help, mistakes marked, and the player's statistics.
  GameSession game;
};

}  // namespace vadivu
