// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book's routines as the person meets them: the creation layer's results turned into the
// messages, in the order they happen.
#include <string>
#include <string_view>

#include "creation/book.h"
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "creation/supply.h"
#include "engine/message_sink.h"
#include "solver/solver_state.h"

namespace vadivu {

// Checks that the book can be read and written (BookReadyForSaving), then grades, files and
// stores the puzzle (see the creation layer's SaveInBook) and tells the outcome: the book's
// notices (a failed write ending "Nothing was saved."), then "This puzzle is already in the
// book" or "Puzzle saved as " + the level. A silent save belongs to a fill: it shows neither the
// outcome nor the expected "not found" notices of an empty book or a new section. Returns true when
// the puzzle was written; `outcome`, when given, tells a duplicate from a failed write.
bool SaveInBook(MessageSink& ws, SolverState& s, RandomSource& random, const CreatorState& c,
                std::string& puzzle, bool silent, SaveOutcome* outcome = nullptr);

// A puzzle string of the level under a fresh random relabelling, or "" when there is none
// (the person has been told why). With autoCreate on, a new puzzle is made and filed when the
// book has none to hand out; `madeOutcome`, when given, then tells whether it was stored.
std::string GetPuzzleForLevel(MessageSink& ws, SolverState& s, RandomSource& random,
                              CreatorState& c, Level level, bool autoCreate,
                              SaveOutcome* madeOutcome = nullptr);

// Whether the book can be read and written, checked before a command makes or grades
// anything; otherwise the fault is shown, ending "Nothing was saved.".
bool BookReadyForSaving(MessageSink& ws, const CreatorState& c);

// Create book: fills every level of the current grid size (CreateBook) under the Making window,
// which counts the puzzles and can stop the fill, then tells the book's faults and the
// FillOutcomeText, or after a stop "Create book was stopped: N new puzzles saved". No box per
// new section or empty book.
FillResult FillBook(MessageSink& ws, SolverState& s, RandomSource& random, CreatorState& c);

// How a fill that was neither stopped nor refused by the book ended: "The book has been
// filled: N new puzzles saved" when every level holds its 15 puzzles; "" when every level was
// full from the start; otherwise "The book has not been filled: N new puzzles saved, but a
// whole round of making added nothing to " + the short levels, each with its count, such as
// "Harder (13 of 15) and Hardest (14 of 15)".
std::string FillOutcomeText(const FillResult& result);

// GradePuzzle, and in GradingMode::Checking the message "Puzzle scaled as level " + the level's
// name, with a second line when the puzzle has no solution or more than one.
int TestLevel(MessageSink& ws, SolverState& s, RandomSource& random, std::string_view puzzle,
              GradingMode mode);

}  // namespace vadivu
