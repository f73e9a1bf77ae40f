// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/puzzle_validity.h"

#include "creation/book_encoding.h"
#include "solver/solution_counter.h"

namespace vadivu {
namespace {

// The puzzle string of a stored value: letter H + i is symbol i, "x" an empty cell.
std::string DecodeStoredPuzzle(const SolverState& s, std::string_view value) {
  // With a unit size of 9, "H" to "P" become symbols 0 to 8 and everything else, "Q" included,
  // becomes "0". Bad letters are not reported, so the encoding has to be checked beforehand.
  std::string puzzle(value);
  for (char& ch : puzzle) {
    if (ch >= 'H' && ch < 'H' + s.Geo().unitSize) {
      ch = s.Geo().SymbolChar(ch - 'H');
    } else {
      ch = '0';
    }
  }
  return puzzle;
}

// "no solution" or "more than one solution"; "" for exactly one.
const char* NotOneSolution(std::string_view puzzle) {
  // A limit of 2 is enough to tell none, one and several apart.
  const int solutions = CountSolutions(puzzle, 2).solutions;
  return solutions == 0 ? "no solution" : solutions == 1 ? "" : "more than one solution";
}

}  // namespace

std::string KeepableMadePuzzle(const CreatorState& c, std::string candidate) {
  if (c.allowMultipleSolutions) return candidate;
  // Each pass fixes one cell to its value in a known solution, so that solution stays possible
  // while one that differs there drops out. The loop ends because the number of cells is finite.
  for (;;) {
    const SolutionTally tally = CountSolutions(candidate, 2);
    if (tally.solutions == 0) return "";
    if (tally.solutions == 1) return candidate;
    // differingCell counts from 1: cell 5 is candidate[4].
    const auto cell = static_cast<std::size_t>(tally.differingCell - 1);
    candidate[cell] = tally.solution[cell];
  }
}

bool StoredPuzzleHasOneSolution(const SolverState& s, std::string_view value) {
  return HasOneSolution(DecodeStoredPuzzle(s, value));
}

std::optional<BookNotice::Damage> StoredPuzzleDamage(const SolverState& s, std::string_view value) {
  // This comes first, because decoding would turn foreign letters into empty cells and hide the
  // damage.
  if (!IsEncodedPuzzle(s, value)) return BookNotice::Damage::NotAPuzzle;
  const int solutions = CountSolutions(DecodeStoredPuzzle(s, value), 2).solutions;
  if (solutions == 0) return BookNotice::Damage::NoSolution;
  if (solutions > 1) return BookNotice::Damage::SeveralSolutions;
  return std::nullopt;
}

int PuzzlesTowardsQuota(const SolverState& s, const CreatorState& c, const Book& book, Level level,
                        BookNotices& notices) {
  const std::string section = BookSection(s, level);
  const int n = book.NumKeys(section, notices);
  // Key lines count here without their values being read, so damaged ones count too.
  if (c.allowMultipleSolutions) return n;
  int proper = 0;
  for (int i = 0; i < n; ++i) {
    const std::string value = book.ReadIniValue(section, book.GetKey(section, i, notices), notices);
    // The encoding test guards the decoding, which does not check letters.
    if (IsEncodedPuzzle(s, value) && StoredPuzzleHasOneSolution(s, value)) ++proper;
  }
  return proper;
}

std::string RefusalToSave(std::string_view puzzle) {
  // Held as a std::string so that it can be joined to the literals below; empty means exactly one
  // solution.
  const std::string why = NotOneSolution(puzzle);
  return why.empty() ? why : "This puzzle has " + why + "; it was not saved in the book.";
}

std::string SolutionNote(std::string_view puzzle) {
  const std::string why = NotOneSolution(puzzle);
  return why.empty() ? why : "This puzzle has " + why + ".";
}

}  // namespace vadivu
