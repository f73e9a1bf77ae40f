// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/generator.h"

#include <cmath>
#include <vector>

#include "creation/grading.h"
#include "creation/seed_grids.h"

namespace vadivu {
namespace {

// Int(Rnd x n + 1), kept at most n: a number 1..n.
int RandomFromOne(RandomSource& random, int n) {
  const int value = static_cast<int>(random.Rnd() * n + 1);
  return value > n ? n : value;
}

// The coin of the thinning steps: the removal goes back when r is above one half, compared in
// single precision (so r equal to one half keeps the removal).
bool CoinPutsBack(RandomSource& random) {
  return static_cast<float>(random.Rnd()) > 0.5f;
}

// Seed index 0..9: Rnd x 10 to the nearest integer (halves to even), drawn again above 9.
int ChooseSeed(RandomSource& random) {
  for (;;) {
    const double i = std::nearbyint(random.Rnd() * 10);
    if (i <= 9) return static_cast<int>(i);
  }
}

class Thinning {
 public:
  Thinning(Progress& progress, SolverState& s, RandomSource& random)
      : progress_(progress), s_(s), random_(random) {}

  // The level of one scrambled, logic-only trial of the working puzzle.
  // Nobody reads the step logs of these gradings; building their text would only cost time.
  int QuickGrade() {
    return LevelNumber(GradePuzzleInView(progress_, s_, random_, w_, GradingMode::OneTrial, false));
  }

  void Start(std::string_view seed) { w_.assign(seed); }

  // Empties random cells while the puzzle stays "Easy"; the first removal that grades harder is
  // undone.
  void FirstThinning() {
    for (;;) {
      const auto pos = static_cast<std::size_t>(RandomFromOne(random_, s_.Geo().cellCount) - 1);
      if (w_[pos] == '0') continue;
      const char symbol = w_[pos];
      w_[pos] = '0';
      if (QuickGrade() != 0 || progress_.StopRequested()) {
        w_[pos] = symbol;
        return;
      }
    }
  }

  // The remaining clues in cell order, then shuffled by `last` random exchanges that never
  // touch entry 0.
  void MakeClueList() {
    clues_.clear();
    for (int cell = 1; cell <= s_.Geo().cellCount; ++cell) {
      if (w_[static_cast<std::size_t>(cell - 1)] != '0') clues_.push_back(cell);
    }
    last_ = static_cast<int>(clues_.size()) - 1;
    for (int k = 1; k <= last_; ++k) {
      const int a = RandomFromOne(random_, last_);
      const int b = RandomFromOne(random_, last_);
      std::swap(clues_[static_cast<std::size_t>(a)], clues_[static_cast<std::size_t>(b)]);
    }
  }

  // Tries the listed clues in turn. A grade equal to `target` (when it is not negative) ends the
  // walk with that clue removed and returns true. A grade above the ceiling undoes the
  // removal; a grade at or below it keeps the removal unless the coin puts it back.
  bool Walk(int ceiling, int target) {
    int k = 0;
    while (k <= last_) {
      const auto cell = static_cast<std::size_t>(clues_[static_cast<std::size_t>(k)] - 1);
      const char symbol = w_[cell];
      w_[cell] = '0';
      const int grade = QuickGrade();
      if (progress_.StopRequested()) return false;
      if (grade == target) return true;
      if (grade > ceiling || CoinPutsBack(random_)) {
        w_[cell] = symbol;
        ++k;
      } else {
        clues_[static_cast<std::size_t>(k)] = clues_[static_cast<std::size_t>(last_)];
        --last_;
      }
    }
    return false;
  }

  const std::string& Puzzle() const { return w_; }

 private:
  Progress& progress_;
  SolverState& s_;
  RandomSource& random_;
  std::string w_;
  std::vector<int> clues_;
  int last_ = -1;
};

}  // namespace

std::string GeneratePuzzle(Progress& progress, SolverState& s, RandomSource& random,
                           Level targetLevel) {
  const int target = LevelNumber(targetLevel);
  progress.ShowProgress(ProgressWindow::NewPuzzle);
  const std::string_view seed =
      SeedGrids(s.Geo().boxSide)[static_cast<std::size_t>(ChooseSeed(random))];
  Thinning thinning(progress, s, random);
  for (;;) {
    thinning.Start(seed);
    thinning.FirstThinning();
    thinning.MakeClueList();
    // Easy thinning: keep removals that stay "Easy" (a level of -1 is never met).
    thinning.Walk(0, -1);
    if (target <= 0 || progress.StopRequested()) break;
    // Target thinning: below the target a removal may stay, above it never does.
    if (thinning.Walk(target - 1, target) || progress.StopRequested()) break;
  }

  progress.CloseProgress(ProgressWindow::NewPuzzle);
  return thinning.Puzzle();
}

}  // namespace vadivu
