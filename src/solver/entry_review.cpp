// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/entry_review.h"

#include "solver/geometry.h"
#include "solver/solution_counter.h"
#include "solver/stage_text.h"

namespace vadivu {
namespace {

// Any character outside the symbols of this grid size, such as "0", counts as an empty cell.
bool IsEntry(const Geometry& g, char ch) {
  return g.SymbolIndexOf(ch) >= 0;
}

// The first empty cell with notes that leave out its solution symbol, or 0.
int NotesMissingTheSolution(const Geometry& g, std::string_view grid, std::string_view solution,
                            std::span<const CandidateSet> notes) {
  // Notes are indexed from 1 and the strings from 0. The bound on the notes' size ends the loop at
  // once for an empty span.
  for (int cell = 1; cell <= g.cellCount && cell < static_cast<int>(notes.size()); ++cell) {
    const auto at = static_cast<std::size_t>(cell - 1);
    const CandidateSet cellNotes = notes[static_cast<std::size_t>(cell)];
    // An empty set means that the player noted nothing here, not that every symbol is ruled out.
    if (IsEntry(g, grid[at]) || cellNotes.IsEmpty()) continue;
    if (!cellNotes.Contains(g.SymbolIndexOf(solution[at]))) return cell;
  }
  return 0;
}

}  // namespace

std::vector<int> WrongEntries(std::string_view grid, std::string_view solution) {
  std::vector<int> wrong;
  const int boxSide = BoxSideOfPuzzleLength(grid.size());
  // Equal lengths keep solution[at] in range below; other sizes report no wrong cells.
  if (boxSide == 0 || solution.size() != grid.size()) return wrong;
  const Geometry& g = Geometry::ForBoxSide(boxSide);
  for (int cell = 1; cell <= g.cellCount; ++cell) {
    const auto at = static_cast<std::size_t>(cell - 1);
    if (IsEntry(g, grid[at]) && grid[at] != solution[at]) wrong.push_back(cell);
  }
  return wrong;
}

EntryReview ReviewEntries(std::string_view original, std::string_view grid,
                          std::span<const CandidateSet> notes) {
  EntryReview review;
  const int boxSide = BoxSideOfPuzzleLength(grid.size());
  if (boxSide == 0) return review;
  const Geometry& g = Geometry::ForBoxSide(boxSide);

  std::string solution;
  // An original of another length is ignored, which leaves the solution empty and the grid to be
  // judged on its own.
  if (original.size() == grid.size()) solution = OnlySolution(original);
  if (!solution.empty()) {
    review.mistakes = WrongEntries(grid, solution);
    if (!review.mistakes.empty()) {
      // The cells were collected in ascending order, so the front is the lowest-numbered wrong
      // one. Only it is told, while the mistakes list keeps them all.
      const int cell = review.mistakes.front();
      review.stage = HintStage{"The " + std::string(1, grid[static_cast<std::size_t>(cell - 1)]) +
                                   " in " + CellPhrase(g, cell) + " is not part of the solution.",
                               "",
                               {cell}};
      return review;
    }
  }

  // None, one and several are all that must be told apart, so 2 is enough. If the original's
  // solution passed the check above, it still fits the grid, so a count of zero arises only
  // without it.
  const SolutionTally tally = CountSolutions(grid, 2);
  if (tally.solutions == 0) {
    review.stage = HintStage{"The grid as it stands has no solution: an entry is wrong.", "", {}};
    return review;
  }
  // With several solutions and none from the original, the solution stays empty and the notes go
  // unchecked: a symbol missing for one solution may not be needed in another.
  if (solution.empty() && tally.solutions == 1) solution = tally.solution;
  if (!solution.empty()) {
    if (const int cell = NotesMissingTheSolution(g, grid, solution, notes); cell != 0) {
      review.stage = HintStage{
          "Your notes in " + CellPhrase(g, cell) + " leave out a symbol that the cell needs.",
          "",
          {cell}};
    }
  }
  return review;
}

}  // namespace vadivu
