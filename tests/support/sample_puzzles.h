// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 9 x 9 puzzles that any transformed copy solves by placing and hidden singles alone: "Easy" in
// every grading. The first one's solution is given too. Then two puzzles without exactly one
// solution.
namespace vadivu::test {

inline constexpr char kEasyPuzzle[] =
    "302095100005086023001000004000040002000000000040012060650800900004000000018000050";
inline constexpr char kEasySolution[] =
    "372495186495186723861273594186549372239768415547312869653827941724951638918634257";
inline constexpr char kEasyPuzzleB[] =
    "072100000001004000400005000903070010000908730000053420514000000000000501809000300";
inline constexpr char kEasyPuzzleC[] =
    "700010000001200000406000000030702400060004120080350600000600080000870004003000200";

// The easy puzzle's solution with D3, D8, F3, F8 emptied: 6 7 / 7 6 can swap, so exactly two
// solutions.
inline constexpr char kTwoSolutions[] =
    "372495186495186723861273594180549302239768415540312809653827941724951638918634257";
// The easy puzzle with 6 typed into A2, where its solution has 7: no given repeats, and there
// is no solution.
inline constexpr char kNoSolution[] =
    "362095100005086023001000004000040002000000000040012060650800900004000000018000050";

// Needs two guesses at once, so every single guess fails; no technique decides a cell, and the
// log before the first guess holds the placing of the givens alone. Its only solution has 2 in
// I9.
inline constexpr char kTwoGuessPuzzle[] =
    "800000000003600000070090200050007000000045700000100030001000068008500010090000400";
inline constexpr char kTwoGuessSolution[] =
    "812753649943682175675491283154237896369845721287169534521974368438526917796318452";
inline constexpr char kTwoGuessLogBeforeGuessing[] =
    "\r\nSolving using method 1\r\n"
    "Set cell [A1] to 8: Removing 8 from related row, column & block (80 to go)\r\n"
    "Set cell [B3] to 3: Removing 3 from related row, column & block (79 to go)\r\n"
    "Set cell [B4] to 6: Removing 6 from related row, column & block (78 to go)\r\n"
    "Set cell [C2] to 7: Removing 7 from related row, column & block (77 to go)\r\n"
    "Set cell [C5] to 9: Removing 9 from related row, column & block (76 to go)\r\n"
    "Set cell [C7] to 2: Removing 2 from related row, column & block (75 to go)\r\n"
    "Set cell [D2] to 5: Removing 5 from related row, column & block (74 to go)\r\n"
    "Set cell [D6] to 7: Removing 7 from related row, column & block (73 to go)\r\n"
    "Set cell [E5] to 4: Removing 4 from related row, column & block (72 to go)\r\n"
    "Set cell [E6] to 5: Removing 5 from related row, column & block (71 to go)\r\n"
    "Set cell [E7] to 7: Removing 7 from related row, column & block (70 to go)\r\n"
    "Set cell [F4] to 1: Removing 1 from related row, column & block (69 to go)\r\n"
    "Set cell [F8] to 3: Removing 3 from related row, column & block (68 to go)\r\n"
    "Set cell [G3] to 1: Removing 1 from related row, column & block (67 to go)\r\n"
    "Set cell [G8] to 6: Removing 6 from related row, column & block (66 to go)\r\n"
    "Set cell [G9] to 8: Removing 8 from related row, column & block (65 to go)\r\n"
    "Set cell [H3] to 8: Removing 8 from related row, column & block (64 to go)\r\n"
    "Set cell [H4] to 5: Removing 5 from related row, column & block (63 to go)\r\n"
    "Set cell [H8] to 1: Removing 1 from related row, column & block (62 to go)\r\n"
    "Set cell [I2] to 9: Removing 9 from related row, column & block (61 to go)\r\n"
    "Set cell [I7] to 4: Removing 4 from related row, column & block (60 to go)\r\n";

}  // namespace vadivu::test
