// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the creation subcommands of vadivu-cli share: the --seed, --size, --mode and --count
// options, level names or numbers, and setting up the grid of the program.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace vadivu::cli {

// Adds --seed N: seeds the random source, so the run can be repeated.
void AddSeedOption(CLI::App* cmd, std::optional<std::uint32_t>& seed);
// Adds --size 9|16 (default 9).
void AddSizeOption(CLI::App* cmd, int& size);
// Adds --allow-multiple: the making loop keeps puzzles with any number of solutions.
void AddAllowMultipleOption(CLI::App* cmd, bool& allowMultiple);
// Adds --mode 0|1|2, the grading mode (default 2).
void AddModeOption(CLI::App* cmd, int& mode);
// Adds --count N, the number of puzzles to make (default 1).
void AddCountOption(CLI::App* cmd, std::uint64_t& count);

// A fresh program start: the creation module initialised and the random source seeded with
// the seed, or from the system when there is none.
void StartProgram(Engine& engine, const std::optional<std::uint32_t>& seed);

// Sets up the solver for a box side (3 or 4), an empty grid of that size.
void UseBoxSide(SolverState& s, int boxSide);

// A level given as its name (any letter case) or as 0-6; nothing when it is neither.
std::optional<Level> ParseLevel(const std::string& text);
// The help text of --level.
inline constexpr char kLevelHelp[] =
    "level name (Easy, Mild, Moderate, Difficult, Hard, Harder, Hardest) or 0-6";

}  // namespace vadivu::cli
