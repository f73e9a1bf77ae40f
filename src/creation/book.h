#pragma once
// The puzzle book: graded puzzles filed by grid size and level in an INI-format file.
#include <string>
#include <string_view>

#include "core/file_locations.h"
#include "creation/book_file.h"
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
// a failed write (which the write has reported). The new key never replaces a stored puzzle
// (see Book::NewKey). A silent save belongs to a fill: besides the outcome messages, it leaves
// out the expected "not found" messages of an empty book or a new section.
bool SaveInBook(SolverState& s, RandomSource& random, const CreatorState& c, std::string& puzzle,
                bool silent, SaveOutcome* outcome = nullptr);

// True when the level's section for the current grid size holds a value equal to the encoded
// puzzle.
bool IsInBook(const SolverState& s, const CreatorState& c, const std::string& encoded, int level);
// The same look-up in a book already read.
bool IsInBook(const Book& book, const std::string& section, const std::string& encoded,
              BookNotices& notices);

}  // namespace vadivu
