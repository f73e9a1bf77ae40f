#include "creation/supply.h"

#include <array>

#include "creation/book.h"
#include "creation/generator.h"
#include "creation/grading.h"
#include "creation/ini_file.h"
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
  for (int i = 0; i < s.UnitSize; ++i) {
    for (;;) {
      const int d = RandomFromOne(random, s.UnitSize);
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
    } else if (ch >= 'H' && ch < 'H' + s.UnitSize) {
      ch = s.Symbols[static_cast<std::size_t>(entry[static_cast<std::size_t>(ch - 'H')] - 1)];
    }
  }
  return p;
}

}  // namespace

std::string MakeNewPuzzle(SolverState& s, RandomSource& random, const CreatorState& c, int level) {
  for (;;) {
    const std::string p = KeepableMadePuzzle(c, GeneratePuzzle(s, random, level));
    if (s.Windows->StopRequested()) return "";  // the person closed the program
    if (p.empty()) continue;
    const int graded = TestLevel(s, random, c, p, 2);
    if (s.Windows->StopRequested()) return "";
    if (graded == level) return p;
  }
}

std::string GetPuzzleForLevel(SolverState& s, RandomSource& random, CreatorState& c, int level) {
  WindowSystem& ws = *s.Windows;
  const std::string section = BookSection(s, c, level);
  const int n = NumKeys(ws, c.BookPath, section);
  std::string p;
  bool makeNew = false;
  if (n == 0) {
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
      const std::string key = GetKey(ws, c.BookPath, section, b - 1);
      p = ReadIniValue(ws, c.BookPath, section, key);
      if (!IsEncodedPuzzle(s, p) || !StoredPuzzleHasOneSolution(s, p)) {
        // Edited by hand or damaged, or not exactly one solution: never put it in the grid.
        ws.ShowMessage("The puzzle stored under key \"" + key + "\" in section [" + section +
                           "] of " + c.BookPath + " is not a valid puzzle and was skipped.",
                       Buttons::OK, Icon::Error, "Damaged Puzzle");
        if (!c.AutoCreate) return "";
        makeNew = true;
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

void CreateBook(SolverState& s, RandomSource& random, CreatorState& c,
                const BookProgress& progress) {
  for (int level = 0; level < kLevelCount; ++level) {
    const int n = PuzzlesTowardsQuota(s, c, level);
    const int toMake = n >= kBookQuota ? 0 : kBookQuota - n;
    for (int made = 1; made <= toMake; ++made) {
      std::string p = MakeNewPuzzle(s, random, c, level);
      if (p.empty()) return;  // stopped before it was made
      SaveOutcome outcome = SaveOutcome::Saved;
      SaveInBook(s, random, c, p, true, &outcome);
      if (outcome == SaveOutcome::WriteFailed) return;
      if (progress) progress(level, made, toMake);
    }
  }
}

}  // namespace vadivu
