// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle book: graded puzzles filed by grid size and level in an INI-format file.
#include <string>
#include <string_view>

#include "core/file_locations.h"
#include "core/levels.h"
#include "core/progress.h"
#include "creation/book_encoding.h"
#include "creation/book_file.h"
#include "creation/creator_state.h"
#include "creation/random_source.h"
#include "solver/solver_state.h"

namespace vadivu {

// BookPath (DefaultBookPath of core/file_locations.h: the starter book is copied to
// the user on first use).
void InitCreator(CreatorState& c);
// The same with the book at bookPath.
void InitCreator(CreatorState& c, const std::string& bookPath);

// Stopped: the person asked the running job to stop during the grading; nothing was written.
// LevelFull: the level already held its quota when the book was read under its lock (another
// process filled it meanwhile); nothing was written.
enum class SaveOutcome { Saved, AlreadyInBook, WriteFailed, Stopped, LevelFull };

// What a save did: the outcome, the level the grading gave, and what the book had to tell
// (a failed write among it), in order.
struct SaveResult {
  SaveOutcome outcome = SaveOutcome::Saved;
  Level level = Level::Easy;
  BookNotices notices;
  int towardsQuota = 0;  // LevelFull: the level's puzzles towards the quota, counted under the lock
};

// Grades, files and stores the puzzle; afterwards `puzzle` holds the encoded form. The new key
// never replaces a stored puzzle (see Book::NewKey). The book's lock is held from the read to
// the write only, so no message box the caller opens afterwards keeps another writer waiting.
SaveResult SaveInBook(Progress& progress, SolverState& s, RandomSource& random,
                      const CreatorState& c, std::string& puzzle);

// The second half of SaveInBook, for a puzzle already graded into `level`: files and stores
// it under the book's lock; afterwards `puzzle` holds the encoded form. With a quota (a fill),
// the level's puzzles are counted under the same lock first, and a full level stores nothing,
// so fills running side by side never put more than the quota into a level.
SaveResult StoreInBook(const SolverState& s, const CreatorState& c, std::string& puzzle,
                       Level level, int quota = 0);

// True when the level's section for the current grid size holds a value equal to the encoded
// puzzle; what the book had to tell is added to `notices`.
bool IsInBook(const SolverState& s, const CreatorState& c, const std::string& encoded, Level level,
              BookNotices& notices);
// The same look-up in a book already read.
bool IsInBook(const Book& book, const std::string& section, const std::string& encoded,
              BookNotices& notices);

}  // namespace vadivu
