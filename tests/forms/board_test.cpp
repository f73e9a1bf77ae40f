// SPDX-License-Identifier: GPL-3.0-or-later
// The grid as data: what it answers about rows, columns and blocks on both grid sizes, and what
// it tells its view.
#include "forms/board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vadivu::test {
namespace {

struct CountingView : GridFormView {
  void CellTextChanged(int cell) override { texts.push_back(cell); }
  void CellNotesChanged(int cell) override { notes.push_back(cell); }
  void CellShadeChanged(int cell) override { shades.push_back(cell); }
  void RowLabelChanged(int row) override { rows.push_back(row); }
  void LevelLabelChanged() override { ++levels; }
  std::vector<int> texts, notes, shades, rows;
  int levels = 0;
};

// Puts the symbol of a character into a cell ("0" empties it).
bool Put(Board& board, int cell, char symbol) {
  return board.SetSymbol(cell, symbol == '0' ? kNoSymbol : board.Geo().SymbolIndexOf(symbol));
}

// Fills the board from a text of one character per cell, "0" for an empty cell.
void Fill(Board& board, std::string_view text) {
  for (int k = 1; k <= board.CellCount(); ++k)
    Put(board, k, text[static_cast<std::size_t>(k - 1)]);
}

TEST(Board, IsEmptyUntilBuiltAndTakesTheSizeOfEachBuild) {
  Board board;
  EXPECT_EQ(board.CellCount(), 0);
  EXPECT_FALSE(board.ValidCell(1));
  board.Build(4);
  EXPECT_EQ(board.CellCount(), 256);
  EXPECT_EQ(board.UnitSize(), 16);
  EXPECT_EQ(board.RowLabel(16), "123456789");
  EXPECT_EQ(board.CellColourOf(256), CellColour::Grey);
  board.SetLevelLabel("Level : Hard");
  board.Build(3);
  EXPECT_EQ(board.CellCount(), 81);
  EXPECT_FALSE(board.ValidCell(82));
  EXPECT_EQ(board.LevelLabel(), "Level : Hard");  // the level label outlives a rebuild
}

// Each case puts values in a few cells and asks about one cell: what its row and column lack,
// and what it may hold (its own value counts only when nothing else holds it).
struct UnitCase {
  int boxSide;
  std::vector<std::pair<int, char>> values;
  int cell;
  std::string rowMissing;
  std::string columnMissing;
  std::string possible;
};

TEST(Board, AnswersWhatARowAColumnAndABlockLack) {
  const std::vector<UnitCase> cases = {
      // 9 x 9: cell 10 is row B, column 1, block 0.
      {3,
       {{1, '1'}, {2, '2'}, {19, '3'}, {28, '4'}, {81, '9'}, {10, '5'}},
       10,
       "12346789",
       "26789",
       "56789"},
      // The cell's value conflicting with its block: it leaves the possibilities.
      {3, {{21, '5'}, {11, '5'}}, 11, "12346789", "12346789", "12346789"},
      // 16 x 16: cell 86 is row 5, column 5, block 5 (rows 4..7, columns 4..7).
      {4,
       {{81, 'G'}, {96, 'A'}, {6, 'B'}, {246, 'C'}, {103, 'D'}, {120, '1'}},
       86,
       "123456789BCDEF",
       "123456789ADEFG",
       "23456789EF"},
  };
  for (const UnitCase& c : cases) {
    Board board;
    board.Build(c.boxSide);
    for (const auto& [cell, symbol] : c.values)
      Put(board, cell, symbol);
    const RowColumnMissing missing = board.ComputeRowColumnMissing(c.cell);
    EXPECT_EQ(missing.row.Text(), c.rowMissing) << c.cell;
    EXPECT_EQ(missing.column.Text(), c.columnMissing) << c.cell;
    EXPECT_EQ(board.Possibilities(c.cell).Text(), c.possible) << c.cell;
  }
}

TEST(Board, TellsItsViewAboutRealChangesOnly) {
  Board board;
  CountingView view;
  board.SetView(&view);
  board.Build(3);
  EXPECT_TRUE(Put(board, 5, '7'));
  EXPECT_FALSE(Put(board, 5, '7'));
  EXPECT_FALSE(Put(board, 82, '7'));    // no such cell
  EXPECT_FALSE(board.SetSymbol(6, 9));  // no symbol of the 9 x 9 grid
  EXPECT_EQ(board.CellText(5), "7");
  EXPECT_EQ(board.SymbolAt(5), 6);
  EXPECT_EQ(view.texts, std::vector<int>{5});

  board.SetRowLabel(1, CandidateSet::Full(9));  // the template symbols already
  board.SetRowLabel(1, CandidateSet::Full(9).Without(6));
  EXPECT_EQ(view.rows, std::vector<int>{1});
  EXPECT_EQ(board.RowLabel(1), "12345689");

  CandidateSet notes;
  notes.Add(3);
  board.SetNotes(14, notes);
  board.SetNotes(14, notes);
  EXPECT_EQ(view.notes, std::vector<int>{14});

  std::vector<CellShade> shades(82, CellShade::Plain);
  shades[9] = CellShade::Unit;
  board.SetShades(shades);
  board.SetShades(shades);
  board.SetShades(std::vector<CellShade>(257, CellShade::Unit));  // another grid's: ignored
  EXPECT_EQ(view.shades, std::vector<int>{9});
  EXPECT_EQ(board.ShadeOf(9), CellShade::Unit);

  board.SetView(nullptr);  // nobody watches any more
  Put(board, 6, '1');
  board.SetLevelLabel("Level : Easy");
  EXPECT_EQ(view.texts, std::vector<int>{5});
  EXPECT_EQ(view.levels, 0);
}

TEST(Board, ReadsItsGridAsTextAndKnowsAPuzzleFromAnEmptyOrFullGrid) {
  Board board;
  board.Build(3);
  EXPECT_FALSE(board.HasPuzzle());
  EXPECT_EQ(board.ReadGridText(), std::string(81, '0'));
  const std::string puzzle =
      "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
  Fill(board, puzzle);
  EXPECT_TRUE(board.HasPuzzle());
  EXPECT_EQ(board.ReadGridText(), puzzle);
  std::string dotted = puzzle;
  for (char& ch : dotted) {
    if (ch == '0') ch = '.';
  }
  EXPECT_EQ(CopyText(board), dotted);
  for (int k = 1; k <= 81; ++k) {
    if (board.IsEmpty(k)) Put(board, k, '1');
  }
  EXPECT_FALSE(board.HasPuzzle());  // a full grid is no puzzle
}

TEST(Board, TheNextOpenCellSkipsGivensAndWrapsAround) {
  Board board;
  board.Build(3);
  Put(board, 80, '1');
  Put(board, 2, '2');
  KeepFilledAsGivens(board);
  EXPECT_TRUE(board.IsGiven(80));
  EXPECT_FALSE(board.IsGiven(79));
  EXPECT_EQ(board.NextOpenCell(79), 81);
  EXPECT_EQ(board.NextOpenCell(81), 1);
  EXPECT_EQ(board.NextOpenCell(1), 3);
  for (int k = 1; k <= 81; ++k)
    board.MarkGiven(k, true);
  EXPECT_EQ(board.NextOpenCell(81), 1);  // every cell a given: simply the next one
  EXPECT_EQ(board.NextOpenCell(40), 41);
}

TEST(Board, APlacedValueLeavesTheNotesOfItsPeers) {
  Board board;
  board.Build(3);
  CandidateSet fourAndFive;
  fourAndFive.Add(3);
  fourAndFive.Add(4);
  for (int cell : {1, 9, 73, 21, 81, 30})
    board.SetNotes(cell, fourAndFive);
  Put(board, 1, '4');
  StrikeNotes(board, 1);
  EXPECT_TRUE(board.NotesOf(1).IsEmpty());
  for (int peer : {9, 73, 21})
    EXPECT_EQ(board.NotesOf(peer).Text(), "5") << peer;
  for (int other : {81, 30})
    EXPECT_EQ(board.NotesOf(other).Text(), "45") << other;

  StrikeNotes(board, 30);  // an empty cell: only its own notes go
  EXPECT_TRUE(board.NotesOf(30).IsEmpty());
  EXPECT_EQ(board.NotesOf(81).Text(), "45");
  StrikeNotes(board, 82);  // no such cell: nothing happens
}

}  // namespace
}  // namespace vadivu::test
