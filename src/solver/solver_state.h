// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of one solve: the shared geometry of its grid size, one candidate set per cell,
// the givens, and the bookkeeping that the step log, the solve driver, the hint search and
// the grading read. One instance per program object; every solver routine is a free function
// taking it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solver/candidate_set.h"
#include "solver/geometry.h"
#include "solver/solution_count.h"
#include "solver/step.h"

namespace vadivu {

// How one call of SolvePuzzle runs.
struct SolveOptions {
  bool useGuessing = false;  // may guess when no technique applies
  bool text = true;          // build the text of StatusText (the bookkeeping happens either way)
  bool hintMode = false;     // capture the first usable step as the hint and stop there
  bool keepSteps = false;    // keep every logged step, with its text, in Steps
};

// The hint the step log captured: 1-based row and column.
struct HintPlace {
  int row = 0;
  int column = 0;
  friend bool operator==(const HintPlace&, const HintPlace&) = default;
};

// A logged step as the step log wrote it, kept when SolveOptions::KeepSteps is set.
struct CellSymbols {
  int cell = 0;
  CandidateSet symbols;
};
struct LoggedStep {
  vadivu::Step step;
  std::vector<CellSymbols> removed;  // the candidates the step struck, by cell
  std::string text;                  // its part of StatusText: header, grid picture, line(s)
};

// What the guessing snapshot saves and puts back together: the grid, the log with its kept
// steps, and its counters. SolverState holds them under these names; SaveState and RestoreState
// copy them as one.
struct SolveSnapshot {
  // Per cell, indices 0..CellCount (index 0 unused).
  std::vector<CandidateSet> candidates;
  std::string statusText;
  std::int64_t difficultyScore = 0;
  int cellsToGo = 0;
  vadivu::SolutionCount solutionCount;
  std::vector<LoggedStep> steps;
};

struct SolverState : SolveSnapshot {
  // The geometry of the grid size InitGrid set up; its BoxSide is 3 (9 x 9) or 4 (16 x 16).
  const vadivu::Geometry& Geo() const { return *geometry_; }

  // Per-cell array, indices 0..CellCount (index 0 unused).
  std::vector<std::string> givens;
  // Cells just reduced to one candidate that still have to be placed; the top is the back.
  std::vector<int> pendingSingles;

  std::string gridString;  // the givens as a puzzle string

  // Bookkeeping of a solve.
  SolveOptions options;  // of the solve under way; SolvePuzzle sets them for its call
  Method currentMethod = Method::None;
  // The method last recorded in MethodsUsed by a technique step; a placement sets it to
  // Method::Guess, so that the next technique step records its method again.
  Method lastMarkedMethod = Method::None;
  std::string methodsUsed;
  Method lastLoggedMethod = Method::None;
  bool guessUsed = false;
  // The snapshot taken when guessing starts (SavedCandidates, SavedStatusText, SavedScore,
  // SavedCellsToGo, SavedSolutionCount, and the kept steps).
  SolveSnapshot saved;
  bool hintFound = false;
  std::string hintText;
  HintPlace hintCell;
  std::string hintSymbol;
  // While above 0, logged steps build no text, capture no hint and are not kept (the trial
  // placements of cell forcing).
  int quietDepth = 0;

 private:
  friend void InitGrid(SolverState& s, int boxSide);
  const vadivu::Geometry* geometry_ = &vadivu::Geometry::ForBoxSide(3);
};

// Sets up the geometry of a box side (3 or 4; 0 is taken as 3) with empty per-cell arrays.
void InitGrid(SolverState& s, int boxSide);
void ClearSolverState(SolverState& s);
void SetGiven(SolverState& s, int cell, std::string_view text);
// ClearSolverState, then SetGiven for every cell of a puzzle string (one character per cell in
// cell order) that is not empty ("0" or ".").
void LoadGivens(SolverState& s, std::string_view puzzle);
const std::string& GetGridString(const SolverState& s);
// Every cell holds exactly one symbol and every row, column and block holds every symbol once.
bool IsSolved(const SolverState& s);

}  // namespace vadivu
