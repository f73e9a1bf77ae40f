// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's grid, cell entry and checking, and the labels of missing symbols, driven
// without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/grid_form_fixture.h"

namespace vadivu::test {
namespace {

// The 5 is part of the expected text, so tests that compare against this constant must cause their
// clashes with a 5.
const std::string kConflict9 =
    "the digit 5 is not possible here.\r\nIt must already have been used in this row,column or "
    "3x3 block";

// Records cell numbers and counts rebuilds in place of a window. A test keeps it as a local while
// the form belongs to the fixture, so the test must call SetView(nullptr) before it ends, or the
// form would keep a pointer to a destroyed view.
struct RecordingView : GridFormView {
  void FocusMoved(int cell) override { focus.push_back(cell); }
  void GridRebuilt() override { ++rebuilds; }
  std::vector<int> focus;
  int rebuilds = 0;
};

TEST_F(GridFormTest, StartsAsAnEmptyGreyNineByNineGridWithTemplateLabels) {
  EXPECT_EQ(form.board().CellCount(), 81);
  EXPECT_EQ(form.board().LevelLabel(), "Level : ");
  EXPECT_FALSE(program.settings.rightClickEnabled);
  EXPECT_EQ(form.Metrics().cellSize, 32);
  EXPECT_EQ(form.Metrics().windowWidth, 511);
  EXPECT_EQ(form.Metrics().windowHeight, 508);
  for (int k = 1; k <= 81; ++k) {
    EXPECT_EQ(form.board().CellText(k), "");
    // Grey marks a grid nobody has touched. ClearGrid leaves red cells instead, and a rejected
    // character leaves a black one, so the colour tells these empty states apart.
    EXPECT_EQ(form.board().CellColourOf(k), CellColour::Grey);
  }
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(form.board().RowLabel(i), "123456789");
    EXPECT_EQ(form.board().ColumnLabel(i), "123456789");
  }
  EXPECT_FALSE(form.board().HasPuzzle());
  EXPECT_EQ(form.board().ReadGridText(), std::string(81, '0'));
}

// Cell 1 lies in row 1 and column 1, so a 7 there takes the 7 out of those two labels; the loop
// from 2 to 9 proves that no other label was rewritten.
TEST_F(GridFormTest, AValueUpdatesOnlyItsRowAndColumnLabelAndMovesTheFocus) {
  form.SetCellText(1, "7");
  EXPECT_EQ(form.board().CellText(1), "7");
  EXPECT_EQ(form.board().CellColourOf(1), CellColour::Grey);  // a new value keeps the cell's colour
  EXPECT_EQ(form.board().RowLabel(1), "12345689");
  EXPECT_EQ(form.board().ColumnLabel(1), "12345689");
  for (int i = 2; i <= 9; ++i) {
    EXPECT_EQ(form.board().RowLabel(i), "123456789");
    EXPECT_EQ(form.board().ColumnLabel(i), "123456789");
  }
  EXPECT_EQ(form.FocusedCell(), 2);
  EXPECT_TRUE(windows.events.empty());
  EXPECT_TRUE(form.board().HasPuzzle());
  EXPECT_EQ(form.board().ReadGridText(), "7" + std::string(80, '0'));

  // Deleting the value is a change too: the focus moves on and the labels come back.
  form.MoveFocus(1);
  form.SetCellText(1, "");
  EXPECT_EQ(form.FocusedCell(), 2);
  EXPECT_EQ(form.board().RowLabel(1), "123456789");
}

// Typed (not written by a command), the letters of the 16 x 16 grid may be small; on the 9 x 9
// grid a letter stays no symbol.
TEST_F(GridFormTest, SmallLettersTypeTheSixteenGridsLetters) {
  struct Case {
    int gridSize;
    std::string typed;
    std::string kept;
  };
  // "ab" is refused although both letters are symbols, because a cell takes a single character.
  // "h" lies past G, the last of the sixteen symbols.
  const std::vector<Case> cases = {
      {4, "a", "A"}, {4, "g", "G"}, {4, "h", ""}, {4, "ab", ""}, {3, "a", ""}, {3, "g", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gridSize) + " " + c.typed);
    UseGridSize(c.gridSize);
    // TypeInCell is the entry that turns "a" into "A". SetCellText, used in the next test, refuses
    // the same small letter on the same grid.
    form.TypeInCell(5, c.typed);
    EXPECT_EQ(form.board().CellText(5), c.kept);
    EXPECT_TRUE(windows.Messages().empty());
  }
}

TEST_F(GridFormTest, RejectedCharactersLeaveTheCellEmptyAndBlackWithoutAMessage) {
  struct Case {
    int gridSize;
    std::string typed;
    std::string kept;  // "" when rejected
  };
  const std::vector<Case> cases = {
      {3, "0", ""}, {3, "x", ""},  {3, "A", ""},  {3, "9", "9"}, {4, "a", ""},
      {4, "0", ""}, {4, "A", "A"}, {4, "G", "G"}, {4, "H", ""},  {3, "12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gridSize) + " " + c.typed);
    UseGridSize(c.gridSize);
    // Red is set beforehand so that the two outcomes differ: a rejected character turns the cell
    // black, while an accepted one must leave the red as it was.
    form.board().SetColour(5, CellColour::Red);
    form.SetCellText(5, c.typed);
    EXPECT_EQ(form.board().CellText(5), c.kept);
    EXPECT_EQ(form.board().CellColourOf(5), c.kept.empty() ? CellColour::Black : CellColour::Red);
    // The focus moves on after a rejected character as well as after an accepted one.
    EXPECT_EQ(form.FocusedCell(), 6);
    EXPECT_TRUE(windows.Messages().empty());
  }
}

TEST_F(GridFormTest, ASymbolUsedInTheRowColumnOrBlockIsRefusedWithTheMessage) {
  RecordingView view;
  form.SetView(&view);
  // Cell 10 (row B, column 1) shares column 1 with cell 1, cell 21 shares block 0, cell 9 row A.
  for (int other : {9, 10, 21}) {
    SCOPED_TRACE(other);
    // Clearing empties the cells of the previous round and turns them all red, which is the colour
    // the refused cell is expected to keep below.
    ClearCommand(form);
    windows.Clear();
    form.SetCellText(1, "5");
    // Placing the first 5 moved the focus too; dropping that entry leaves just the moves caused by
    // the refused value.
    view.focus.clear();
    form.SetCellText(other, "5");
    EXPECT_EQ(windows.Messages(), std::vector<std::string>{kConflict9});
    EXPECT_EQ(form.board().CellText(other), "");
    EXPECT_EQ(form.board().CellColourOf(other), CellColour::Red);  // the colour is not touched
    // Only the nested run for the emptied cell moves the focus, once.
    EXPECT_EQ(view.focus, std::vector<int>{other + 1});
    // Row 1 lacks its 5 because of cell 1 alone. When the refused cell is 9, in the same row, this
    // also shows that the refusal left the label correct.
    EXPECT_EQ(form.board().RowLabel(1), "12346789");
  }
  form.SetView(nullptr);
}

TEST_F(GridFormTest, TheConflictMessageNamesAThreeByThreeBlockOnTheLargeGridToo) {
  UseGridSize(4);
  form.SetCellText(1, "G");
  // Cell 18 is 16 + 2, so it shares neither row nor column with cell 1 and the clash can come from
  // the block alone. The message still says 3x3, whatever the grid size.
  form.SetCellText(18, "G");  // row B, column 2: same 4 x 4 block
  EXPECT_EQ(windows.Messages(),
            std::vector<std::string>{"the digit G is not possible here.\r\nIt must already have "
                                     "been used in this row,column or 3x3 block"});
}

TEST_F(GridFormTest, FocusMovesToTheNextCellAndWrapsFromTheLast) {
  form.SetCellText(81, "1");
  EXPECT_EQ(form.FocusedCell(), 1);
  UseGridSize(4);
  // The same cell 81 is the last of 81 cells but an ordinary one among 256, so the wrap has to
  // follow the current cell count.
  form.SetCellText(81, "1");
  EXPECT_EQ(form.FocusedCell(), 82);
  form.SetCellText(256, "2");
  EXPECT_EQ(form.FocusedCell(), 1);
}

TEST_F(GridFormTest, BulkUpdateLeavesTheLabelsAlone) {
  {
    // The guard works by scope: bulk mode lasts until the closing brace destroys it, so the block
    // around it is needed.
    const GridForm::BulkUpdate bulk(form);
    form.SetCellText(1, "7");
    EXPECT_EQ(form.board().RowLabel(1), "123456789");
    // An explicit refresh works even while the guard is alive, which lets a bulk writer update the
    // labels once after its last cell.
    form.RefreshRemainderLabels();
    EXPECT_EQ(form.board().RowLabel(1), "12345689");
  }
  EXPECT_FALSE(form.InBulkUpdate());
  form.SetCellText(2, "8");
  // Both the 7 written under the guard and the 8 written after it are missing here, since the
  // label is worked out from what the row holds.
  EXPECT_EQ(form.board().RowLabel(1), "1234569");
}

// Nested guards count once: the inner one ending leaves the outer one in force.
TEST_F(GridFormTest, NestedBulkUpdatesEndWithTheOutermost) {
  {
    const GridForm::BulkUpdate outer(form);
    {
      const GridForm::BulkUpdate inner(form);
      EXPECT_TRUE(form.InBulkUpdate());
    }
    EXPECT_TRUE(form.InBulkUpdate());
    // Written after the inner guard has ended but while the outer one lives; a plain on/off flag
    // cleared by the inner guard would let the labels change here.
    form.SetCellText(1, "7");
    EXPECT_EQ(form.board().RowLabel(1), "123456789");
    EXPECT_EQ(form.board().ColumnLabel(1), "123456789");
  }
  EXPECT_FALSE(form.InBulkUpdate());
  form.SetCellText(10, "5");
  EXPECT_EQ(form.board().RowLabel(2), "12346789");
  // Column 1 now holds the 7 from cell 1 and the 5 from cell 10, so the first ordinary change also
  // brings in the value written under the guards.
  EXPECT_EQ(form.board().ColumnLabel(1), "1234689");
}

TEST_F(GridFormTest, PossibilitiesAreTheSymbolsNotUsedByTheCellsPeers) {
  Type(1, "12");              // row A
  Type(19, "3");              // block 0 (row C)
  Type(28, "4");              // column 1 (row D)
  Type(81, "9");              // elsewhere
  form.SetCellText(10, "5");  // the cell itself keeps its own value in the list
  // Cell 10 sees 1 and 2 in its block, 3 in cell 19 and 4 in cell 28, which leaves 5 to 9. The 9
  // in cell 81 shares no unit with it and so stays in the list.
  EXPECT_EQ(form.board().Possibilities(10).Text(), "56789");
  // Unlike Possibilities, this counts the cell's own 5 as used. Column 1 holds 1, 5, 3 and 4, so 2
  // is still missing there although the block has it.
  const RowColumnMissing missing = form.board().ComputeRowColumnMissing(10);
  EXPECT_EQ(missing.row.Text(), "12346789");
  EXPECT_EQ(missing.column.Text(), "26789");
}

TEST_F(GridFormTest, RightClickNeedsTheOption) {
  form.CellRightClicked(40);
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{"message: Right click not activated"});
  // The click moves the focus to the cell even though the menu is refused.
  EXPECT_EQ(form.FocusedCell(), 40);
}

TEST_F(GridFormTest, RightClickListsThePossibilitiesWithTheCellsOwnValueChecked) {
  program.settings.rightClickEnabled = true;
  Type(1, "12");
  form.SetCellText(10, "7");
  // Choices are positions counted from 0 in the listed symbols: with 3 4 5 6 7 8 9 on offer,
  // position 4 is the 7. The star in the trace marks the checked entry.
  windows.QueuePopupChoice(4);  // "7", the checked one: empties the cell
  form.CellRightClicked(10);
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{"popup: 3|4|5|6|7*|8|9"});
  EXPECT_EQ(form.board().CellText(10), "");

  windows.Clear();
  windows.QueuePopupChoice(0);  // "3" goes in as if typed
  form.CellRightClicked(10);
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{"popup: 3|4|5|6|7|8|9"});
  EXPECT_EQ(form.board().CellText(10), "3");
  EXPECT_EQ(form.FocusedCell(), 11);

  windows.Clear();  // cancelling the menu changes nothing
  form.CellRightClicked(10);
  EXPECT_EQ(form.board().CellText(10), "3");
}

TEST_F(GridFormTest, RightClickOnACellWithoutPossibilitiesExplainsIt) {
  program.settings.rightClickEnabled = true;
  Type(2, "12345678");  // row A
  // Row A uses up 1 to 8 for cell 1, and this 9 below it takes the last symbol, so the list is
  // empty and the message replaces the popup.
  Type(10, "9");        // column 1
  windows.Clear();
  form.CellRightClicked(1);
  EXPECT_EQ(
      windows.Trace(),
      std::vector<std::string>{
          "message: You must have made an error someware\r\nThere are no possebilities here"});
}

TEST_F(GridFormTest, LargeGridPopupListsLetters) {
  UseGridSize(4);
  program.settings.rightClickEnabled = true;
  // Fifteen symbols fill cells 1 to 15 of the first row, leaving G as the single choice for cell
  // 16.
  Type(1, "123456789ABCDEF");
  windows.QueuePopupChoice(0);
  form.CellRightClicked(16);
  EXPECT_EQ(windows.Trace(), std::vector<std::string>{"popup: G"});
  EXPECT_EQ(form.board().CellText(16), "G");
}

TEST_F(GridFormTest, ClearGridEmptiesEveryCellInRedAndClearsTheSolver) {
  Type(1, "123");
  form.board().SetLevelLabel("Level : Hard");
  // With false the level label survives the clearing; ClearCommand at the end of the test resets
  // it.
  ClearGrid(form, false);
  EXPECT_EQ(form.board().LevelLabel(), "Level : Hard");
  for (int k = 1; k <= 81; ++k) {
    EXPECT_EQ(form.board().CellText(k), "");
    EXPECT_EQ(form.board().CellColourOf(k), CellColour::Red);
  }
  EXPECT_EQ(form.board().RowLabel(1), "123456789");
  EXPECT_FALSE(form.InBulkUpdate());
  // The solver holds a grid of its own, which has to be emptied along with the board or a later
  // step could work on old values.
  EXPECT_EQ(GetGridString(program.solver), std::string(81, '0'));
  ClearCommand(form);
  EXPECT_EQ(form.board().LevelLabel(), "Level : ");
}

TEST_F(GridFormTest, FillGridFromStringKeepsGivensRedAndRecordsThem) {
  ClearGrid(form, true);
  FillGridFromString(form, std::string("530") + std::string(78, '0'));
  EXPECT_EQ(form.board().CellText(1), "5");
  EXPECT_EQ(form.board().CellText(2), "3");
  EXPECT_EQ(form.board().CellText(3), "");
  EXPECT_EQ(form.board().CellColourOf(1), CellColour::Red);
  EXPECT_EQ(form.board().CellColourOf(2), CellColour::Red);
  // The "0" for an empty cell is written like any other value and rejected, which turns the cell
  // black. The accepted 5 and 3 keep the red that ClearGrid left.
  EXPECT_EQ(form.board().CellColourOf(3), CellColour::Black);
  EXPECT_EQ(GetGridString(program.solver), "53" + std::string(79, '0'));
  EXPECT_TRUE(windows.events.empty());
}

TEST_F(GridFormTest, FillGridFromAConflictingStringShowsOneMessagePerConflict) {
  ClearGrid(form, true);
  FillGridFromString(form, "55" + std::string(79, '5'));
  // Cell 1 keeps its 5; its row, column and block refuse theirs, and so on.
  EXPECT_EQ(form.board().CellText(1), "5");
  EXPECT_EQ(form.board().CellText(2), "");
  EXPECT_EQ(form.board().CellText(10), "");
  int refused = 0;
  for (int k = 1; k <= 81; ++k)
    refused += form.board().CellText(k).empty() ? 1 : 0;
  EXPECT_EQ(windows.Messages(),
            std::vector<std::string>(static_cast<std::size_t>(refused), kConflict9));
  // Taking the cells in order, the 5s that fit land in columns 1, 4, 7, then 2, 5, 8, then 3, 6, 9
  // of rows 1 to 9. That leaves 81 - 9 = 72 refusals, each with its own message.
  EXPECT_EQ(refused, 81 - 9);  // one 5 per row survives
}

TEST_F(GridFormTest, SwitchingToTheLargeGridRebuildsIt) {
  RecordingView view;
  form.SetView(&view);
  Type(1, "12");
  form.board().SetLevelLabel("Level : Easy");
  // Changing the size drops the typed values and returns every cell to grey, while the level label
  // is carried over. The solver has to follow to 256 cells, or board and solver would disagree
  // about cell numbers.
  UseGridSize(4);
  EXPECT_EQ(view.rebuilds, 1);
  EXPECT_EQ(form.board().CellCount(), 256);
  EXPECT_EQ(form.Metrics().cellSize, 24);
  EXPECT_EQ(form.Metrics().windowWidth, 649);
  EXPECT_EQ(form.Metrics().windowHeight, 697);
  EXPECT_EQ(form.board().LevelLabel(), "Level : Easy");
  for (int k = 1; k <= 256; ++k) {
    EXPECT_EQ(form.board().CellText(k), "");
    EXPECT_EQ(form.board().CellColourOf(k), CellColour::Grey);
  }
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(form.board().RowLabel(i), "123456789ABCDEFG");
    EXPECT_EQ(form.board().ColumnLabel(i), "123456789ABCDEFG");
  }
  EXPECT_EQ(program.solver.Geo().cellCount, 256);
  form.SetView(nullptr);
}

// These places come from plain functions of grid size and index, so no form is needed. Cell 81
// sits at 104 + 8 * 32 + 2 * 10 = 380 across and 18 + 256 + 20 = 294 down.
TEST(GridLayoutTest, CellsLabelsAndButtonsSitAtTheirPixelPlaces) {
  EXPECT_EQ(CellPlace(3, 1), (PixelRect{104, 18, 32, 32}));
  EXPECT_EQ(CellPlace(3, 4), (PixelRect{210, 18, 32, 32}));  // a block gap of 10
  EXPECT_EQ(CellPlace(3, 81), (PixelRect{380, 294, 32, 32}));
  EXPECT_EQ(CellPlace(4, 256), (PixelRect{494, 408, 24, 24}));
  // Labels start 10 pixels past the last cell, 380 + 32 + 10 = 422, and are centred on their row:
  // (32 - 13) / 2 = 9.5 rounds up to 10, giving 18 + 10 = 28.
  EXPECT_EQ(RowLabelPlace(3, 1), (PixelRect{422, 28, 121, 13}));
  EXPECT_EQ(ColumnLabelPlace(3, 9), (PixelRect{391, 336, 10, 217}));
  EXPECT_EQ(RowLabelPlace(4, 16), (PixelRect{528, 414, 121, 13}));
  EXPECT_EQ(ColumnLabelPlace(4, 1), (PixelRect{111, 442, 10, 217}));
  // The half pixel is rounded up: 263 - 48.5 = 214.5 becomes 215.
  EXPECT_EQ(LevelLabelPlace(3), (PixelRect{215, 0, 97, 17}));  // 263 - 48.5
  EXPECT_EQ(LevelLabelPlace(4), (PixelRect{268, 0, 97, 17}));  // 316 - 48.5
  EXPECT_EQ(MainButtons().front().caption, "Create");
  EXPECT_EQ(MainButtons().back().place, (PixelRect{8, 336, 73, 25}));
}

}  // namespace
}  // namespace vadivu::test
