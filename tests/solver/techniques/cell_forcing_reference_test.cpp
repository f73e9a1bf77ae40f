// SPDX-License-Identifier: GPL-3.0-or-later
// Cell forcing keeps one agreement list instead of a grid per trial and stops trying a cell
// once no cell can agree any more. This test compares it, at every point of a solve where it
// is called, with a plain transcription of the rules: every trial's grid kept in a table, then
// compared.
#include <gtest/gtest.h>

#include "corpus.h"
#include "solver/hidden_singles.h"
#include "solver/placing.h"
#include "solver/solve_driver.h"
#include "solver/step_log.h"
#include "solver/techniques/techniques.h"

namespace vadivu::test {
namespace {

bool PlainCellForcing(SolverState& s) {
  std::vector<std::vector<CandidateSet>> table(static_cast<std::size_t>(s.Geo().unitSize) + 1);
  table[0] = s.candidates;
  const std::string savedText = s.statusText;
  const std::int64_t savedScore = s.difficultyScore;
  const int savedCellsToGo = s.cellsToGo;
  auto restore = [&] {
    s.candidates = table[0];
    s.statusText = savedText;
    s.difficultyScore = savedScore;
    s.cellsToGo = savedCellsToGo;
  };
  for (int c = 1; c <= s.Geo().cellCount; ++c) {
    const CandidateSet tried = table[0][static_cast<std::size_t>(c)];
    if (tried.Count() < 2) continue;
    const int n = tried.Count();
    {
      const QuietSteps quiet(s);
      for (int i = 1; i <= n; ++i) {
        s.candidates[c] = CandidateSet::Single(tried.Nth(i - 1));
        PlaceValue(s, c);
        if (i < n) {
          table[static_cast<std::size_t>(i)] = s.candidates;
          restore();
        }
      }
    }
    s.hintFound = false;
    int forced = 0;
    CandidateSet value;
    for (int j = 1; j <= s.Geo().cellCount && forced == 0; ++j) {
      if (table[0][static_cast<std::size_t>(j)].Count() <= 1) continue;
      const CandidateSet last = s.candidates[j];
      bool agree = true;
      for (int i = 1; i <= n; ++i) {
        const CandidateSet v = i < n
                                   ? table[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                                   : s.candidates[j];
        if (v.Count() > 1 || v != last) agree = false;
      }
      if (agree) {
        forced = j;
        value = last;
      }
    }
    restore();
    if (forced != 0 && !value.IsEmpty()) {
      s.currentMethod = Method::CellForcing;
      MarkMethod(s);
      Step step;
      step.method = Method::CellForcing;
      step.kind = StepKind::Forcing;
      step.cells[0] = forced;
      step.cellCount = 1;
      step.symbol = value.First();
      step.symbols = tried;
      step.trialCell = c;
      LogStep(s, step);
      if (s.hintFound) return true;
      s.candidates[forced] = value;
      PlaceValue(s, forced);
      return true;
    }
  }
  return false;
}

void ExpectSameState(const SolverState& a, const SolverState& b, const std::string& puzzle) {
  EXPECT_EQ(a.statusText, b.statusText) << puzzle;
  EXPECT_EQ(a.candidates, b.candidates) << puzzle;
  EXPECT_EQ(a.difficultyScore, b.difficultyScore) << puzzle;
  EXPECT_EQ(a.cellsToGo, b.cellsToGo) << puzzle;
  EXPECT_EQ(a.methodsUsed, b.methodsUsed) << puzzle;
  EXPECT_EQ(a.lastMarkedMethod, b.lastMarkedMethod) << puzzle;
  EXPECT_EQ(a.lastLoggedMethod, b.lastLoggedMethod) << puzzle;
  EXPECT_EQ(a.currentMethod, b.currentMethod) << puzzle;
  EXPECT_EQ(a.hintFound, b.hintFound) << puzzle;
  EXPECT_EQ(a.hintText, b.hintText) << puzzle;
  EXPECT_EQ(a.quietDepth, b.quietDepth) << puzzle;
}

// Solves a puzzle pass by pass like the driver, and at every call of cell forcing runs the
// plain version on a copy of the state and compares. With `hintAtForcing` the first call of
// cell forcing runs in hint mode (the easier methods would capture a hint first otherwise),
// and the solve ends there.
void CompareAlongSolve(const std::string& puzzle, bool hintAtForcing, int& calls, int& finds) {
  SolverState s;
  LoadPuzzle(s, puzzle);
  s.solutionCount.SetOne();
  ApplyGivens(s);
  using Technique = bool (*)(SolverState&);
  const Technique easier[] = {HiddenSingles, LineBlockReduction, BlockLineReduction,
                              HiddenSubsets, SquareResolution,   NakedPairs};
  while (!IsSolved(s)) {
    bool progress = false;
    for (Technique t : easier) {
      if (t(s)) {
        progress = true;
        break;
      }
    }
    if (progress) continue;
    s.options.hintMode = hintAtForcing;
    SolverState plain = s;
    const bool found = CellForcing(s);
    EXPECT_EQ(found, PlainCellForcing(plain)) << puzzle;
    ExpectSameState(s, plain, puzzle);
    ++calls;
    if (!found) break;
    ++finds;
    if (hintAtForcing) break;
  }
}

TEST(CellForcingReferenceTest, SameResultsAsTrialsWithTheirTextWritten) {
  int calls = 0;
  int finds = 0;
  for (const char* file : {"9x9-hard.txt", "9x9-mixed.txt"}) {
    for (const std::string& puzzle : ReadPuzzleFile(file)) {
      CompareAlongSolve(puzzle, false, calls, finds);
    }
  }
  EXPECT_GT(finds, 10);
  EXPECT_GT(calls, finds);
}

TEST(CellForcingReferenceTest, SameHintsAsTrialsWithTheirTextWritten) {
  int calls = 0;
  int finds = 0;
  for (const std::string& puzzle : ReadPuzzleFile("9x9-hard.txt")) {
    CompareAlongSolve(puzzle, true, calls, finds);
  }
  EXPECT_GT(finds, 10);
}

TEST(CellForcingReferenceTest, SixteenBySixteen) {
  int calls = 0;
  int finds = 0;
  for (const std::string& puzzle : ReadPuzzleFile("16x16-forcing.txt")) {
    CompareAlongSolve(puzzle, false, calls, finds);
  }
  EXPECT_GT(finds, 0);
}

}  // namespace
}  // namespace vadivu::test
