// SPDX-License-Identifier: GPL-3.0-or-later
// A hint told step by step where the classic methods stall: the tutor's advanced step in three
// stages with its units shaded and its pattern marked, then "Remove them" striking its
// eliminations from the player's notes as one step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/grid_form_fixture.h"
#include "forms/hint_session.h"
#include "forms/shaded_cells.h"

namespace vadivu::test {
namespace {

// The classic methods stall here (a hard puzzle after its classic steps); a Finned X-Wing on 7
// removes 7 from row 9 column 2.
constexpr char kStuckGrid[] =
    "009023000640097003320001790004009050000000000060700430083100040190000365406930100";

class TutorHintSessionTest : public GridFormTest {
 protected:
  HintSession session{form};

  std::vector<int> Shaded(CellShade shade) const { return ShadedCells(form.board(), shade); }
};

TEST_F(TutorHintSessionTest, AStuckGridIsTaughtTheAdvancedStepThenItsEliminationsLeaveTheNotes) {
  Paste(form, kStuckGrid);
  FillInAllNotes(form);
  const std::vector<PlayCell> before = form.board().Cells();
  ASSERT_TRUE(form.board().NotesOf(74).Contains(6));  // 7 is the symbol at index 6

  // Columns 3 and 8, rows 5 and 9: the cells of all four units, the marked ones over them.
  std::vector<int> units;
  for (int k = 1; k <= 81; ++k) {
    const int row = (k - 1) / 9 + 1;
    const int column = (k - 1) % 9 + 1;
    if (column == 3 || column == 8 || row == 5 || row == 9) units.push_back(k);
  }
  const auto shadedUnits = [&](const std::vector<int>& marked) {
    std::vector<int> rest = units;
    std::erase_if(rest, [&](int k) { return std::ranges::find(marked, k) != marked.end(); });
    return rest;
  };

  const std::vector<HintStage> stages{
      {"Look for a Finned X-Wing on 7 in column 3, column 8, row 5 and row 9.", "column 3", {}},
      {"The Finned X-Wing is made of row 5 column 3 (7), row 8 column 3 (7), row 5 column 8 (7) "
       "and row 9 column 8 (7).",
       "column 3",
       {39, 66, 44, 80}},
      {"In columns 3 and 8, 7 can only go in rows 5 and 9 or on the fin at row 8 column 3; either "
       "way the cells of rows 5 and 9 in block 7 outside columns 3 and 8 cannot be 7: remove 7 "
       "from row 9 column 2.",
       "column 3",
       {74}}};
  ASSERT_TRUE(session.Start());
  for (std::size_t i = 0; i < stages.size(); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      ASSERT_TRUE(session.Next());
    }
    EXPECT_EQ(session.ShownStages().back(), stages[i]);
    std::vector<int> marked = stages[i].cells;
    std::ranges::sort(marked);
    EXPECT_EQ(Shaded(CellShade::HintCell), marked);
    EXPECT_EQ(Shaded(CellShade::HintUnit), shadedUnits(marked));
    // Showing the stages strikes nothing: that waits for "Remove them".
    EXPECT_EQ(form.board().Cells(), before);
    EXPECT_EQ(session.Offer(),
              i + 1 == stages.size() ? HintOffer::RemoveCandidates : HintOffer::Nothing);
  }
  EXPECT_FALSE(session.Next());

  session.Accept();
  EXPECT_FALSE(session.Active());
  EXPECT_EQ(Shaded(CellShade::HintCell), std::vector<int>{});
  EXPECT_EQ(Shaded(CellShade::HintUnit), std::vector<int>{});
  for (int k = 1; k <= 81; ++k) {
    const CandidateSet was = before[static_cast<std::size_t>(k - 1)].notes;
    EXPECT_EQ(form.board().NotesOf(k), k == 74 ? was.Without(CandidateSet::Single(6)) : was) << k;
  }
  EXPECT_EQ(form.board().ReadGridText(), kStuckGrid);
  form.Undo();  // one step takes it back whole
  EXPECT_EQ(form.board().Cells(), before);
}

TEST_F(TutorHintSessionTest, RemoveThemLeavesAGridWithoutNotesAsItIs) {
  Paste(form, kStuckGrid);
  ASSERT_TRUE(session.Start());
  while (session.Next()) {
  }
  ASSERT_EQ(session.Offer(), HintOffer::RemoveCandidates);
  session.Accept();
  for (int k = 1; k <= 81; ++k)
    EXPECT_TRUE(form.board().NotesOf(k).IsEmpty()) << k;
  form.Undo();  // no step of the session's own: Undo takes back the paste
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
}

}  // namespace
}  // namespace vadivu::test
