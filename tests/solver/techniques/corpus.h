// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture corpora and an independent backtracking search that tells the unique solution
// of a puzzle.
#include <string>
#include <vector>

#include "solver/solver_state.h"
#include "support/puzzle_corpus.h"

namespace vadivu::test {

// Counts the solutions of a puzzle string, stopping at `limit`; the first one found is kept.
class BacktrackingSolver {
 public:
  // A string of 81 characters is read as 9 x 9, any other length as 16 x 16. Cells start at -1,
  // and characters for which SymbolIndex gives a negative value stay empty.
  explicit BacktrackingSolver(const std::string& puzzle)
      : n_(puzzle.size() == 81 ? 9 : 16), box_(n_ == 9 ? 3 : 4), grid_(puzzle.size(), -1) {
    for (std::size_t i = 0; i < puzzle.size(); ++i) {
      const int v = SymbolIndex(puzzle[i], n_);
      if (v >= 0) grid_[i] = v;
    }
  }

  // Rebuilds the masks from the givens on each call. With a limit of 2, a result of 1 means the
  // solution is unique, while 2 means at least two exist.
  int Count(int limit) {
    limit_ = limit;
    found_ = 0;
    rows_.assign(static_cast<std::size_t>(n_), 0);
    columns_ = rows_;
    boxes_ = rows_;
    for (int i = 0; i < n_ * n_; ++i) {
      const int v = grid_[static_cast<std::size_t>(i)];
      if (v < 0) continue;
      const unsigned bit = 1u << v;
      if ((Used(i) & bit) != 0) return 0;  // the givens already clash
      Mark(i, bit);
    }
    Search();
    return found_;
  }

  // The first solution as a puzzle string.
  const std::string& Solution() const { return solution_; }

 private:
  unsigned& Row(int i) { return rows_[static_cast<std::size_t>(i / n_)]; }
  unsigned& Column(int i) { return columns_[static_cast<std::size_t>(i % n_)]; }
  unsigned& Box(int i) {
    // Integer division rounds down to the box's first row. On 9 x 9, cell 40 is row 4, column 4,
    // giving 4 / 3 * 3 + 4 / 3 = 4.
    return boxes_[static_cast<std::size_t>((i / n_) / box_ * box_ + (i % n_) / box_)];
  }
  unsigned Used(int i) { return Row(i) | Column(i) | Box(i); }
  // Toggles the bit, so a second identical call undoes the first. The bit must be unused in all
  // three units when a value is placed.
  void Mark(int i, unsigned bit) {
    Row(i) ^= bit;
    Column(i) ^= bit;
    Box(i) ^= bit;
  }

  void Search() {
    if (found_ >= limit_) return;
    const unsigned all = (1u << n_) - 1u;
    int best = -1;
    int bestCount = n_ + 1;
    // Picks the empty cell with the fewest free symbols. A count of 0 ends the branch, because the
    // loop below then has nothing to try.
    for (int i = 0; i < n_ * n_; ++i) {
      if (grid_[static_cast<std::size_t>(i)] >= 0) continue;
      const int count = std::popcount(all & ~Used(i));
      if (count < bestCount) {
        best = i;
        bestCount = count;
        if (count <= 1) break;
      }
    }
    if (best < 0) {
      if (found_++ == 0) {
        solution_.clear();
        for (int v : grid_)
          solution_ += kAllSymbols[static_cast<std::size_t>(v)];
      }
      return;
    }
    // Clearing the lowest set bit moves on to the next symbol, as in 1100 to 1000 in binary.
    for (unsigned free = all & ~Used(best); free != 0 && found_ < limit_; free &= free - 1) {
      const int v = std::countr_zero(free);
      grid_[static_cast<std::size_t>(best)] = v;
      Mark(best, 1u << v);
      Search();
      // Undone even when the limit has been reached, so grid_ holds just the givens again after
      // the search.
      Mark(best, 1u << v);
      grid_[static_cast<std::size_t>(best)] = -1;
    }
  }

  int n_;
  int box_;
  std::vector<int> grid_;
  std::vector<unsigned> rows_, columns_, boxes_;
  int limit_ = 2;
  int found_ = 0;
  std::string solution_;
};

}  // namespace vadivu::test
