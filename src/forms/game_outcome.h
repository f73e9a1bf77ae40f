// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game stands: is the grid full, is it right, which entries are wrong, and the words
// the window says about it ("Solved in 4:32 — Easy", "2 mistakes", "No mistakes so far").
// The grid is judged against the only solution of the puzzle as it was handed out; for a
// puzzle the person typed in (or one without a single solution) against the grid itself.
// Only the exact solution counter is used, never the step-by-step solver.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/player_texts.h"

namespace vadivu {

// What the entries were checked against.
enum class OutcomeBasis {
  OnlySolution,  // the only solution of the puzzle as handed out
  GridSolution,  // no such puzzle known: the grid as it stands has exactly one solution
  NoSolution,    // the grid as it stands cannot be finished
  ManySolutions  // the grid as it stands can be finished in more than one way
};

struct GameOutcome {
  OutcomeBasis basis = OutcomeBasis::NoSolution;
  bool complete = false;  // every cell holds a symbol
  // Complete and right: equal to the only solution, or, for a typed puzzle, every row, column
  // and block holding each symbol once.
  bool solved = false;
  // The cells (1 to CellCount, in cell order) whose entries differ from the only solution of
  // the puzzle as handed out; empty on any other basis.
  std::vector<int> mistakes;
};

// Judges `grid` (a puzzle string of 81 or 256 characters, "0" for an empty cell). `original`
// is the puzzle as handed out, loaded or opened; empty when it is not known (a typed puzzle).
// An original without exactly one solution counts as not known. A grid of another length is
// judged as having no solution.
GameOutcome JudgeGame(std::string_view original, std::string_view grid);

// JudgeGame with the original's only solution found already (OnlySolution of the original;
// empty when it is not known or has not exactly one), so a game in play counts it once.
GameOutcome JudgeAgainst(std::string_view solution, std::string_view grid);

// The answer of "Check for mistakes": "No mistakes so far", "1 mistake", "2 mistakes"; on the
// bases without one solution a sentence that says why there is nothing to check against.
std::string MistakesText(const GameOutcome& outcome);

// What the player used on the way to the solution.
struct HelpUsed {
  int hints = 0;              // hints shown (each answer of the Hint command counts once)
  bool solveCommand = false;  // the Solve command filled the grid
  // Up to this many hints a solve still counts as the player's own.
  static constexpr int kHintsAllowed = 3;
  bool WithHelp() const { return solveCommand || hints > kHintsAllowed; }
};

}  // namespace vadivu
