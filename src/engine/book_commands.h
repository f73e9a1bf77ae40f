// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The book's routines as the person meets them: the creation layer's results turned into the
// messages, in the order they happen. Each returns its messages with its result (see
// core/outcome.h); the command that calls it shows them. Progress windows open and close
// through the Progress seam while the routine runs.
#include <string>
#include <string_view>

#include "core/outcome.h"
#include "core/progress.h"
#include "creation/book.h"
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "creation/supply.h"
#include "solver/solver_state.h"

namespace vadivu {

// Checks that the book can be read and written (BookReadyForSaving), then grades, files and
// stores the puzzle (see the creation layer's SaveInBook). Its messages: the book's notices (a
// failed write ending "Nothing was saved."), then "This puzzle is already in the book" or
// "Puzzle saved as " + the level. A silent save belongs to a fill: it brings neither the
// outcome's message nor the expected "not found" notices of an empty book or a new section.
// The value is Saved when the puzzle was written, AlreadyInBook for a duplicate and
// WriteFailed when the book could not take it.
Outcome<SaveOutcome> SaveInBook(Progress& progress, SolverState& s, RandomSource& random,
                                const CreatorState& c, std::string& puzzle, bool silent);

// Handing out a puzzle of a level, in two halves so that what the book has to say is told
// before the Making window opens. The first half: the book's pick (PickFromBook) with its
// notices as messages.
Outcome<BookPick> PickForLevel(SolverState& s, RandomSource& random, CreatorState& c, Level level,
                               bool autoCreate);

// The second half: the picked puzzle string under a fresh random relabelling, or, when the pick
// says to make one, a new puzzle made under the Making window and filed, with the save's
// messages; "" when there is none (the messages say why). `madeOutcome`, when given, tells
// whether a new puzzle was stored.
Outcome<std::string> PuzzleForPick(Progress& progress, SolverState& s, RandomSource& random,
                                   CreatorState& c, Level level, BookPick pick,
                                   SaveOutcome* madeOutcome = nullptr);

// Whether the book can be read and written, checked before a command makes or grades
// anything; otherwise the fault's message, ending "Nothing was saved.".
Outcome<bool> BookReadyForSaving(const CreatorState& c);

// Create book: fills every level of the current grid size (CreateBook) under the Making window,
// which counts the puzzles and can stop the fill. Its messages: the book's faults and the
// FillOutcomeText, or after a stop "Create book was stopped: N new puzzles saved"; none for a
// new section or an empty book.
Outcome<FillResult> FillBook(Progress& progress, SolverState& s, RandomSource& random,
                             CreatorState& c);

// How a fill that was neither stopped nor refused by the book ended: "The book has been
// filled: N new puzzles saved" when every level holds its 15 puzzles; "" when every level was
// full from the start; otherwise "The book has not been filled: N new puzzles saved, but a
// whole round of making added nothing to " + the short levels, each with its count, such as
// "Harder (13 of 15) and Hardest (14 of 15)".
std::string FillOutcomeText(const FillResult& result);

// GradePuzzle, and in GradingMode::Checking the message "Puzzle scaled as level " + the level's
// name, with a second line when the puzzle has no solution or more than one.
Outcome<int> TestLevel(Progress& progress, SolverState& s, RandomSource& random,
                       std::string_view puzzle, GradingMode mode);

}  // namespace vadivu
