#pragma once
// Method 1: setting a decided cell and striking its symbol from its block, row and column,
// with every cell that this leaves with one candidate set in its turn.
#include "solver/solver_state.h"

namespace vadivu {

// Precondition: Candidates[cell] already holds the single symbol to place.
void PlaceValue(SolverState& s, int cell);
// Strikes the symbol of `cell` from `peer`; pushes the peer when it is left with one symbol.
void RemoveCandidate(SolverState& s, int peer, int cell);
// Places the givens of the loaded puzzle at the start of a solve.
void ApplyGivens(SolverState& s);

}  // namespace vadivu
