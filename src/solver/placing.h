// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Method 1: setting a decided cell and striking its symbol from its block, row and column,
// with every cell that this leaves with one candidate set in its turn.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/solver_state.h"

namespace vadivu {

// Precondition: Candidates[cell] already holds the single symbol to place.
void PlaceValue(SolverState& s, int cell);
// What a trial placement of cell forcing reports as it runs, and when it stops.
struct TrialRecord {
  // Every cell the trial decides, appended, when given.
  std::vector<int>* decided = nullptr;
  // When given: per cell, nonzero for a watched cell that the trial has not decided yet. The
  // trial stops as soon as it has decided every watched cell (`unseen` of them): a decided
  // cell keeps its value, so the rest of the trial cannot change what the caller reads.
  std::uint8_t* watched = nullptr;
  std::size_t unseen = 0;

  // Notes a decided cell; false when the trial can stop.
  bool Decided(int cell) {
    if (decided != nullptr) decided->push_back(cell);
    if (watched == nullptr || watched[cell] == 0) return true;
    watched[cell] = 0;
    return --unseen != 0;
  }
};

// A trial placement of cell forcing, which is undone afterwards: the same strikes in the same
// order as PlaceValue, with the same counters and method marks, but its steps build nothing
// (no text, no hint, not kept), and it may stop early as `record` asks.
void PlaceTrial(SolverState& s, int cell, TrialRecord& record);
// What a trial placement leaves behind once it is undone (the method mark and the last logged
// method), for a trial that cell forcing knows to be useless without running it.
void NoteSkippedTrial(SolverState& s);
// Strikes the symbol of `cell` from `peer`; pushes the peer when it is left with one symbol.
void RemoveCandidate(SolverState& s, int peer, int cell);
// Places the givens of the loaded puzzle at the start of a solve.
void ApplyGivens(SolverState& s);

}  // namespace vadivu
