#pragma once
// The puzzle book: graded puzzles filed by grid size and level in an INI-format file.
#include <string>

#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// LevelNames, BookPath (the program's folder when writable, otherwise the user's data folder),
// AutoCreate off.
void InitCreator(CreatorState& c);

// Replaces every symbol by its stored letter (H..W) and every "0" by "x"; returns the result.
std::string& EncodePuzzle(const SolverState& s, std::string& puzzle);

// Grades, files and stores the puzzle; afterwards `puzzle` holds the encoded form. Returns
// true when the puzzle was written to the book.
bool SaveInBook(SolverState& s, RandomSource& random, const CreatorState& c, std::string& puzzle,
                bool silent);

bool IsInBook(const SolverState& s, const CreatorState& c, const std::string& encoded,
              int level);

}  // namespace vadivu
