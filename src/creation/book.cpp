#include "creation/book.h"

#include "creation/book_messages.h"
#include "creation/grading.h"

namespace vadivu {
void InitCreator(CreatorState& c) {
  c.LevelNames = {"Easy", "Mild", "Moderate", "Difficult", "Hard", "Harder", "Hardest"};
  c.BookPath = DefaultBookPath();
  c.AutoCreate = false;
}

std::string BookSection(const SolverState& s, const CreatorState& c, int level) {
  return std::to_string(s.GridSize) + c.LevelNames[static_cast<std::size_t>(level)];
}

std::string& EncodePuzzle(const SolverState& s, std::string& puzzle) {
  for (char& ch : puzzle) {
    if (ch == '0') {
      ch = 'x';
      continue;
    }
    const int index = s.Geo().SymbolIndexOf(ch);
    if (index >= 0) ch = static_cast<char>('H' + index);
  }
  return puzzle;
}

bool IsEncodedPuzzle(const SolverState& s, std::string_view value) {
  if (value.size() != static_cast<std::size_t>(s.Geo().CellCount)) return false;
  for (char ch : value) {
    if (ch != 'x' && (ch < 'H' || ch >= 'H' + s.Geo().UnitSize)) return false;
  }
  return true;
}

bool SaveInBook(SolverState& s, RandomSource& random, const CreatorState& c, std::string& puzzle,
                bool silent, SaveOutcome* outcome) {
  WindowSystem& ws = *c.Windows;
  const int level = GradePuzzle(s, random, puzzle, 0);
  const std::string section = BookSection(s, c, level);
  // One read, one change and one write, under the book's lock from the read to the write.
  // A silent save is part of a fill, which expects an empty book or a new section.
  // The lock is let go before any message box opens, so no other writer waits on a person.
  BookNotices notices;
  SaveOutcome result = SaveOutcome::Saved;
  {
    Book book(c.BookPath, Book::Access::Change, notices);
    book.NumKeys(section, notices);
    EncodePuzzle(s, puzzle);
    if (IsInBook(book, section, puzzle, notices)) {
      result = SaveOutcome::AlreadyInBook;
    } else {
      book.WriteIniValue(section, book.NewKey(section), puzzle);
      if (!book.Save(notices)) result = SaveOutcome::WriteFailed;  // nothing was saved
    }
  }
  ShowBookNotices(ws, notices, silent);
  if (!silent && result == SaveOutcome::AlreadyInBook) {
    ShowMessage(ws, "This puzzle is already in the book");
  } else if (!silent && result == SaveOutcome::Saved) {
    ShowMessage(ws, "Puzzle saved as " + c.LevelNames[static_cast<std::size_t>(level)]);
  }
  if (outcome != nullptr) *outcome = result;
  return result == SaveOutcome::Saved;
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

bool IsInBook(const SolverState& s, const CreatorState& c, const std::string& encoded, int level) {
  BookNotices notices;
  const Book book(c.BookPath, Book::Access::Read, notices);
  const bool found = IsInBook(book, BookSection(s, c, level), encoded, notices);
  ShowBookNotices(*c.Windows, notices);
  return found;
}

}  // namespace vadivu
