// SPDX-License-Identifier: GPL-3.0-or-later
// The staged hint of the tutor: the classic staged hint untouched where it has one, and the
// next advanced step in three stages where the classic methods are stuck.
#include <gtest/gtest.h>

#include "logic/techniques.h"
#include "logic/tutor_hint.h"
#include "solver/hints.h"
#include "solver/placing.h"
#include "solver/solve_driver.h"
#include "solver/stage_text.h"
#include "support/puzzle_corpus.h"

namespace vadivu {
namespace {

// The grid where the classic methods stall on a puzzle: its decided cells as entries.
std::string StuckGrid(SolverState& s, const std::string& puzzle) {
  test::LoadPuzzle(s, puzzle);
  SolvePuzzle(s, SolveOptions{.text = false});
  std::string grid;
  for (int cell = 1; cell <= s.Geo().cellCount; ++cell) {
    const CandidateSet c = s.candidates[static_cast<std::size_t>(cell)];
    grid += c.IsSingle() ? s.Geo().SymbolChar(c.First()) : '0';
  }
  return grid;
}

TEST(TutorHint, ClassicStagesAreKeptAsTheyAre) {
  SolverState s;
  for (const std::string& puzzle : test::ReadPuzzleFile("9x9-mixed.txt")) {
    test::LoadPuzzle(s, puzzle);
    const std::optional<StagedHint> classic = FindHintStages(s);
    if (!classic) continue;
    test::LoadPuzzle(s, puzzle);
    const std::optional<TutorHint> tutor = FindTutorHint(s, FindOptions{.knownUnique = true});
    ASSERT_TRUE(tutor.has_value());
    EXPECT_EQ(tutor->stages, classic->stages);
    EXPECT_FALSE(tutor->advanced.has_value());
    ASSERT_TRUE(tutor->hint.has_value());
    EXPECT_EQ(tutor->hint->sentence, classic->hint.sentence);
    return;
  }
  FAIL() << "no puzzle with a classic hint";
}

TEST(TutorHint, StuckGridGetsTheNextAdvancedStepInThreeStages) {
  SolverState s;
  int stuck = 0;
  for (const std::string& puzzle : test::ReadPuzzleFile("9x9-hard.txt")) {
    const std::string grid = StuckGrid(s, puzzle);
    test::LoadPuzzle(s, grid);
    if (FindHint(s).has_value() || grid.find('0') == std::string::npos) continue;
    ++stuck;
    test::LoadPuzzle(s, grid);
    const std::vector<CandidateSet> loaded = s.candidates;
    const std::optional<TutorHint> hint = FindTutorHint(s, FindOptions{.knownUnique = true});
    ASSERT_TRUE(hint.has_value()) << grid;
    ASSERT_TRUE(hint->advanced.has_value());
    ASSERT_EQ(hint->stages.size(), 3u);
    ASSERT_EQ(hint->struck.size(), 3u);
    const LogicStep& step = *hint->advanced;
    // Where to look names no cell; the pattern's cells come next; then the sentence.
    EXPECT_TRUE(hint->stages[0].cells.empty());
    for (int cell = 1; cell <= s.Geo().cellCount; ++cell)
      EXPECT_EQ(hint->stages[0].text.find(CellPhrase(s.Geo(), cell)), std::string::npos);
    EXPECT_EQ(hint->stages[1].cells, step.cells);
    EXPECT_EQ(hint->stages[2].text, step.text);
    EXPECT_EQ(hint->struck[2].size(), step.eliminations.size());
    EXPECT_FALSE(step.placements.empty() && step.eliminations.empty());
    // The grid is left as it was loaded.
    EXPECT_EQ(s.candidates, loaded);
  }
  EXPECT_GT(stuck, 5);
}

// On a 16 x 16 grid the stages name rows and columns past 9 by number and symbols by letter: the
// first advanced step of a puzzle once its givens are placed, every stage asserted whole.
TEST(TutorHint, SixteenBySixteenStagesNameRowsAndColumnsByNumber) {
  SolverState s;
  const std::string puzzle = test::ReadPuzzleFile("16x16.txt").at(1);
  test::LoadPuzzle(s, puzzle);
  s.options = SolveOptions{.text = false};
  ApplyGivens(s);
  const std::optional<LogicStep> step =
      FindAdvancedStep(Board{s.Geo(), s.candidates}, FindOptions{.knownUnique = true});
  ASSERT_TRUE(step.has_value());
  std::vector<std::string> texts;
  for (const HintStage& stage : AdvancedStages(s.Geo(), *step))
    texts.push_back(stage.text);
  const std::vector<std::string> expected = {
      "Look for an X-Wing on G in row 9, row 16, column 14 and column 16.",
      "The X-Wing is made of row 9 column 14 (G), row 9 column 16 (G), row 16 column 14 (G) and "
      "row 16 column 16 (G).",
      "In rows 9 and 16, G can only go in columns 14 and 16, so those lines take the Gs of columns "
      "14 and 16: remove G from row 3 column 14, row 4 column 14, row 3 column 16 and row 4 column "
      "16."};
  EXPECT_EQ(texts, expected);
}

}  // namespace
}  // namespace vadivu
