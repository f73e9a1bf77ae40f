// SPDX-License-Identifier: GPL-3.0-or-later
// A hint told step by step, driven without a window: the stages one by one with what they shade,
// the wrong entry and the grid without solution named first, notes that leave out a needed
// symbol, notes struck on the way, "Put it in place" as one step, and the end of a session when
// the grid changes under it.
#include "forms/hint_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/grid_form_fixture.h"

namespace vadivu::test {
namespace {

class HintSessionTest : public GridFormTest {
 protected:
  HintSession session{form};

  // The cells of each shade, in cell order.
  std::vector<int> Shaded(CellShade shade) const {
    std::vector<int> cells;
    for (int k = 1; k <= form.board().CellCount(); ++k) {
      if (form.board().ShadeOf(k) == shade) cells.push_back(k);
    }
    return cells;
  }
  // The cells of a row, column or block, in cell order.
  std::vector<int> UnitCells(Unit unit, int index) const {
    const Geometry& g = form.board().Geo();
    std::vector<int> cells;
    for (int position = 0; position < g.UnitSize; ++position)
      cells.push_back(g.UnitCell(unit, index - 1, position));
    std::sort(cells.begin(), cells.end());
    return cells;
  }
  static std::vector<int> Without(std::vector<int> cells, const std::vector<int>& marked) {
    std::erase_if(
        cells, [&](int k) { return std::find(marked.begin(), marked.end(), k) != marked.end(); });
    return cells;
  }
};

struct Unitised {
  Unit unit;
  int index;  // counted from 1
};

// The last three stages of the hint of a pasted puzzle: text, the unit shaded and the cells
// marked, then the value that "Put it in place" writes.
struct SessionCase {
  const char* name;
  std::string puzzle;
  std::vector<HintStage> deciding;
  std::vector<Unitised> units;  // the unit of each of the three stages
  std::size_t stages;           // all stages, walked ones included
};

std::vector<SessionCase> Cases() {
  const std::string k16 =
      "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000400"
      "50090001D000000A74300F00000100000000D"
      "200000000A00000900DC6G000000E40004002009000CD130BG00EA00548170C0E002090060000043G0003005010"
      "A0E00CA00G4200790000085300E060D0B00F7";
  return {
      {"naked single",
       kEasyPuzzle,
       {{"Row 2 has a cell with only one possibility left.", "row 2", {}},
        {"Row 2 column 7 is the cell: the symbols already placed in its row, column and block "
         "leave it only one possibility.",
         "row 2",
         {16}},
        {"Row 2 column 7 could only be 7", "row 2", {16}}},
       {{Unit::Row, 2}, {Unit::Row, 2}, {Unit::Row, 2}},
       3},
      {"hidden single in a block",
       "040007003910300002003000005100095004059000261000620009000000126300006458600400937",
       {{"There is a hidden single in block 5.", "block 5", {}},
        {"Row 6 column 6 is the only cell of block 5 where one of the symbols it still lacks can "
         "go.",
         "block 5",
         {51}},
        {"Row 6 column 6 could only be 1", "block 5", {51}}},
       {{Unit::Block, 5}, {Unit::Block, 5}, {Unit::Block, 5}},
       3},
      {"hidden single in a column",
       "040007093910308042003249015100095304059034261030621509000003126300006458680402937",
       {{"There is a hidden single in column 1.", "column 1", {}},
        {"Row 1 column 1 is the only cell of column 1 where one of the symbols it still lacks "
         "can go.",
         "column 1",
         {1}},
        {"Row 1 column 1 could only be 2", "column 1", {1}}},
       {{Unit::Column, 1}, {Unit::Column, 1}, {Unit::Column, 1}},
       3},
      {"line-block reduction",
       "319600048602008013805031006080305604093000850564800030050780309030000407020003105",
       {{"A line\u2013block reduction in row 7 removes candidates.", "row 7", {}},
        {"In row 7 one symbol can only go in block 7, so it is struck from the other cells of "
         "block 7: row 8 column 1 is left with one possibility.",
         "block 7",
         {64}},
        {"Row 8 column 1 could only be 9", "row 7", {64}}},
       {{Unit::Row, 7}, {Unit::Block, 7}, {Unit::Row, 7}},
       3},
      {"naked pair",
       "048000510350480060970025438039054871710000045584070320867913254425060193193542080",
       {{"A naked pair in column 4 removes candidates.", "column 4", {}},
        {"Row 3 column 4 and row 6 column 4 hold the same two possibilities, so no other cell of "
         "column 4 can have them: row 4 column 4 is left with one possibility.",
         "column 4",
         {22, 49, 31}},
        {"By ruling out possibilities, row 4 column 4 could only be 2", "column 4", {31}}},
       {{Unit::Column, 4}, {Unit::Column, 4}, {Unit::Column, 4}},
       3},
      {"cell forcing",
       "307106000125730900800502137279653418530801790018070305703060041002315879901407603",
       {{"Trying every possibility of a cell in block 3 decides another cell.", "block 3", {}},
        {"Whichever possibility row 1 column 7 takes, row 1 column 2 ends up with the same "
         "symbol.",
         "block 3",
         {7, 2}},
        {"By making certain assumptions in a field it seems that row 1 column 2 could only be 9",
         "block 3",
         {2}}},
       {{Unit::Block, 3}, {Unit::Block, 3}, {Unit::Block, 3}},
       3},
      {"hidden subsets walked, then a hidden single",
       "705004938308090046469380072296143785173852469854000321942006800530028604680400200",
       {{"There is a hidden single in column 5.", "column 5", {}},
        {"Row 6 column 5 is the only cell of column 5 where one of the symbols it still lacks "
         "can go.",
         "column 5",
         {50}},
        {"Row 6 column 5 could only be 7", "column 5", {50}}},
       {{Unit::Column, 5}, {Unit::Column, 5}, {Unit::Column, 5}},
       7},
      {"16 x 16 hidden single in a block",
       k16,
       {{"There is a hidden single in block 4.", "block 4", {}},
        {"Row 4 column 15 is the only cell of block 4 where one of the symbols it still lacks "
         "can go.",
         "block 4",
         {63}},
        {"Row 4 column 15 could only be E", "block 4", {63}}},
       {{Unit::Block, 4}, {Unit::Block, 4}, {Unit::Block, 4}},
       3},
  };
}

TEST_F(HintSessionTest, EachKindOfStepStageByStageWithItsShadesThenPutInPlace) {
  for (const SessionCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    UseGridSize(c.puzzle.size() == 256 ? 4 : 3);
    Paste(form, c.puzzle);
    const std::string before = form.board().ReadGridText();
    ASSERT_TRUE(session.Start());
    for (std::size_t shown = 1; shown < c.stages - 2; ++shown) {
      EXPECT_EQ(session.Offer(), HintOffer::Nothing);
      ASSERT_TRUE(session.Next());
    }
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const std::vector<HintStage> shown = session.ShownStages();
      ASSERT_EQ(shown.size(), c.stages - 2 + i);
      EXPECT_EQ(shown.back(), c.deciding[i]);
      std::vector<int> marked = c.deciding[i].Cells;
      std::sort(marked.begin(), marked.end());
      EXPECT_EQ(Shaded(CellShade::HintCell), marked);
      EXPECT_EQ(Shaded(CellShade::HintUnit),
                Without(UnitCells(c.units[i].unit, c.units[i].index), marked));
      EXPECT_EQ(session.Offer(), i == 2 ? HintOffer::PutInPlace : HintOffer::Nothing);
      EXPECT_EQ(session.Next(), i < 2);
    }
    EXPECT_TRUE(session.AtLastStage());
    const int cell = c.deciding[2].Cells.front();
    session.Accept();
    EXPECT_FALSE(session.Active());
    EXPECT_EQ(form.board().CellText(cell),
              c.deciding[2].Text.substr(c.deciding[2].Text.size() - 1));
    // As after the classic hint: the cell marked over its row and column, until the focus moves.
    EXPECT_EQ(form.board().ShadeOf(cell), CellShade::HintCell);
    std::string after = before;
    after[static_cast<std::size_t>(cell - 1)] = form.board().CellText(cell).front();
    EXPECT_EQ(form.board().ReadGridText(), after);
    form.Undo();  // one step takes it back
    EXPECT_EQ(form.board().ReadGridText(), before);
    EXPECT_EQ(windows.Messages(), std::vector<std::string>{});
  }
}

TEST_F(HintSessionTest, AWrongEntryComesFirstAndIsRemovedAsOneStep) {
  Paste(form, kEasyPuzzle);
  form.TypeInCell(2, "6");  // A2 holds 7 in the only solution; 6 breaks no rule there
  ASSERT_EQ(form.board().CellText(2), "6");
  ASSERT_TRUE(session.Start());
  EXPECT_EQ(session.ShownStages(),
            (std::vector<HintStage>{{"The 6 in A2 does not belong to the solution.", "", {2}}}));
  EXPECT_EQ(Shaded(CellShade::HintCell), std::vector<int>{2});
  EXPECT_EQ(Shaded(CellShade::HintUnit), std::vector<int>{});
  EXPECT_TRUE(session.AtLastStage());
  EXPECT_FALSE(session.Next());
  EXPECT_EQ(session.Offer(), HintOffer::RemoveEntry);
  session.Accept();
  EXPECT_EQ(form.board().CellText(2), "");
  EXPECT_FALSE(session.Active());
  form.Undo();
  EXPECT_EQ(form.board().CellText(2), "6");
  form.Undo();
  EXPECT_EQ(form.board().ReadGridText(), kEasyPuzzle);
}

TEST_F(HintSessionTest, AGridWithoutSolutionIsSaidSo) {
  ClearCommand(form);
  // Typed in, so no puzzle is known: A2 holds 6, and the grid cannot be finished.
  for (int k = 1; k <= 81; ++k) {
    if (kNoSolution[k - 1] != '0') form.TypeInCell(k, std::string(1, kNoSolution[k - 1]));
  }
  ASSERT_EQ(form.board().ReadGridText(), kNoSolution);
  ASSERT_TRUE(session.Start());
  EXPECT_EQ(session.ShownStages(),
            (std::vector<HintStage>{
                {"The grid as it stands has no solution: an entry is wrong.", "", {}}}));
  EXPECT_EQ(session.Offer(), HintOffer::Nothing);
  EXPECT_EQ(Shaded(CellShade::HintCell), std::vector<int>{});
  EXPECT_EQ(Shaded(CellShade::HintUnit), std::vector<int>{});
  session.Accept();  // nothing to accept
  EXPECT_EQ(form.board().ReadGridText(), kNoSolution);
}

TEST_F(HintSessionTest, NotesLeavingOutTheSolutionSymbolComeBeforeTheHint) {
  Paste(form, kEasyPuzzle);
  FillInAllNotes(form);
  form.SetNotesMode(true);
  form.TypeInCell(2, "7");  // A2 needs the 7 that its notes now leave out
  ASSERT_FALSE(form.board().NotesOf(2).Contains(6));
  ASSERT_TRUE(session.Start());
  EXPECT_EQ(session.ShownStages(),
            (std::vector<HintStage>{
                {"Your notes in A2 leave out a symbol that the cell needs.", "", {2}}}));
  EXPECT_EQ(Shaded(CellShade::HintCell), std::vector<int>{2});
  // Then the hint itself.
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(session.Next());
  EXPECT_FALSE(session.Next());
  EXPECT_EQ(session.ShownStages().back(),
            (HintStage{"Row 2 column 7 could only be 7", "row 2", {16}}));
  // In notes mode too, "Put it in place" writes the value.
  session.Accept();
  EXPECT_EQ(form.board().CellText(16), "7");
  EXPECT_TRUE(form.NotesMode());
}

TEST_F(HintSessionTest, AWalkedEliminationStrikesThePlayersNotesAsOneStep) {
  Paste(form, "905300406046000803783406105408009061001704389009100042002947618007800004804601007");
  FillInAllNotes(form);
  const std::vector<PlayCell> before = form.board().Cells();
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Next());  // the cells of the walked line-block reduction
  EXPECT_EQ(session.ShownStages().back().Cells, (std::vector<int>{64, 65, 74}));
  std::vector<int> changed;
  for (int k = 1; k <= 81; ++k) {
    const CandidateSet was = before[static_cast<std::size_t>(k - 1)].notes;
    const CandidateSet now = form.board().NotesOf(k);
    if (was == now) continue;
    changed.push_back(k);
    EXPECT_EQ(now.Without(was), CandidateSet{}) << k;  // only struck, never added
    EXPECT_LT(now.Count(), was.Count()) << k;
  }
  EXPECT_EQ(changed, (std::vector<int>{64, 65, 74}));
  // The session's own change does not end it.
  EXPECT_FALSE(session.GameChanged());
  EXPECT_TRUE(session.Active());
  form.Undo();
  EXPECT_EQ(form.board().Cells(), before);
}

TEST_F(HintSessionTest, NotesAreLeftAloneWhenThePlayerKeepsNone) {
  Paste(form, "905300406046000803783406105408009061001704389009100042002947618007800004804601007");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Next());
  for (int k = 1; k <= 81; ++k)
    EXPECT_TRUE(form.board().NotesOf(k).IsEmpty()) << k;
  form.Undo();  // no step of the session's own: Undo takes back the paste
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
}

TEST_F(HintSessionTest, AChangeOfTheGridEndsTheSessionAndItsMarks) {
  Paste(form, kEasyPuzzle);
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Next());
  form.CellFocused(41);  // looking elsewhere changes nothing
  EXPECT_FALSE(session.GameChanged());
  EXPECT_EQ(Shaded(CellShade::HintCell), std::vector<int>{16});
  form.TypeInCell(16, "7");
  EXPECT_TRUE(session.GameChanged());
  EXPECT_FALSE(session.Active());
  EXPECT_EQ(Shaded(CellShade::HintCell), std::vector<int>{});
  // The next hint is worked out from the grid as it now stands.
  ASSERT_TRUE(session.Start());
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(session.Next());
  EXPECT_NE(session.ShownStages().back().Text, "Row 2 column 7 could only be 7");
}

TEST_F(HintSessionTest, NoSessionOnAFinishedGrid) {
  Paste(form, kEasySolution);
  EXPECT_FALSE(session.Start());
  EXPECT_FALSE(session.Active());
  EXPECT_FALSE(session.Next());
  EXPECT_EQ(Shaded(CellShade::HintCell), std::vector<int>{});
}

}  // namespace
}  // namespace vadivu::test
