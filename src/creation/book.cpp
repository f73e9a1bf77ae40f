#include "creation/book.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "creation/book_messages.h"
#include "creation/grading.h"

namespace vadivu {
namespace {

constexpr char kBookFileName[] = "Vadivubook.sbk";

// The folder of the running program, from /proc/self/exe; "" when it cannot be found.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

// $XDG_DATA_HOME/vadivu, by default ~/.local/share/vadivu.
std::filesystem::path UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "vadivu";
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = home != nullptr && home[0] != '\0' ? home : ".";
  return base / ".local" / "share" / "vadivu";
}

}  // namespace

std::string DefaultBookPath() {
  const std::filesystem::path programFolder = ProgramFolder();
  if (!programFolder.empty() && ::access(programFolder.c_str(), W_OK) == 0) {
    return (programFolder / kBookFileName).string();
  }
  const std::filesystem::path dataFolder = UserDataFolder();
  std::error_code ignored;  // a folder that cannot be made shows up as a failed write later
  std::filesystem::create_directories(dataFolder, ignored);
  return (dataFolder / kBookFileName).string();
}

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
    const int index = s.SymbolIndexOf(ch);
    if (index >= 0) ch = static_cast<char>('H' + index);
  }
  return puzzle;
}

bool IsEncodedPuzzle(const SolverState& s, std::string_view value) {
  if (value.size() != static_cast<std::size_t>(s.CellCount)) return false;
  for (char ch : value) {
    if (ch != 'x' && (ch < 'H' || ch >= 'H' + s.UnitSize)) return false;
  }
  return true;
}

bool SaveInBook(SolverState& s, RandomSource& random, const CreatorState& c, std::string& puzzle,
                bool silent, SaveOutcome* outcome) {
  WindowSystem& ws = *s.Windows;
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
  ShowBookNotices(*s.Windows, notices);
  return found;
}

}  // namespace vadivu
