#include "creation/book.h"

#include "creation/grading.h"
#include "creation/ini_file.h"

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
  const int newKey = NumKeys(ws, c.BookPath, section) + 1;
  EncodePuzzle(s, puzzle);
  SaveOutcome result = SaveOutcome::Saved;
  if (IsInBook(s, c, puzzle, level)) {
    if (!silent) ShowMessage(ws, "This puzzle is already in the book");
    result = SaveOutcome::AlreadyInBook;
  } else if (!WriteIniValue(ws, c.BookPath, section, std::to_string(newKey), puzzle)) {
    result = SaveOutcome::WriteFailed;  // reported by the write; nothing was saved
  } else if (!silent) {
    ShowMessage(ws, "Puzzle saved as " + c.LevelNames[static_cast<std::size_t>(level)]);
  }
  if (outcome != nullptr) *outcome = result;
  return result == SaveOutcome::Saved;
}

bool IsInBook(const SolverState& s, const CreatorState& c, const std::string& encoded, int level) {
  WindowSystem& ws = *s.Windows;
  const std::string section = BookSection(s, c, level);
  const int n = NumKeys(ws, c.BookPath, section);
  for (int i = 0; i < n; ++i) {
    const std::string key = GetKey(ws, c.BookPath, section, i);
    if (ReadIniValue(ws, c.BookPath, section, key) == encoded) return true;
  }
  return false;
}

}  // namespace vadivu
