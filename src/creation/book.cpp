// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/book.h"

#include "creation/grading.h"
#include "creation/puzzle_validity.h"

namespace vadivu {
void InitCreator(CreatorState& c) {
  InitCreator(c, DefaultBookPath());
}

void InitCreator(CreatorState& c, const std::string& bookPath) {
  c.bookPath = bookPath;
}

SaveResult SaveInBook(Progress& progress, SolverState& s, RandomSource& random,
                      const CreatorState& c, std::string& puzzle) {
  const Level level = GradePuzzleInView(progress, s, random, puzzle, GradingMode::Checking);
  if (progress.StopRequested()) {
    // The job ends: nothing half-done is stored.
    return SaveResult{.outcome = SaveOutcome::Stopped, .level = level, .notices = {}};
  }
  return StoreInBook(s, c, puzzle, level);
}

SaveResult StoreInBook(const SolverState& s, const CreatorState& c, std::string& puzzle,
                       Level level, int quota) {
  SaveResult result;
  result.level = level;
  const std::string section = BookSection(s, result.level);
  // One read, one change and one write, under the book's lock from the read to the write.
  Book book(c.bookPath, Book::Access::Change, result.notices, c.bookLockWait);
  const int keys = book.NumKeys(section, result.notices);
  EncodePuzzle(s, puzzle);
  if (quota > 0 && keys >= quota && book.WriteRefusal().empty()) {
    // Fewer keys than the quota cannot make it; only then are the stored puzzles judged.
    BookNotices repeated;  // the section's notices were added above
    result.towardsQuota = PuzzlesTowardsQuota(s, c, book, level, repeated);
    if (result.towardsQuota >= quota) {
      result.outcome = SaveOutcome::LevelFull;
      return result;
    }
  }
  if (IsInBook(book, section, puzzle, result.notices)) {
    result.outcome = SaveOutcome::AlreadyInBook;
  } else {
    book.WriteIniValue(section, book.NewKey(section), puzzle);
    if (!book.Save(result.notices)) result.outcome = SaveOutcome::WriteFailed;  // nothing saved
  }
  return result;
}

bool IsInBook(const Book& book, const std::string& section, const std::string& encoded,
              BookNotices& notices) {
  const int n = book.NumKeys(section, notices);
  for (int i = 0; i < n; ++i) {
    if (book.ReadIniValue(section, book.GetKey(section, i, notices), notices) == encoded) {
      return true;
    }
  }
  return false;
}

bool IsInBook(const SolverState& s, const CreatorState& c, const std::string& encoded, Level level,
              BookNotices& notices) {
  const Book book(c.bookPath, Book::Access::Read, notices);
  return IsInBook(book, BookSection(s, level), encoded, notices);
}

}  // namespace vadivu
