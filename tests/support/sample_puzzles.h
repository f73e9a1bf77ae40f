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

}  // namespace vadivu::test
