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
#include "forms/shaded_cells.h"
#include "support/hint_stage_cases.h"

namespace vadivu::test {
namespace {

class HintSessionTest : public GridFormTest {
 protected:
  HintSession session{form};

  std::vector<int> Shaded(CellShade shade) const { return ShadedCells(form.board(), shade); }
  // The cells of a row, column or block, in cell order.
  std::vector<int> UnitCells(Unit unit, int index) const {
    const Geometry& g = form.board().Geo();
    std::vector<int> cells;
    for (int position = 0; position < g.unitSize; ++position)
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

// The unit a stage shades, from its name: "row 3", "column 4", "block 5".
Unitised UnitNamed(const std::string& name) {
  const std::size_t space = name.find(' ');
  const std::string kind = name.substr(0, space);
  const int index = std::stoi(name.substr(space + 1));
  return {kind == "row" ? Unit::Row : kind == "column" ? Unit::Column : Unit::Block, index};
}

TEST_F(HintSessionTest, EachKindOfStepStageByStageWithItsShadesThenPutInPlace) {
  for (const HintStageCase& c : HintStageCases()) {
    SCOPED_TRACE(c.name);
    const std::size_t stages = c.walkedStages + 3;
    UseGridSize(c.puzzle.size() == 256 ? 4 : 3);
    Paste(form, c.puzzle);
    const std::string before = form.board().ReadGridText();
    ASSERT_TRUE(session.Start());
    for (std::size_t shown = 1; shown < stages - 2; ++shown) {
      EXPECT_EQ(session.Offer(), HintOffer::Nothing);
      ASSERT_TRUE(session.Next());
    }
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const std::vector<HintStage> shown = session.ShownStages();
      ASSERT_EQ(shown.size(), stages - 2 + i);
      EXPECT_EQ(shown.back(), c.deciding[i]);
      std::vector<int> marked = c.deciding[i].cells;
      std::sort(marked.begin(), marked.end());
      EXPECT_EQ(Shaded(CellShade::HintCell), marked);
      const Unitised unit = UnitNamed(c.deciding[i].unit);
      EXPECT_EQ(Shaded(CellShade::HintUnit), Without(UnitCells(unit.unit, unit.index), marked));
      EXPECT_EQ(session.Offer(), i == 2 ? HintOffer::PutInPlace : HintOffer::Nothing);
      EXPECT_EQ(session.Next(), i < 2);
    }
    EXPECT_TRUE(session.AtLastStage());
    const int cell = c.deciding[2].cells.front();
    session.Accept();
    EXPECT_FALSE(session.Active());
    EXPECT_EQ(form.board().CellText(cell),
              c.deciding[2].text.substr(c.deciding[2].text.size() - 1));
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
  EXPECT_EQ(
      session.ShownStages(),
      (std::vector<HintStage>{{"The 6 in row 1 column 2 is not part of the solution.", "", {2}}}));
  // The wrong entry in the mistake look, never in the hint's green.
  EXPECT_EQ(Shaded(CellShade::Mistake), std::vector<int>{2});
  EXPECT_EQ(Shaded(CellShade::HintCell), std::vector<int>{});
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
  EXPECT_EQ(
      session.ShownStages(),
      (std::vector<HintStage>{
          {"Your notes in row 1 column 2 leave out a symbol that the cell needs.", "", {2}}}));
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
  EXPECT_EQ(session.ShownStages().back().cells, (std::vector<int>{64, 65, 74}));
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
  EXPECT_NE(session.ShownStages().back().text, "Row 2 column 7 could only be 7");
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
