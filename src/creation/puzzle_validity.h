// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule that every puzzle Vadivu makes, stores or hands out has exactly one solution, in the
// few words each place asks of it. The making loop, the book's hand-out and quota, Save in
// Book, `book add` and Test level each call one of these.
#include <optional>
#include <string>
#include <string_view>

#include "creation/book_file.h"
#include "creation/creator_state.h"
#include "solver/solver_state.h"

namespace vadivu {

// What the making loop may keep of a candidate from the generator. With AllowMultipleSolutions:
// the candidate as it is. Otherwise: a candidate with exactly one solution as it is; one with
// several solutions completed with givens of its first solution, each at a cell where two
// solutions differ, until one solution is left; "" for a candidate without a solution.
std::string KeepableMadePuzzle(const CreatorState& c, std::string candidate);

// Whether a stored book value (letters H..W and "x", already checked as such) has exactly one
// solution; any other value is never handed out.
bool StoredPuzzleHasOneSolution(const SolverState& s, std::string_view value);

// Why a stored book value may not be handed out: not an encoded puzzle of the grid size, no
// solution (conflicting givens included) or more than one; nothing for a good puzzle.
std::optional<BookNotice::Damage> StoredPuzzleDamage(const SolverState& s, std::string_view value);

// The puzzles of the level's section that count towards the book's quota: the stored values
// with exactly one solution, or every key line when the creator allows several solutions.
// Reads the section as NumKeys does, with its notices.
int PuzzlesTowardsQuota(const SolverState& s, const CreatorState& c, const Book& book, Level level,
                        BookNotices& notices);

// "" when the puzzle has exactly one solution; otherwise why it is not saved in the book:
// "This puzzle has no solution; it was not saved in the book." or "This puzzle has more than
// one solution; it was not saved in the book."
std::string RefusalToSave(std::string_view puzzle);

// "" when the puzzle has exactly one solution; otherwise "This puzzle has no solution." or
// "This puzzle has more than one solution.", the second line of Test level's message.
std::string SolutionNote(std::string_view puzzle);

}  // namespace vadivu
