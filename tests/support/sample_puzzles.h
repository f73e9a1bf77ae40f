#pragma once
// 9 x 9 puzzles that any transformed copy solves by placing and hidden singles alone: "Easy" in
// every grading. The first one's solution is given too.
namespace vadivu::testing_support {

inline constexpr char kEasyPuzzle[] =
    "302095100005086023001000004000040002000000000040012060650800900004000000018000050";
inline constexpr char kEasySolution[] =
    "372495186495186723861273594186549372239768415547312869653827941724951638918634257";
inline constexpr char kEasyPuzzleB[] =
    "072100000001004000400005000903070010000908730000053420514000000000000501809000300";
inline constexpr char kEasyPuzzleC[] =
    "700010000001200000406000000030702400060004120080350600000600080000870004003000200";

}  // namespace vadivu::testing_support
