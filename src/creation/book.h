#pragma once
// The puzzle book: graded puzzles filed by grid size and level in an INI-format file.
#include <string>
#include <string_view>

#include "core/file_locations.h"
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// LevelNames, BookPath (DefaultBookPath of core/file_locations.h), AutoCreate off.
void InitCreator(CreatorState& c);

// The book's section of a level for the current grid size: "3Easy" ... "4Hardest".
std::string BookSection(const SolverState& s, const CreatorState& c, int level);

// Replaces every symbol by its stored letter (H..W) and every "0" by "x"; returns the result.
std::string& EncodePuzzle(const SolverState& s, std::string& puzzle);

// True when the value is CellCount characters, each "x" or the stored letter of a symbol of
// the current grid size. Only such values are handed out from the book.
bool IsEncodedPuzzle(const SolverState& s, std::string_view value);

enum class SaveOutcome { Saved, AlreadyInBook, WriteFailed };

// Grades, files and stores the puzzle; afterwards `puzzle` holds the encoded form. Returns
// true when the puzzle was written to the book; `outcome`, when given, tells a duplicate from
// a failed write (which the write has reported).
bool SaveInBook(SolverState& s, RandomSource& random, const CreatorState& c, std::string& puzzle,
                bool silent, SaveOutcome* outcome = nullptr);

bool IsInBook(const SolverState& s, const CreatorState& c, const std::string& encoded, int level);

}  // namespace vadivu
