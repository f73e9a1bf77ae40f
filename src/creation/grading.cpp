// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/grading.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "solver/points.h"
#include "solver/solve_driver.h"

namespace vadivu {
namespace {

// A trial that the techniques cannot finish adds these penalties.
constexpr std::int64_t kFailedScorePenalty = 1000;
constexpr std::int64_t kFailedMethodPenalty = 100000;

// Scores below bound i give level i; at or above the last bound the level is "Hardest".
constexpr std::array<double, kLevelCount - 1> kBounds9 = {2, 200, 2800, 6000, 29000, 70000};
constexpr std::array<double, kLevelCount - 1> kBounds16 = {2, 250, 7000, 50000, 100000, 800000};

// Int(Rnd x n), kept below n.
int RandomBelow(RandomSource& random, int n) {
  const int value = static_cast<int>(random.Rnd() * n);
  return value >= n ? n - 1 : value;
}

// Exchanges the lines (rows or columns) first and second of the working grid.
void SwapLines(std::string& w, int unitSize, bool rows, int first, int second) {
  const auto u = static_cast<std::size_t>(unitSize);
  for (std::size_t k = 0; k < u; ++k) {
    if (rows) {
      std::swap(w[static_cast<std::size_t>(first) * u + k],
                w[static_cast<std::size_t>(second) * u + k]);
    } else {
      std::swap(w[k * u + static_cast<std::size_t>(first)],
                w[k * u + static_cast<std::size_t>(second)]);
    }
  }
}

}  // namespace

Level LevelForScore(int boxSide, double score) {
  const std::array<double, kLevelCount - 1>& bounds = boxSide == 3 ? kBounds9 : kBounds16;
  for (std::size_t level = 0; level < bounds.size(); ++level) {
    if (score < bounds[level]) return LevelOfNumber(static_cast<int>(level));
  }
  return Level::Hardest;
}

double GradeScore(std::int64_t scoreSum, std::int64_t methodTotal, int trials) {
  const auto a = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(scoreSum) / trials));
  const auto b =
      static_cast<std::int64_t>(std::nearbyint(static_cast<double>(methodTotal) / trials));
  return static_cast<double>(a * b) / 100.0;
}

std::string ScramblePuzzle(const SolverState& s, RandomSource& random, std::string_view puzzle) {
  std::string w(puzzle);
  const int g = s.Geo().boxSide;
  const int u = s.Geo().unitSize;
  if (g < 2) return w;  // no grid set up: nothing to move
  // The draws happen for any argument, so a seeded run goes on the same way after an empty
  // puzzle; only a full puzzle is moved ("" comes back as "").
  const bool full = w.size() == static_cast<std::size_t>(s.Geo().cellCount);
  for (int move = 0; move < 40; ++move) {
    const bool wholeGroup = random.Rnd() > 0.5;
    const bool rows = random.Rnd() > 0.5;
    const int e = RandomBelow(random, g);
    int f = RandomBelow(random, g);
    while (f == e)
      f = RandomBelow(random, g);
    if (!wholeGroup) {
      const int base = RandomBelow(random, g) * g;
      if (full) SwapLines(w, u, rows, base + e, base + f);
    } else if (full) {
      // Exchanging two bands (stacks) block by block is exchanging their lines in order.
      for (int line = 0; line < g; ++line)
        SwapLines(w, u, rows, e * g + line, f * g + line);
    }
  }
  return w;
}

Level GradePuzzle(SolverState& s, RandomSource& random, std::string_view puzzle, GradingMode mode,
                  bool keepText) {
  const int trials = mode == GradingMode::OneTrial ? 1 : 10;
  std::int64_t scoreSum = 0;
  std::int64_t methodTotal = 0;
  for (int trial = 1; trial <= trials; ++trial) {
    // Only the last trial's step log stays in the state, so only its text is built.
    LoadGivens(s, ScramblePuzzle(s, random, puzzle));
    if (!SolvePuzzle(s, SolveOptions{.useGuessing = false, .text = keepText && trial == trials})) {
      scoreSum += kFailedScorePenalty;
      methodTotal += kFailedMethodPenalty;
    }
    scoreSum += s.difficultyScore;
    methodTotal += WeightedMethods(s.methodsUsed);
  }
  return LevelForScore(s.Geo().boxSide, GradeScore(scoreSum, methodTotal, trials));
}

Level GradePuzzleInView(Progress& progress, SolverState& s, RandomSource& random,
                        std::string_view puzzle, GradingMode mode, bool keepText) {
  const bool checking = mode == GradingMode::Checking;
  if (checking) progress.ShowProgress(ProgressWindow::Checking);
  progress.YieldToWindowSystem();
  const Level level = GradePuzzle(s, random, puzzle, mode, keepText);
  if (checking) progress.CloseProgress(ProgressWindow::Checking);
  return level;
}

}  // namespace vadivu
