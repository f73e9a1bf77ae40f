#include "creation/supply.h"

#include <array>

#include "core/escape.h"
#include "creation/book.h"
#include "creation/book_messages.h"
#include "creation/generator.h"
#include "creation/grading.h"
#include "creation/puzzle_validity.h"

namespace vadivu {
namespace {

constexpr int kBookQuota = 15;

// Int(Rnd x n + 1), kept at most n: a number 1..n.
int RandomFromOne(RandomSource& random, int n) {
  const int value = static_cast<int>(random.Rnd() * n + 1);
  return value > n ? n : value;
}

// Turns the stored letters back into symbols under a random one-to-one renaming, and "x" into
// "0".
std::string Relabel(const SolverState& s, RandomSource& random, std::string p) {
  std::array<int, kMaxUnitSize> entry{};
  for (int i = 0; i < s.Geo().UnitSize; ++i) {
    for (;;) {
      const int d = RandomFromOne(random, s.Geo().UnitSize);
      bool taken = false;
      for (int j = 0; j < i; ++j)
        taken = taken || entry[static_cast<std::size_t>(j)] == d;
      if (!taken) {
        entry[static_cast<std::size_t>(i)] = d;
        break;
      }
    }
  }
  // Stored letters and symbols never collide, so one pass renames every cell.
  for (char& ch : p) {
    if (ch == 'x') {
      ch = '0';
    } else if (ch >= 'H' && ch < 'H' + s.Geo().UnitSize) {
      ch = s.Geo().Symbols[static_cast<std::size_t>(entry[static_cast<std::size_t>(ch - 'H')] - 1)];
    }
  }
  return p;
}

}  // namespace

std::string MakeNewPuzzle(SolverState& s, RandomSource& random, const CreatorState& c, int level) {
  for (;;) {
    const std::string p = KeepableMadePuzzle(c, GeneratePuzzle(s, random, level));
    if (s.ProgressWindows->StopRequested()) return "";  // the person closed the program
    if (p.empty()) continue;
    const int graded = TestLevel(s, random, c, p, 2);
    if (s.ProgressWindows->StopRequested()) return "";
    if (graded == level) return p;
  }
}

std::string GetPuzzleForLevel(SolverState& s, RandomSource& random, CreatorState& c, int level) {
  WindowSystem& ws = *c.Windows;
  const std::string section = BookSection(s, c, level);
  std::string p;
  bool makeNew = false;
  {
    BookNotices notices;
    const Book book(c.BookPath, Book::Access::Read, notices);
    const int n = book.NumKeys(section, notices);
    if (n == 0) {
      // With AutoCreate on, an empty book or level is simply filled: no "not found" boxes.
      ShowBookNotices(ws, notices, c.AutoCreate);
      if (!c.AutoCreate) {
        ShowMessage(ws, "There are no puzzles for this level");
        return "";
      }
      makeNew = true;
    } else {
      const int b = RandomFromOne(random, n);
      if (c.AutoCreate && c.LastBookPick == std::array<int, 2>{level, b}) {
        makeNew = true;
      } else {
        c.LastBookPick = {level, b};
        const std::string key = book.GetKey(section, b - 1, notices);
        p = book.ReadIniValue(section, key, notices);
        ShowBookNotices(ws, notices);
        if (!IsEncodedPuzzle(s, p) || !StoredPuzzleHasOneSolution(s, p)) {
          // Edited by hand or damaged, or not exactly one solution: never put it in the grid.
          // The key's bytes come from the file, so they are shown escaped.
          ws.ShowMessage("The puzzle stored under key \"" + EscapeControlBytes(key) +
                             "\" in section [" + section + "] of " + c.BookPath +
                             " is not a valid puzzle and was skipped.",
                         Buttons::OK, Icon::Error, "Damaged Puzzle");
          if (!c.AutoCreate) return "";
          makeNew = true;
        }
      }
    }
  }
  if (makeNew) {
    p = MakeNewPuzzle(s, random, c, level);
    if (p.empty()) return "";  // stopped before it was made
    SaveInBook(s, random, c, p, true);
    EncodePuzzle(s, p);
    c.LastBookPick = {level, 0};
  }
  return Relabel(s, random, std::move(p));
}

FillResult CreateBook(SolverState& s, RandomSource& random, CreatorState& c,
                      const BookProgress& progress) {
  FillResult result;
  for (int level = 0; level < kLevelCount; ++level) {
    int n = 0;
    {
      BookNotices notices;
      const Book book(c.BookPath, Book::Access::Read, notices);
      n = PuzzlesTowardsQuota(s, c, book, level, notices);
      ShowBookNotices(*c.Windows, notices, true);  // an empty book or level is what we fill
    }
    const int toMake = n >= kBookQuota ? 0 : kBookQuota - n;
    for (int made = 1; made <= toMake; ++made) {
      std::string p = MakeNewPuzzle(s, random, c, level);
      if (p.empty()) return result;  // stopped before it was made
      SaveOutcome outcome = SaveOutcome::Saved;
      SaveInBook(s, random, c, p, true, &outcome);  // takes the book's lock for this save only
      if (outcome == SaveOutcome::WriteFailed) {
        result.failed = true;
        return result;
      }
      ++(outcome == SaveOutcome::Saved ? result.saved : result.duplicates);
      if (progress) progress(level, made, toMake);
    }
  }
  return result;
}

}  // namespace vadivu
