// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/hint_stage_cases.h"

#include "support/sample_puzzles.h"

namespace vadivu::test {

// Builds the table of puzzles with the exact hint stages expected for each, one entry for every
// kind of deciding step. An entry holds a name, the puzzle text and three stages, and each stage
// is a sentence, the unit it points at and its cells. The stages narrow down: the first names a
// unit and no cells, the second adds the cells and the reason, and the third gives the symbol. The
// vector is built anew on each call, so a caller may change its copy without affecting other
// tests.
std::vector<HintStageCase> HintStageCases() {
  // The puzzle text runs row by row with 0 for an open cell, so cell n is character n, counted
  // from 1. These 256 characters make 16 rows of 16. Row 4 column 15 is cell 3 * 16 + 15 = 63, and
  // character 63 is a 0, as it must be for a cell that a hint is to fill.
  const std::string k16 =
      "3200807090G005DC000002G00CD600AB00E090D0A0020004D900000B007010080304FC97002000BE0EB7D000400"
      "50090001D000000A74300F00000100000000D"
      "200000000A00000900DC6G000000E40004002009000CD130BG00EA00548170C0E002090060000043G0003005010"
      "A0E00CA00G4200790000085300E060D0B00F7";
  // Sentences, units and cells depend on each other, so a changed puzzle needs all of them worked
  // out again. In a 9 x 9 grid a cell number is (row - 1) * 9 + column: the naked pair in rows 3
  // and 6 of column 4 is 22 and 49, and the cell it decides in row 4 is 31. The second stage lists
  // the cells that give the reason before the decided one, and the third keeps only the decided
  // one. In the two reductions the second stage names the unit that loses candidates, while the
  // first and third name the unit where the reduction starts.
  return {
      {"naked single",
       kEasyPuzzle,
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
      {
          "16 x 16 hidden single in a block",
          k16,
          {{"There is a hidden single in block 4.", "block 4", {}},
           {"Row 4 column 15 is the only cell of block 4 where one of the symbols it still lacks "
            "can go.",
            "block 4",
            {63}},
           {"Row 4 column 15 could only be E", "block 4", {63}}},
      },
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

}  // namespace vadivu::test
