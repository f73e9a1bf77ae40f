// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint_stages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/sample_puzzles.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

// Stage 1 (where to look), stage 2 (the cells and why) and the hint sentence of the deciding
// step, each with its unit and cells (cell numbers, 1-based).
struct StagedCase {
  const char* name;
  std::string puzzle;
  std::vector<HintStage> deciding;  // the last three stages
  std::size_t walkedStages = 0;     // stages of the elimination steps walked before them
};

std::vector<StagedCase> Cases() {
  return {
      {"naked single",
       test::kEasyPuzzle,
       {{"Row 2 has a cell with only one possibility left.", "row 2", {}},
        {"Row 2 column 7 is the cell: the symbols already placed in its row, column and block "
         "leave it only one possibility.",
         "row 2",
         {16}},
        {"Row 2 column 7 could only be 7", "row 2", {16}}}},
      {"hidden single in a block",
       "040007003910300002003000005100095004059000261000620009000000126300006458600400937",
       {{"There is a hidden single in block 5.", "block 5", {}},
        {"Row 6 column 6 is the only cell of block 5 where one of the symbols it still lacks can "
         "go.",
         "block 5",
         {51}},
        {"Row 6 column 6 could only be 1", "block 5", {51}}}},
      {"hidden single in a row",
       "005004938008090046409300072296043080173852469854000320942006800500020604000400200",
       {{"There is a hidden single in row 8.", "row 8", {}},
        {"Row 8 column 2 is the only cell of row 8 where one of the symbols it still lacks can "
         "go.",
         "row 8",
         {65}},
        {"Row 8 column 2 could only be 3", "row 8", {65}}}},
      {"hidden single in a column",
       "040007093910308042003249015100095304059034261030621509000003126300006458680402937",
       {{"There is a hidden single in column 1.", "column 1", {}},
        {"Row 1 column 1 is the only cell of column 1 where one of the symbols it still lacks "
         "can go.",
         "column 1",
         {1}},
        {"Row 1 column 1 could only be 2", "column 1", {1}}}},
      {"line-block reduction",
       "319600048602008013805031006080305604093000850564800030050780309030000407020003105",
       {{"A line\u2013block reduction in row 7 removes candidates.", "row 7", {}},
        {"In row 7 one symbol can only go in block 7, so it is struck from the other cells of "
         "block 7: row 8 column 1 is left with one possibility.",
         "block 7",
         {64}},
        {"Row 8 column 1 could only be 9", "row 7", {64}}}},
      {"block-line reduction",
       "000009781819753246702801953508070019096105400107930005683507104970010000001300000",
       {{"A block\u2013line reduction in block 4 removes candidates.", "block 4", {}},
        {"In block 4 one symbol can only go in column 2, so it is struck from the rest of column "
         "2: row 3 column 2 is left with one possibility.",
         "column 2",
         {20}},
        {"Row 3 column 2 could only be 6", "block 4", {20}}}},
      {"naked pair",
       "048000510350480060970025438039054871710000045584070320867913254425060193193542080",
       {{"A naked pair in column 4 removes candidates.", "column 4", {}},
        {"Row 3 column 4 and row 6 column 4 hold the same two possibilities, so no other cell of "
         "column 4 can have them: row 4 column 4 is left with one possibility.",
         "column 4",
         {22, 49, 31}},
        {"By ruling out possibilities, row 4 column 4 could only be 2", "column 4", {31}}}},
      {"cell forcing",
       "307106000125730900800502137279653418530801790018070305703060041002315879901407603",
       {{"Trying every possibility of a cell in block 3 decides another cell.", "block 3", {}},
        {"Whichever possibility row 1 column 7 takes, row 1 column 2 ends up with the same "
         "symbol.",
         "block 3",
         {7, 2}},
        {"By making certain assumptions in a field it seems that row 1 column 2 could only be 9",
         "block 3",
         {2}}}},
      // Two hidden subsets are walked before the hidden single they lead to.
      {"hidden subsets walked",
       "705004938308090046469380072296143785173852469854000321942006800530028604680400200",
       {{"There is a hidden single in column 5.", "column 5", {}},
        {"Row 6 column 5 is the only cell of column 5 where one of the symbols it still lacks "
         "can go.",
         "column 5",
         {50}},
        {"Row 6 column 5 could only be 7", "column 5", {50}}},
       4},
  };
}

// How often `word` appears in the text, either case of its first letter.
int Occurrences(std::string text, const std::string& word) {
  for (char& ch : text)
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  int count = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    ++count;
  return count;
}

class HintStagesTest : public ::testing::Test {
 protected:
  ScriptedWindowSystem windows;
  SolverState s{windows};

  std::optional<StagedHint> Stages(const std::string& puzzle) {
    InitGrid(s, BoxSideOfCellCount(puzzle.size()));
    LoadGivens(s, puzzle);
    return FindHintStages(s);
  }
};

TEST_F(HintStagesTest, EachKindOfStepInThreeStages) {
  for (const StagedCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::optional<StagedHint> staged = Stages(c.puzzle);
    ASSERT_TRUE(staged.has_value());
    ASSERT_EQ(staged->Stages.size(), c.walkedStages + 3);
    const std::vector<HintStage> last(staged->Stages.end() - 3, staged->Stages.end());
    EXPECT_EQ(last, c.deciding);
    // The last stage is the hint sentence of the classic hint, for the same cell.
    EXPECT_EQ(staged->Stages.back().Text, staged->Hint.Sentence);
    EXPECT_EQ(staged->Stages.back().Cells, std::vector<int>{staged->Hint.Cell});
    // The classic hint search on the same grid, loaded afresh, gives the same hint.
    LoadGivens(s, c.puzzle);
    std::optional<Hint> classic = FindHint(s);
    ASSERT_TRUE(classic.has_value());
    EXPECT_EQ(classic->Sentence, staged->Hint.Sentence);
    EXPECT_EQ(classic->Cell, staged->Hint.Cell);
  }
}

TEST_F(HintStagesTest, WalkedHiddenSubsetsNameUnitAndCells) {
  const std::optional<StagedHint> staged = Stages(Cases().back().puzzle);
  ASSERT_TRUE(staged.has_value());
  const std::vector<HintStage> walked(staged->Stages.begin(), staged->Stages.begin() + 4);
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
  ASSERT_EQ(staged->Stages.size(), 5u);
  EXPECT_EQ(staged->Stages[1],
            (HintStage{"In row 7 one symbol can only go in block 7, so it is struck from the "
                       "other cells of block 7: it removes candidates from row 8 column 1, row 8 "
                       "column 2 and row 9 column 2.",
                       "block 7",
                       {64, 65, 74}}));
  // That stage carries the candidates struck, for the player's notes; no other stage does but
  // the one that tells how the deciding cell is left with one possibility.
  ASSERT_EQ(staged->Struck.size(), staged->Stages.size());
  std::vector<int> struckCells;
  for (const CellSymbols& removed : staged->Struck[1]) {
    EXPECT_EQ(removed.Symbols.Count(), 1) << removed.Cell;
    struckCells.push_back(removed.Cell);
  }
  EXPECT_EQ(struckCells, (std::vector<int>{64, 65, 74}));
  for (std::size_t i : {0u, 2u, 4u})
    EXPECT_TRUE(staged->Struck[i].empty()) << i;
}

TEST_F(HintStagesTest, OneStrikeListBesideEachStage) {
  for (const StagedCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::optional<StagedHint> staged = Stages(c.puzzle);
    ASSERT_TRUE(staged.has_value());
    EXPECT_EQ(staged->Struck.size(), staged->Stages.size());
  }
}

TEST_F(HintStagesTest, WalkedSquareNamesItsCornersBeforeTheCellItSettles) {
  // D3, D8, F3 and F8 can hold 6 7 or 7 6: the square decides D3, and F3 is left with 7.
  const std::optional<StagedHint> staged = Stages(test::kTwoSolutions);
  ASSERT_TRUE(staged.has_value());
  EXPECT_EQ(staged->Stages,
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
  for (const StagedCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::optional<StagedHint> staged = Stages(c.puzzle);
    ASSERT_TRUE(staged.has_value());
    const HintStage& first = staged->Stages.front();
    EXPECT_TRUE(first.Cells.empty());
    // It names one unit at most (a cell would take a row and a column) and no symbol.
    EXPECT_LE(Occurrences(first.Text, "row ") + Occurrences(first.Text, "column "), 1)
        << first.Text;
    EXPECT_EQ(first.Text.find("could only"), std::string::npos) << first.Text;
  }
}

TEST_F(HintStagesTest, SixteenBySixteenNamesUnitsUpToSixteen) {
  const std::vector<StagedCase> cases = {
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
      {"hidden single in a block",
       "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000400"
       "50090001D000000A74300F00000100000000D"
       "200000000A00000900DC6G000000E40004002009000CD130BG00EA00548170C0E002090060000043G0003005010"
       "A0E00CA00G4200790000085300E060D0B00F7",
       {{"There is a hidden single in block 4.", "block 4", {}},
        {"Row 4 column 15 is the only cell of block 4 where one of the symbols it still lacks "
         "can go.",
         "block 4",
         {63}},
        {"Row 4 column 15 could only be E", "block 4", {63}}}},
  };
  for (const StagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<StagedHint> staged = Stages(c.puzzle);
    ASSERT_TRUE(staged.has_value());
    EXPECT_EQ(staged->Stages, c.deciding);
  }
}

TEST_F(HintStagesTest, NoStagesWithoutAHint) {
  EXPECT_FALSE(Stages(test::kEasySolution).has_value());
}

}  // namespace
}  // namespace vadivu
