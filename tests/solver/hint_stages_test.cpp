// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint_stages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/hint_stage_cases.h"
#include "support/sample_puzzles.h"

namespace vadivu {
namespace {

// How often `word` appears in the text, either case of its first letter.
int Occurrences(std::string text, const std::string& word) {
  // Only the text is lowered, so `word` must be given in lower case to be found.
  for (char& ch : text)
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  int count = 0;
  // The search goes on one character after each hit, so overlapping hits would count too.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    ++count;
  return count;
}

class HintStagesTest : public ::testing::Test {
 protected:
  // Each test gets a fresh state, but the loops within a test use it again for puzzle after
  // puzzle.
  SolverState s;

  // Sets up the grid before loading, since the size follows from the length of the puzzle: 81
  // characters make a box side of 3, 256 make 4. This also lets one test go from a 9 x 9 to a 16 x
  // 16 puzzle.
  std::optional<StagedHint> Stages(const std::string& puzzle) {
    InitGrid(s, BoxSideOfCellCount(puzzle.size()));
    LoadGivens(s, puzzle);
    return FindHintStages(s);
  }
};

TEST_F(HintStagesTest, EachKindOfStepInThreeStages) {
  for (const test::HintStageCase& c : test::HintStageCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<StagedHint> staged = Stages(c.puzzle);
    ASSERT_TRUE(staged.has_value());
    // The steps walked on the way come first and the deciding step fills the last three stages.
    // This has to stop the test on a mismatch, because the next line counts back three from the
    // end.
    ASSERT_EQ(staged->stages.size(), c.walkedStages + 3);
    const std::vector<HintStage> last(staged->stages.end() - 3, staged->stages.end());
    EXPECT_EQ(last, c.deciding);
    // The last stage is the hint sentence of the classic hint, for the same cell.
    EXPECT_EQ(staged->stages.back().text, staged->hint.sentence);
    EXPECT_EQ(staged->stages.back().cells, std::vector<int>{staged->hint.cell});
    // The classic hint search on the same grid, loaded afresh, gives the same hint.
    LoadGivens(s, c.puzzle);
    // Both searches work on the same state, so the givens had to be loaded again: otherwise this
    // one would start from what the staged search left there. The grid size is unchanged and needs
    // no new set-up.
    std::optional<Hint> classic = FindHint(s);
    ASSERT_TRUE(classic.has_value());
    EXPECT_EQ(classic->sentence, staged->hint.sentence);
    EXPECT_EQ(classic->cell, staged->hint.cell);
  }
}

TEST_F(HintStagesTest, WalkedHiddenSubsetsNameUnitAndCells) {
  // Relies on the last shared case being the one with two hidden subsets before its deciding step.
  // Each walked step gives two stages, first the unit alone and then the cells, so the first four
  // stages cover both. Cell numbers run along the rows: row 9 column 6 is 8 * 9 + 6 = 78.
  const std::optional<StagedHint> staged = Stages(test::HintStageCases().back().puzzle);
  ASSERT_TRUE(staged.has_value());
  const std::vector<HintStage> walked(staged->stages.begin(), staged->stages.begin() + 4);
  EXPECT_EQ(walked,
            (std::vector<HintStage>{
                {"A hidden subset in row 9 removes candidates.", "row 9", {}},
                {"In row 9 two symbols can only go in row 9 column 6 and row 9 column 8, so "
                 "those cells keep only them.",
                 "row 9",
                 {78, 80}},
                {"A hidden subset in block 8 removes candidates.", "block 8", {}},
                {"In block 8 two symbols can only go in row 7 column 5 and row 9 column 5, so "
                 "those cells keep only them.",
                 "block 8",
                 {59, 77}},
            }));
}

TEST_F(HintStagesTest, WalkedLineBlockNamesTheCellsItStrikesFrom) {
  const std::optional<StagedHint> staged =
      Stages("905300406046000803783406105408009061001704389009100042002947618007800004804601007");
  ASSERT_TRUE(staged.has_value());
  // One walked step of two stages plus the three of the deciding step; index 1 is therefore the
  // stage that names the cells.
  ASSERT_EQ(staged->stages.size(), 5u);
  EXPECT_EQ(staged->stages[1],
            (HintStage{"In row 7 one symbol can only go in block 7, so it is struck from the "
                       "other cells of block 7: it removes candidates from row 8 column 1, row 8 "
                       "column 2 and row 9 column 2.",
                       "block 7",
                       {64, 65, 74}}));
  // That stage carries the candidates struck, for the player's notes; no other stage does but
  // the one that tells how the deciding cell is left with one possibility.
  ASSERT_EQ(staged->struck.size(), staged->stages.size());
  // Collects the cells in the order they were struck, so the comparison below also checks that
  // order against the cells the stage names. The step concerns one symbol, so each cell loses
  // exactly one.
  std::vector<int> struckCells;
  for (const CellSymbols& removed : staged->struck[1]) {
    EXPECT_EQ(removed.symbols.Count(), 1) << removed.cell;
    struckCells.push_back(removed.cell);
  }
  EXPECT_EQ(struckCells, (std::vector<int>{64, 65, 74}));
  // Index 3 is left out on purpose: it is the stage that explains the deciding cell, which may
  // carry strikes of its own.
  for (std::size_t i : {0u, 2u, 4u})
    EXPECT_TRUE(staged->struck[i].empty()) << i;
}

TEST_F(HintStagesTest, OneStrikeListBesideEachStage) {
  for (const test::HintStageCase& c : test::HintStageCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<StagedHint> staged = Stages(c.puzzle);
    ASSERT_TRUE(staged.has_value());
    // The two lists are matched by index, so a stage without strikes still needs its own empty
    // entry.
    EXPECT_EQ(staged->struck.size(), staged->stages.size());
  }
}

TEST_F(HintStagesTest, WalkedSquareNamesItsCornersBeforeTheCellItSettles) {
  // D3, D8, F3 and F8 can hold 6 7 or 7 6: the square decides D3, and F3 is left with 7.
  const std::optional<StagedHint> staged = Stages(test::kTwoSolutions);
  ASSERT_TRUE(staged.has_value());
  // The square takes the first two stages and the naked single it leads to takes the last three.
  // Once D3 is settled as 6, F3 in the same column loses 6 and keeps 7. The corners are 30, 35, 48
  // and 53, for example 5 * 9 + 3 = 48 for F3.
  EXPECT_EQ(staged->stages,
            (std::vector<HintStage>{
                {"Four cells at the corners of a square hold the same two possibilities.", "", {}},
                {"Row 4 column 3, row 4 column 8, row 6 column 3 and row 6 column 8 hold the same "
                 "two possibilities; the square is resolved at row 4 column 3.",
                 "",
                 {30, 35, 48, 53}},
                {"Row 6 has a cell with only one possibility left.", "row 6", {}},
                {"Row 6 column 3 is the cell: the symbols already placed in its row, column and "
                 "block leave it only one possibility.",
                 "row 6",
                 {48}},
                {"Row 6 column 3 could only be 7", "row 6", {48}},
            }));
}

TEST_F(HintStagesTest, FirstStageNamesNoCellAndNoSymbol) {
  for (const test::HintStageCase& c : test::HintStageCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<StagedHint> staged = Stages(c.puzzle);
    ASSERT_TRUE(staged.has_value());
    const HintStage& first = staged->stages.front();
    EXPECT_TRUE(first.cells.empty());
    // It names one unit at most (a cell would take a row and a column) and no symbol.
    EXPECT_LE(Occurrences(first.text, "row ") + Occurrences(first.text, "column "), 1)
        << first.text;
    // The sentence that gives the symbol away reads "could only be", so its absence here shows
    // that the first stage does not tell the answer.
    EXPECT_EQ(first.text.find("could only"), std::string::npos) << first.text;
  }
}

TEST_F(HintStagesTest, SixteenBySixteenNamesUnitsUpToSixteen) {
  // The 16 x 16 hidden single is among the shared cases.
  const std::vector<test::HintStageCase> cases = {
      {"naked single",
       "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000400"
       "50090001D000000A74300F00000100000000D"
       "200000000A00000900DC6G000000E40004002009000CD130BG000A00548170C0E002090060000043G0003005010"
       "A0E00CA00G4200790000085300E060D0B00F7",
       {{"Row 12 has a cell with only one possibility left.", "row 12", {}},
        {"Row 12 column 5 is the cell: the symbols already placed in its row, column and block "
         "leave it only one possibility.",
         "row 12",
         {181}},
        {"Row 12 column 5 could only be E", "row 12", {181}}}},
  };
  for (const test::HintStageCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<StagedHint> staged = Stages(c.puzzle);
    ASSERT_TRUE(staged.has_value());
    // Compares the whole list, not just its end: this puzzle must need no walked step before the
    // deciding one. Row 12 column 5 is cell 11 * 16 + 5 = 181.
    EXPECT_EQ(staged->stages, c.deciding);
  }
}

TEST_F(HintStagesTest, NoStagesWithoutAHint) {
  // A solved grid has no open cell to hint at, and the result is then an empty optional rather
  // than a hint with no stages.
  EXPECT_FALSE(Stages(test::kEasySolution).has_value());
}

}  // namespace
}  // namespace vadivu
