// SPDX-License-Identifier: GPL-3.0-or-later
// Every technique of the tutor, run on many puzzles with one solution, never places a symbol
// other than the solution's and never removes the solution's symbol: each finder is run at every
// point where the classic methods stall on the way through the explained path, and every step
// of the path itself is checked.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>

#include "core/progress.h"
#include "creation/generator.h"
#include "logic/explained_path.h"
#include "logic/techniques.h"
#include "logic/tutor_hint.h"
#include "solver/placing.h"
#include "solver/solution_counter.h"
#include "solver/solve_driver.h"
#include "support/puzzle_corpus.h"

namespace vadivu {
namespace {

// The faults of one step against the solution, as lines; empty when it is sound.
std::string FaultsOf(const Geometry& g, const LogicStep& step, const std::string& solution) {
  std::string faults;
  const auto symbolAt = [&](int cell) {
    return g.SymbolIndexOf(solution[static_cast<std::size_t>(cell - 1)]);
  };
  for (const CellSymbol& p : step.placements) {
    if (symbolAt(p.cell) != p.symbol)
      faults += step.technique + " places " + g.CellName(p.cell) + ": " + step.text + "\n";
  }
  for (const CellSymbol& e : step.eliminations) {
    if (symbolAt(e.cell) == e.symbol)
      faults +=
          step.technique + " removes the answer of " + g.CellName(e.cell) + ": " + step.text + "\n";
  }
  if (step.placements.empty() && step.eliminations.empty())
    faults += step.technique + " does nothing\n";
  return faults;
}

// Whether the text holds a word of a capital A to P and one or two digits: a cell named as the
// step log names it ("E3", "C12").
bool HasLetterCellName(const std::string& text) {
  const auto wordChar = [&](std::size_t i) {
    return i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_');
  };
  const auto digit = [&](std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] < 'A' || text[i] > 'P' || (i > 0 && wordChar(i - 1)) || !digit(i + 1)) continue;
    const std::size_t end = digit(i + 2) ? i + 3 : i + 2;
    if (!wordChar(end)) return true;
  }
  return false;
}

// The tutor's sentences of a step (its explanation and the texts of its hint stages) that name
// a cell as the step log does instead of "row 5 column 3" like every other text a player reads;
// one line each, empty when there is none.
std::string LetterNamedCellsIn(const Geometry& g, const LogicStep& step) {
  std::vector<std::string> texts = {step.text};
  for (const HintStage& stage : AdvancedStages(g, step))
    texts.push_back(stage.text);
  std::string found;
  for (const std::string& text : texts) {
    if (HasLetterCellName(text)) found += step.technique + ": " + text + "\n";
  }
  return found;
}

// The check itself catches names at the start, the end and inside sentences, on both sizes.
TEST(LogicSoundness, LetterCellNamesAreFound) {
  for (const char* text : {"E3", "remove 7 from I2.", "If C12 is 5", "(P16)", "B3, C4"})
    EXPECT_TRUE(HasLetterCellName(text)) << text;
  for (const char* text : {"row 5 column 3", "remove A from row 1 column 2", "X-Wing", "AB12",
                           "A123", "row 3 column 4 (A, 3)", "Q3", "2-String Kite"})
    EXPECT_FALSE(HasLetterCellName(text)) << text;
}

struct Tally {
  int stalls = 0;
  int solved = 0;
  int puzzles = 0;
  std::map<std::string, int> fired;
};

// Every finder on one grid, each step checked against the solution; then the easiest step.
std::optional<LogicStep> TryEveryFinder(const SolverState& s, const std::string& solution,
                                        Tally& tally) {
  ++tally.stalls;
  const Board b{s.Geo(), s.candidates};
  for (const TechniqueRow& row : AdvancedTechniques()) {
    if (const std::optional<LogicStep> step = FindWith(row, b)) {
      ++tally.fired[row.name];
      EXPECT_EQ(FaultsOf(s.Geo(), *step, solution), "");
      EXPECT_FALSE(step->text.empty());
      EXPECT_EQ(LetterNamedCellsIn(s.Geo(), *step), "");
    }
  }
  return FindAdvancedStep(b, FindOptions{.knownUnique = true});
}

// Walks the path of one puzzle: at every stall of the classic methods every finder is tried
// and checked, then the easiest step is applied and the classic methods go on.
void WalkPuzzle(SolverState& s, const std::string& puzzle, Tally& tally) {
  const SolutionTally count = CountSolutions(puzzle, 2);
  if (count.solutions != 1) return;
  ++tally.puzzles;
  test::LoadPuzzle(s, puzzle);
  bool solved = SolvePuzzle(s, SolveOptions{.text = false});
  while (!solved) {
    SCOPED_TRACE(puzzle);
    const std::optional<LogicStep> step = TryEveryFinder(s, count.solution, tally);
    if (!step) break;
    ApplyLogicStep(s, *step);
    solved = SolvePuzzle(s, SolveOptions{.text = false});
  }
  tally.solved += solved ? 1 : 0;
}

// The same on an early grid, the givens placed and nothing more, for `steps` advanced steps in
// a row: wide open grids, where the patterns are many (and 16 x 16 grids, which the classic
// methods finish on their own).
void WalkOpenGrid(SolverState& s, const std::string& puzzle, int steps, Tally& tally) {
  const SolutionTally count = CountSolutions(puzzle, 2);
  if (count.solutions != 1) return;
  test::LoadPuzzle(s, puzzle);
  s.options = SolveOptions{.text = false};
  ApplyGivens(s);
  for (int i = 0; i < steps; ++i) {
    SCOPED_TRACE(puzzle);
    const std::optional<LogicStep> step = TryEveryFinder(s, count.solution, tally);
    if (!step) break;
    ApplyLogicStep(s, *step);
  }
}

TEST(LogicSoundness, EveryTechniqueAtEveryStallOfManyPuzzles) {
  SolverState s;
  Tally tally;
  for (const char* file : {"9x9-mixed.txt", "9x9-hard.txt", "16x16.txt", "16x16-forcing.txt"}) {
    for (const std::string& puzzle : test::ReadPuzzleFile(file))
      WalkPuzzle(s, puzzle, tally);
  }
  // Generated puzzles of the hardest level, with fixed seeds.
  SolverState maker;
  InitGrid(maker, 3);
  NoProgress quiet;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    RandomSource random(seed);
    WalkPuzzle(s, GeneratePuzzle(quiet, maker, random, Level::Hardest), tally);
  }
  for (const char* file : {"9x9-hard.txt", "16x16.txt", "16x16-forcing.txt"}) {
    for (const std::string& puzzle : test::ReadPuzzleFile(file))
      WalkOpenGrid(s, puzzle, puzzle.size() == 81 ? 6 : 2, tally);
  }
  EXPECT_GT(tally.stalls, 100);
  // The techniques that the corpus shows; each must have been tried for real.
  for (const char* name :
       {"X-Wing", "Swordfish", "Skyscraper", "2-String Kite", "XY-Wing", "XYZ-Wing", "W-Wing",
        "Simple Colouring", "X-Chain", "XY-Chain", "Alternating Inference Chain",
        "Cell Forcing Chain", "Unit Forcing Chain", "Contradiction Chain"}) {
    EXPECT_GT(tally.fired[name], 0) << name;
  }
  for (const auto& [name, times] : tally.fired)
    std::printf("%-28s fired at %d stalls\n", name.c_str(), times);
  std::printf("%d puzzles, %d stalls, %d solved without a guess\n", tally.puzzles, tally.stalls,
              tally.solved);
}

// The explained path itself: every step sound, and the grid it reaches agrees with the solution.
TEST(LogicSoundness, ExplainedPathsAgreeWithTheSolution) {
  SolverState s;
  for (const char* file : {"9x9-hard.txt", "16x16-forcing.txt"}) {
    for (const std::string& puzzle : test::ReadPuzzleFile(file)) {
      const SolutionTally count = CountSolutions(puzzle, 2);
      if (count.solutions != 1) continue;
      InitGrid(s, BoxSideOfCellCount(puzzle.size()));
      const ExplainedPath path = ExplainPuzzle(s, puzzle, FindOptions{.knownUnique = true});
      for (const LogicStep& step : path.steps) {
        if (step.weight > 0) {
          EXPECT_EQ(FaultsOf(s.Geo(), step, count.solution), "") << puzzle;
        }
      }
      for (std::size_t i = 0; i < path.grid.size(); ++i) {
        if (path.grid[i] != '.') {
          EXPECT_EQ(path.grid[i], count.solution[i]) << puzzle;
        }
      }
      EXPECT_EQ(path.solved, path.grid == count.solution) << puzzle;
    }
  }
}

// Every sentence of the tutor names its cells "row R column C", never by the step log's letter
// and number: on the explained paths of the hard puzzles, and on the first steps of the 16 x 16
// grids, their givens placed and nothing more (the classic methods finish those puzzles alone).
TEST(LogicSoundness, TutorSentencesNameCellsByRowAndColumn) {
  SolverState s;
  std::map<int, int> advancedSteps;  // per box side
  for (const std::string& puzzle : test::ReadPuzzleFile("9x9-hard.txt")) {
    InitGrid(s, 3);
    const ExplainedPath path = ExplainPuzzle(s, puzzle, FindOptions{.knownUnique = true});
    for (const LogicStep& step : path.steps) {
      if (step.weight == 0) continue;
      ++advancedSteps[3];
      EXPECT_EQ(LetterNamedCellsIn(s.Geo(), step), "") << puzzle;
    }
  }
  for (const char* file : {"16x16.txt", "16x16-forcing.txt"}) {
    for (const std::string& puzzle : test::ReadPuzzleFile(file)) {
      test::LoadPuzzle(s, puzzle);
      s.options = SolveOptions{.text = false};
      ApplyGivens(s);
      for (int i = 0; i < 3; ++i) {
        const std::optional<LogicStep> step =
            FindAdvancedStep(Board{s.Geo(), s.candidates}, FindOptions{.knownUnique = true});
        if (!step) break;
        ++advancedSteps[4];
        EXPECT_EQ(LetterNamedCellsIn(s.Geo(), *step), "") << puzzle;
        ApplyLogicStep(s, *step);
      }
    }
  }
  EXPECT_GT(advancedSteps[3], 20);
  EXPECT_GT(advancedSteps[4], 10);
}

}  // namespace
}  // namespace vadivu
