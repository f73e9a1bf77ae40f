// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solution_counter.h"

#include <array>
#include <bit>
#include <cstdint>

#include "solver/candidate_set.h"

namespace vadivu {
namespace {

// Cells are numbered from 0 here. Units: rows 0..N-1, columns N..2N-1, blocks 2N..3N-1.
template <int B>
struct Tables {
  static constexpr int N = B * B;
  static constexpr int C = N * N;
  static constexpr int P = 3 * (N - 1) - 2 * (B - 1);  // peers of a cell
  static constexpr int U = 3 * N;

  std::array<std::array<std::uint16_t, N>, U> units{};
  std::array<std::array<std::uint16_t, P>, C> peers{};
  std::array<std::array<std::uint8_t, 3>, C> unitsOf{};  // row, column, block of a cell
  std::array<std::uint64_t, C> unitBits{};               // the same three units as bits

  Tables() {
    for (int r = 0; r < N; ++r) {
      for (int c = 0; c < N; ++c) {
        const auto cell = static_cast<std::uint16_t>(r * N + c);
        units[r][c] = cell;
        units[N + c][r] = cell;
        units[2 * N + (r / B) * B + c / B][(r % B) * B + c % B] = cell;
        unitsOf[cell] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(N + c),
                         static_cast<std::uint8_t>(2 * N + (r / B) * B + c / B)};
        for (const std::uint8_t u : unitsOf[cell])
          unitBits[cell] |= std::uint64_t{1} << u;
      }
    }
    for (int cell = 0; cell < C; ++cell) {
      const int r = cell / N;
      const int c = cell % N;
      int k = 0;
      for (int other = 0; other < C; ++other) {
        const int orow = other / N;
        const int ocol = other % N;
        const bool shares = orow == r || ocol == c || (orow / B == r / B && ocol / B == c / B);
        if (other != cell && shares) peers[cell][k++] = static_cast<std::uint16_t>(other);
      }
    }
  }
};

template <int B>
const Tables<B>& TablesFor() {
  static const Tables<B> tables;
  return tables;
}

template <int B>
class Search {
 public:
  using T = Tables<B>;
  static constexpr int N = T::N;
  static constexpr int C = T::C;
  static constexpr std::uint16_t kFull = static_cast<std::uint16_t>((1u << N) - 1u);

  // The candidates of every cell; a cell is done once its single candidate has been struck
  // from its peers. `placed`: the symbols of the done cells of each unit.
  struct Board {
    std::array<std::uint16_t, C> cand;
    std::array<std::uint8_t, C> done;
    std::array<std::uint16_t, T::U> placed;
    int left;
  };

  Search(int limit, SolutionTally& tally) : t_(TablesFor<B>()), limit_(limit), tally_(tally) {}

  void Run(std::string_view puzzle) {
    tally_.unitSize = N;
    std::array<std::uint16_t, N> rowMask{};
    std::array<std::uint16_t, N> columnMask{};
    std::array<std::uint16_t, N> blockMask{};
    std::array<std::uint16_t, C> given{};
    for (int cell = 0; cell < C; ++cell) {
      const char ch = puzzle[static_cast<std::size_t>(cell)];
      // kAllSymbols is "1".."9" then "A".."G".
      const int index = ch >= '1' && ch <= '9'   ? ch - '1'
                        : ch >= 'A' && ch <= 'G' ? ch - 'A' + 9
                                                 : -1;
      if (index < 0 || index >= N) continue;
      const auto bit = static_cast<std::uint16_t>(1u << index);
      const int r = cell / N;
      const int c = cell % N;
      const int b = (r / B) * B + c / B;
      if ((rowMask[r] & bit) != 0) {
        tally_.conflict = GivensConflict{Unit::Row, r + 1, ch};
      } else if ((columnMask[c] & bit) != 0) {
        tally_.conflict = GivensConflict{Unit::Column, c + 1, ch};
      } else if ((blockMask[b] & bit) != 0) {
        tally_.conflict = GivensConflict{Unit::Block, b + 1, ch};
      }
      if (tally_.conflict) return;
      rowMask[r] |= bit;
      columnMask[c] |= bit;
      blockMask[b] |= bit;
      given[cell] = bit;
    }
    Board board;
    board.left = C;
    for (int u = 0; u < N; ++u) {
      board.placed[u] = rowMask[u];
      board.placed[N + u] = columnMask[u];
      board.placed[2 * N + u] = blockMask[u];
    }
    queued_ = 0;
    for (int cell = 0; cell < C; ++cell) {
      if (given[cell] != 0) {
        board.cand[cell] = given[cell];
        board.done[cell] = 1;
        --board.left;
        continue;
      }
      const int r = cell / N;
      const int c = cell % N;
      const auto free = static_cast<std::uint16_t>(
          kFull & ~(rowMask[r] | columnMask[c] | blockMask[(r / B) * B + c / B]));
      if (free == 0) return;  // a cell without a possible symbol
      board.cand[cell] = free;
      board.done[cell] = 0;
      if (!HasSeveralBits(free)) queue_[queued_++] = static_cast<std::uint16_t>(cell);
    }
    changed_ = T::U == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << T::U) - 1;
    if (Propagate(board)) Descend(board);
  }

 private:
  // Puts `bit` into the cell and strikes it from its peers; peers left with one candidate are
  // queued. False on a contradiction.
  bool Assign(Board& b, int cell, std::uint16_t bit) {
    b.cand[cell] = bit;
    b.done[cell] = 1;
    --b.left;
    changed_ |= t_.unitBits[cell];
    for (const std::uint8_t u : t_.unitsOf[cell])
      b.placed[u] = static_cast<std::uint16_t>(b.placed[u] | bit);
    for (const std::uint16_t p : t_.peers[cell]) {
      std::uint16_t c = b.cand[p];
      // A peer that still holds the symbol is open: a placed symbol was struck from every peer
      // when it was placed, and the cell's candidates never held a symbol placed around it.
      if ((c & bit) == 0) continue;
      c = static_cast<std::uint16_t>(c & ~bit);
      b.cand[p] = c;
      changed_ |= t_.unitBits[p];
      if (c == 0) return false;
      if (!HasSeveralBits(c)) queue_[queued_++] = p;
    }
    return true;
  }

  // Places the queued naked singles with their consequences.
  bool PlaceQueued(Board& b) {
    while (queued_ > 0) {
      const int cell = queue_[--queued_];
      if (b.done[cell] == 0 && !Assign(b, cell, b.cand[cell])) return false;
    }
    return true;
  }

  // Naked singles from the queue, then hidden singles in every unit changed since it was last
  // looked at, until neither places anything. False on a contradiction (a cell or a unit
  // without room for a symbol).
  bool Propagate(Board& b) {
    for (;;) {
      if (!PlaceQueued(b)) return false;
      if (b.left == 0 || changed_ == 0) return true;
      const int u = LowestBitIndex(changed_);
      changed_ = ClearLowestBit(changed_);
      const std::uint16_t fixed = b.placed[u];
      if (fixed == kFull) continue;
      const auto& unit = t_.units[u];
      SeenOnce<std::uint16_t> seen;
      for (const std::uint16_t cell : unit)
        seen.Add(b.cand[cell]);
      if (seen.Any() != kFull) return false;
      auto hidden = static_cast<std::uint16_t>(seen.Once() & ~fixed);
      while (hidden != 0) {
        const std::uint16_t bit = LowestBit(hidden);
        hidden = ClearLowestBit(hidden);
        int holder = -1;
        for (const std::uint16_t cell : unit) {
          if ((b.cand[cell] & bit) != 0) {
            holder = cell;
            break;
          }
        }
        // Its only cell took another symbol of this unit a moment ago.
        if (holder < 0) return false;
        if (b.done[holder] != 0) continue;
        if (!Assign(b, holder, bit) || !PlaceQueued(b)) return false;
      }
    }
  }

  // Tries every candidate of the cell with the fewest, each on a copy of the board.
  void Descend(Board& b) {
    if (b.left == 0) {
      Record(b);
      return;
    }
    int best = -1;
    int bestCount = N + 1;
    for (int cell = 0; cell < C; ++cell) {
      if (b.done[cell] != 0) continue;
      const int count = CountBits(b.cand[cell]);
      if (count < bestCount) {
        bestCount = count;
        best = cell;
        if (count == 2) break;
      }
    }
    std::uint16_t bits = b.cand[best];
    while (bits != 0) {
      const std::uint16_t bit = LowestBit(bits);
      bits = ClearLowestBit(bits);
      Board next = b;
      queued_ = 0;
      changed_ = 0;
      if (Assign(next, best, bit) && Propagate(next)) Descend(next);
      if (tally_.solutions >= limit_) return;
    }
  }

  void Record(const Board& b) {
    std::string grid(static_cast<std::size_t>(C), '0');
    for (int cell = 0; cell < C; ++cell) {
      grid[static_cast<std::size_t>(cell)] =
          kAllSymbols[static_cast<std::size_t>(CandidateSet(b.cand[cell]).First())];
    }
    if (tally_.solutions == 0) {
      tally_.solution = std::move(grid);
    } else if (tally_.solutions == 1) {
      for (int cell = 0; cell < C; ++cell) {
        const char a = tally_.solution[static_cast<std::size_t>(cell)];
        const char z = grid[static_cast<std::size_t>(cell)];
        if (a == z) continue;
        tally_.differingCell = cell + 1;
        // kAllSymbols is in ascending character order, so Symbols order is character order.
        tally_.differingSymbols[0] = a < z ? a : z;
        tally_.differingSymbols[1] = a < z ? z : a;
        break;
      }
    }
    ++tally_.solutions;
  }

  const T& t_;
  int limit_;
  SolutionTally& tally_;
  // Cells reduced to one candidate that still have to be placed. A cell is queued when its
  // candidates shrink to one, which happens at most once per board.
  std::array<std::uint16_t, C> queue_{};
  int queued_ = 0;
  // Units whose candidates changed since their hidden singles were last looked for.
  std::uint64_t changed_ = 0;
};

}  // namespace

SolutionTally CountSolutions(std::string_view puzzle, int limit) {
  SolutionTally tally;
  if (limit < 1) limit = 1;
  if (puzzle.size() == 81) {
    Search<3>(limit, tally).Run(puzzle);
  } else if (puzzle.size() == 256) {
    Search<4>(limit, tally).Run(puzzle);
  }
  return tally;
}

bool HasOneSolution(std::string_view puzzle) {
  return CountSolutions(puzzle, 2).solutions == 1;
}

std::string OnlySolution(std::string_view puzzle) {
  SolutionTally tally = CountSolutions(puzzle, 2);
  return tally.solutions == 1 ? std::move(tally.solution) : std::string();
}

std::string SolutionTallyText(const SolutionTally& tally) {
  if (tally.conflict) {
    const GivensConflict& c = *tally.conflict;
    return std::string(UnitName(c.kind)) + " " + std::to_string(c.unit) + " holds " + c.symbol +
           " twice";
  }
  if (tally.solutions == 0) return "no solution";
  if (tally.solutions == 1) return "one solution";
  std::string text = "more than one solution";
  if (tally.differingCell > 0 && tally.unitSize > 0) {
    const int row = (tally.differingCell - 1) / tally.unitSize;
    const int column = (tally.differingCell - 1) % tally.unitSize;
    text += " (cell [";
    text += static_cast<char>('A' + row);
    text += std::to_string(column + 1) + "] can be " + tally.differingSymbols[0] + " or " +
            tally.differingSymbols[1] + ")";
  }
  return text;
}

}  // namespace vadivu
