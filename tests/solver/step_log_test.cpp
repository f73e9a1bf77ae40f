// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "solver/placing.h"
#include "solver/solve_driver.h"
#include "solver/step_kinds.h"
#include "solver/step_log.h"
#include "solver/step_text.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using test::SolverFixture;

// Pins the solver's log character by character: headers, step lines, the summary and the picture
// of the grid. Some tests run a whole solve; others set up a state by hand, build a single step
// with MakeStep and pass it to LogStep, then read the text, points and hint back from the state. A
// header is written when currentMethod differs from lastLoggedMethod, so tests that want only the
// step's line set both to the same method first. Cell numbers count from 1 and symbol indexes from
// 0, so symbol 4 is printed as 5.
constexpr const char* kSolvedGrid =
    "147398256682475193539612748378249561915867324264531987796154832853726419421983675";

// Splits at each "\r\n" and drops the breaks. What follows the last break is kept too, so text
// that ends in a break yields a final empty string, and text without one yields a single line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The condition both searches and stores `pos`; the step then moves `start` past the two
  // characters of the break.
  for (std::size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2) {
    lines.push_back(text.substr(start, pos - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(StepLog, FirstSolveOpensWithMethodOneHeader) {
  SolverFixture f;
  // The only given is a 3 in the second cell, A2, so placing it takes the count from 81 to 80.
  f.Load(std::string("03") + std::string(79, '0'));
  SolvePuzzle(f.solver, SolveOptions{});
  // Calling rfind with position 0 can match only at the very start, which makes this a test for a
  // prefix.
  EXPECT_EQ(f.solver.statusText.rfind(
                "\r\nSolving using method 1\r\n"
                "Set cell [A2] to 3: Removing 3 from related row, column & block (80 to go)\r\n",
                0),
            0u)
      << f.solver.statusText.substr(0, 200);
}

TEST(StepLog, SolvedGridSummaryAndPicture) {
  SolverFixture f;
  f.Load(kSolvedGrid);
  ASSERT_TRUE(SolvePuzzle(f.solver, SolveOptions{}));
  const std::string& text = f.solver.statusText;
  const std::string summary = "\r\nnumber of possible solution is 1\r\nLast status\r\n";
  // The picture is read from after the summary, so the steps logged before it do not affect the
  // line numbers below.
  const std::size_t at = text.find(summary);
  ASSERT_NE(at, std::string::npos);
  const auto lines = Lines(text.substr(at + summary.size()));
  // This must be an ASSERT, because the checks below index `lines` up to 12.
  ASSERT_EQ(lines.size(), 1u + 2u + 9u + 1u);  // blank, header, dashes, nine rows, end
  EXPECT_EQ(lines[0], "");
  std::string header = " |";
  for (int n = 1; n <= 9; ++n)
    header += "   " + std::to_string(n) + "  ";
  EXPECT_EQ(lines[1], header);
  // Two characters for the row label plus nine columns of six make 56.
  EXPECT_EQ(lines[1].size(), 56u);
  // The dashes span the nine columns only, 9 * 6 = 54, without the two characters of the row
  // label.
  EXPECT_EQ(lines[2], std::string(54, '-'));
  for (int row = 0; row < 9; ++row) {
    const std::string& line = lines[3 + static_cast<std::size_t>(row)];
    ASSERT_EQ(line.size(), 56u);
    EXPECT_EQ(line.substr(0, 2), std::string(1, static_cast<char>('A' + row)) + "|");
    for (int col = 0; col < 9; ++col) {
      // 1-based positions 6, 12, ..., 54 of the line.
      EXPECT_EQ(line[static_cast<std::size_t>(6 * col + 5)], kSolvedGrid[row * 9 + col]);
    }
  }
  EXPECT_EQ(lines[12], "");
}

TEST(StepLog, PictureWidensForSevenCandidates) {
  SolverFixture f;
  // All cells hold a single 1, so the cell changed next is the only one that can widen the
  // columns.
  for (int i = 1; i <= 81; ++i)
    f.solver.candidates[i] = CandidateSet::Single(0);
  f.solver.candidates[1] = CandidateSet(0b101011111);  // 1, 2, 3, 4, 5, 7, 9
  f.solver.statusText.clear();
  DumpGrid(f.solver, f.solver.statusText);
  const auto lines = Lines(f.solver.statusText);
  std::string header = " |";
  // Each column is now seven wide: three spaces, the digit and three spaces.
  for (int n = 1; n <= 9; ++n)
    header += "   " + std::to_string(n) + "   ";
  EXPECT_EQ(lines[1], header);
  // Nine columns of seven give 63 dashes.
  EXPECT_EQ(lines[2], std::string(63, '-'));
  // Column k is centred at 1-based position 7k + 6; the seven candidates start 3 before it.
  std::string rowA = "A|1234579   1";
  for (int col = 2; col < 9; ++col)
    rowA += "      1";
  // The last column is padded to its full width, which brings the row to 2 + 63 = 65 characters.
  rowA += "   ";
  EXPECT_EQ(lines[3], rowA);
}

TEST(StepLog, SixteenBySixteenPictureHeader) {
  SolverFixture f(4);
  // One candidate in each cell keeps the columns at their normal width of six.
  for (int i = 1; i <= 256; ++i)
    f.solver.candidates[i] = CandidateSet::Single(i % 16);
  DumpGrid(f.solver, f.solver.statusText);
  const auto lines = Lines(f.solver.statusText);
  std::string header = " |";
  for (int n = 1; n <= 9; ++n)
    header += "   " + std::to_string(n) + "  ";
  // A number of two digits is followed by one space fewer, so 3 + 2 + 1 is still six.
  for (int n = 10; n <= 16; ++n)
    header += "   " + std::to_string(n) + " ";
  EXPECT_EQ(lines[1], header);
  // The rows start at index 3, after the blank line, the header and the dashes; P is the sixteenth
  // row, so 15 further on.
  EXPECT_EQ(lines[3 + 15].substr(0, 2), "P|");
}

// The method each kind of step belongs to.
Method MethodOf(StepKind kind) {
  // A strike belongs to the same method as the step it comes with. There is no default label, so a
  // compiler that checks switches over enums can point out a kind that was added but not listed
  // here.
  switch (kind) {
    case StepKind::SetCell:
    case StepKind::PeerLeftSingle:
      return Method::Placing;
    case StepKind::HiddenSingle:
      return Method::HiddenSingles;
    case StepKind::LineBlock:
    case StepKind::LineBlockStrike:
      return Method::LineBlock;
    case StepKind::BlockLine:
    case StepKind::BlockLineStrike:
      return Method::BlockLine;
    case StepKind::HiddenSubset:
      return Method::HiddenSubsets;
    case StepKind::Square:
      return Method::Square;
    case StepKind::NakedPair:
    case StepKind::NakedPairStrike:
      return Method::NakedPairs;
    case StepKind::Forcing:
      return Method::CellForcing;
    case StepKind::Guess:
      return Method::Guess;
    case StepKind::Summary:
      return Method::None;
  }
  return Method::None;
}

// The test cases fill this by position, so the order of the fields matters: a new field belongs at
// the end, or the values after it in the tables move to the wrong field. Fields left out keep the
// defaults given here.
struct StepSpec {
  StepKind kind;
  int cell = 0;     // first cell
  int symbol = -1;  // index in Symbols
  bool hasUnit = false;
  Unit unit = Unit::Row;
  int unitIndex = 0;
  std::vector<int> moreCells = {};
  CandidateSet symbols = {};
  int trialCell = 0;
};

Step MakeStep(const StepSpec& spec) {
  Step step;
  step.method = MethodOf(spec.kind);
  step.kind = spec.kind;
  step.hasUnit = spec.hasUnit;
  step.unit = spec.unit;
  step.unitIndex = spec.unitIndex;
  step.cells[0] = spec.cell;
  // The first cell always counts, and the loop below appends the others behind it; {2, 4, 22}
  // after cell 1 gives a cellCount of 4. The cells must fit into `step.cells`, since nothing here
  // checks the size.
  step.cellCount = 1;
  for (int cell : spec.moreCells)
    step.cells[static_cast<std::size_t>(step.cellCount++)] = cell;
  step.symbol = spec.symbol;
  step.symbols = spec.symbols;
  step.trialCell = spec.trialCell;
  return step;
}

// `name` becomes the end of the test's name, so it must be unique in the suite and made of
// letters, digits and underscores. `line` leaves out the closing "\r\n", which the test adds.
struct LogCase {
  const char* name;
  StepSpec step;
  const char* line;
  int points;
};

class StepLogLine : public testing::TestWithParam<LogCase> {};

// Each kind of step writes its line (after the header of its method) and its points.
TEST_P(StepLogLine, WritesMessageAndPoints) {
  const LogCase& c = GetParam();
  SolverFixture f;
  // Removal lines take what is left from the cell's candidates, not from the step, so these two
  // cells decide the endings "leaves only 7" and "leaves 47" in the cases below.
  f.solver.candidates[22] = CandidateSet(0b1000000);  // C4 holds 7
  f.solver.candidates[23] = CandidateSet(0b1001000);  // C5 holds 4 and 7
  const Step step = MakeStep(c.step);
  f.solver.currentMethod = step.method;
  f.solver.lastLoggedMethod = f.solver.currentMethod;  // no header
  f.solver.solutionCount.SetOne();
  LogStep(f.solver, step);
  EXPECT_EQ(f.solver.statusText, std::string(c.line) + "\r\n");
  // The fixture's score starts at 0, so after one step it equals the points of that step.
  EXPECT_EQ(f.solver.difficultyScore, c.points);
  EXPECT_EQ(StepPoints(step.kind), c.points);
}

// Cells: A1 1, A2 2, A4 4, B5 14, C1 19, C3 21, C4 22, C5 23, C7 25; H13 on 9 x 9 does not
// exist, so the 16 x 16 column case is written with the column index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StepLogLine,
    testing::Values(
        LogCase{"PeerLeftWithOne",
                {StepKind::PeerLeftSingle, 22, 4, true, Unit::Block, 1},
                "Removing 5 from [C4] leaves only 7",
                1},
        LogCase{"HiddenSingleColumn",
                {StepKind::HiddenSingle, 22, 3, true, Unit::Column, 3},
                "Number 4 appearce only once at [C4] in column 4",
                30},
        LogCase{"HiddenSingleRow",
                {StepKind::HiddenSingle, 22, 3, true, Unit::Row, 2},
                "Number 4 appearce only once at [C4] in row C",
                30},
        LogCase{"HiddenSingleBlock",
                {StepKind::HiddenSingle, 22, 3, true, Unit::Block, 1},
                "Number 4 appearce only once at [C4] in block [A4]",
                30},
        LogCase{"LineBlockRemoval",
                {StepKind::LineBlockStrike, 22, 1},
                "Removing 2 from [C4] leaves only 7",
                0},
        LogCase{"LineBlockRow",
                {StepKind::LineBlock, 22, 1, true, Unit::Row, 2},
                "Number 2 could only exist in block [C4] in row C",
                100},
        LogCase{"LineBlockColumn",
                {StepKind::LineBlock, 22, 1, true, Unit::Column, 3},
                "Number 2 could only exist in block [C4] in column 4",
                100},
        LogCase{"BlockLineRemovalOnly",
                {StepKind::BlockLineStrike, 22, 1},
                "removing 2 from [C4] leaves only 7",
                100},
        LogCase{"BlockLineRemovalTwoLeft",
                {StepKind::BlockLineStrike, 23, 1},
                "removing 2 from [C5] leaves 47",
                100},
        LogCase{"BlockLineRow",
                {StepKind::BlockLine, 22, 1, true, Unit::Row, 2},
                "in block [C4] number 2 could only be in row C",
                200},
        LogCase{"BlockLineColumn",
                {StepKind::BlockLine, 22, 1, true, Unit::Column, 3},
                "in block [C4] number 2 could only be in column 4",
                200},
        LogCase{"HiddenSubset",
                {StepKind::HiddenSubset, 1, -1, true, Unit::Row, 0, {2}, CandidateSet(0b11)},
                "The values 1 and 2 are set to field [A1] and [A2]",
                80},
        LogCase{"HiddenQuadruple",
                {StepKind::HiddenSubset,
                 1,
                 -1,
                 true,
                 Unit::Row,
                 0,
                 {2, 4, 22},
                 CandidateSet(0b100001011)},
                "The values 1 and 2 and 4 and 9 are set to field [A1] and [A2] and [A4] and [C4]",
                80},
        LogCase{"Square",
                {StepKind::Square, 1, 0, false, Unit::Row, 0, {14}},
                "Found square from [A1] to [B5]",
                50},
        LogCase{"NakedPairRemoval",
                {StepKind::NakedPairStrike, 23, 1},
                "removing 2 from [C5] leaves 47",
                0},
        LogCase{"NakedPairRow",
                {StepKind::NakedPair, 19, -1, true, Unit::Row, 2, {25}, CandidateSet(0b11)},
                "found 12 in cell [C1] and [C7] in row C",
                50},
        LogCase{"NakedPairColumn",
                {StepKind::NakedPair, 3, -1, true, Unit::Column, 2, {21}, CandidateSet(0b11)},
                "found 12 in cell [A3] and [C3] in column 3",
                50},
        LogCase{"NakedPairBlock",
                {StepKind::NakedPair, 1, -1, true, Unit::Block, 0, {21}, CandidateSet(0b11)},
                "found 12 in cell [A1] and [C3] in Block A1",
                50},
        LogCase{"Forcing",
                {StepKind::Forcing, 22, 4, false, Unit::Row, 0, {}, CandidateSet(0b111), 1},
                "Putting 1 or 2 or 3 in [A1] gives 5 in [C4]",
                200},
        LogCase{"Guess", {StepKind::Guess, 22, 6}, "Guessing 7 at position [C4]", 0}),
    [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

TEST(StepLog, NakedPairInASixteenColumnNamesTheColumnNumber) {
  SolverFixture f(4);
  // Cell 12 is A12 and cell 125 is H13. The column number expected below is that of the second
  // cell; unit index 11 alone would give 12.
  const Step step =
      MakeStep({StepKind::NakedPair, 12, -1, true, Unit::Column, 11, {125}, CandidateSet(0b11)});
  f.solver.currentMethod = f.solver.lastLoggedMethod = Method::NakedPairs;
  LogStep(f.solver, step);
  EXPECT_EQ(f.solver.statusText, "found 12 in cell [A12] and [H13] in column 13\r\n");
}

TEST(StepLog, SetCellCountsDownAndMayGoNegative) {
  SolverFixture f;
  f.solver.candidates[1] = CandidateSet::Single(4);
  // Starting from zero shows that the printed count is one less than before the step and is not
  // held at 0.
  f.solver.cellsToGo = 0;
  f.solver.currentMethod = f.solver.lastLoggedMethod = Method::Placing;
  LogStep(f.solver, MakeStep({StepKind::SetCell, 1, 4}));
  EXPECT_EQ(f.solver.statusText,
            "Set cell [A1] to 5: Removing 5 from related row, column & block (-1 to go)\r\n");
}

TEST(StepLog, GuessingHeaderAndPictureWhenMethodChanges) {
  SolverFixture f;
  // The two methods differ, which is what brings out the picture and the header before the step's
  // own line.
  f.solver.currentMethod = Method::Guess;
  f.solver.lastLoggedMethod = Method::HiddenSingles;
  LogStep(f.solver, MakeStep({StepKind::Guess, 1, 0}));
  const std::string& text = f.solver.statusText;
  EXPECT_EQ(text.rfind("\r\n |", 0), 0u);  // the picture comes first
  // Only the start and the end of the text are compared; the picture between them is covered by
  // the tests above.
  const std::string tail = "\r\nSolving using guessing\r\nGuessing 1 at position [A1]\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // The new method is remembered, so a second guess would not get another header.
  EXPECT_EQ(f.solver.lastLoggedMethod, Method::Guess);
}

TEST(StepLog, HintCaptureOnlyForCellsWithoutGiven) {
  SolverFixture f;
  f.solver.options.hintMode = true;
  f.solver.candidates[23] = CandidateSet::Single(6);  // C5 left with 7
  // A cell that has a given is no hint for the player, even though the step leaves it with one
  // candidate.
  f.solver.givens[23] = "7";
  f.solver.currentMethod = f.solver.lastLoggedMethod = Method::Placing;
  const Step left = MakeStep({StepKind::PeerLeftSingle, 23, 3, true, Unit::Block, 1});
  LogStep(f.solver, left);
  EXPECT_FALSE(f.solver.hintFound);
  f.solver.givens[23] = "";
  LogStep(f.solver, left);
  EXPECT_TRUE(f.solver.hintFound);
  // The step strikes 4 (symbol 3), but the hint names the 7 that remains in the cell.
  EXPECT_EQ(f.solver.hintText, "Row 3 column 5 could only be 7");
  // Hint rows and columns count from 1: cell 23 has (23 - 1) / 9 = 2 and (23 - 1) % 9 = 4, so row
  // 3, column 5.
  EXPECT_EQ(f.solver.hintCell, (HintPlace{3, 5}));
  EXPECT_EQ(f.solver.hintSymbol, "7");
  // The line itself is still written.
  EXPECT_NE(f.solver.statusText.find("Removing 4 from [C5] leaves only 7"), std::string::npos);
}

TEST(StepLog, HintCaptureOpeningsAndConditions) {
  struct Case {
    StepSpec step;
    CandidateSet cands;
    const char* hint;  // "" when nothing is captured
  };
  // Strikes give a hint only when one candidate is left, and name that candidate: 0b110 gives
  // none, Single(1) gives 2. A hidden single and a forcing step name the step's own symbol however
  // many candidates remain, so symbol 8 gives 9 with 0b110 still in the cell. LineBlock, Square
  // and Guess steps give none, even where the cell is down to one candidate.
  const Case cases[] = {
      {{StepKind::HiddenSingle, 23, 1, true, Unit::Row, 2},
       CandidateSet(0b111),
       "Row 3 column 5 could only be 2"},
      {{StepKind::LineBlockStrike, 23, 4},
       CandidateSet::Single(2),
       "Row 3 column 5 could only be 3"},
      {{StepKind::LineBlock, 23, 4, true, Unit::Row, 2}, CandidateSet::Single(2), ""},
      {{StepKind::BlockLineStrike, 23, 4}, CandidateSet(0b110), ""},
      {{StepKind::BlockLineStrike, 23, 4},
       CandidateSet::Single(1),
       "Row 3 column 5 could only be 2"},
      {{StepKind::NakedPairStrike, 23, 4},
       CandidateSet::Single(1),
       "By ruling out possibilities, row 3 column 5 could only be 2"},
      {{StepKind::NakedPairStrike, 23, 4}, CandidateSet(0b110), ""},
      {{StepKind::Forcing, 23, 8, false, Unit::Row, 0, {}, CandidateSet(0b11), 1},
       CandidateSet(0b110),
       "By making certain assumptions in a field it seems that row 3 column 5 could only be 9"},
      {{StepKind::Square, 23, 1, false, Unit::Row, 0, {24}}, CandidateSet::Single(1), ""},
      {{StepKind::Guess, 23, 1}, CandidateSet(0b11), ""},
  };
  for (const Case& c : cases) {
    // Each case needs a new fixture, because a hint found by one case would still be set in the
    // next.
    SolverFixture f;
    f.solver.options.hintMode = true;
    f.solver.candidates[23] = c.cands;
    const Step step = MakeStep(c.step);
    f.solver.currentMethod = f.solver.lastLoggedMethod = step.method;
    LogStep(f.solver, step);
    // The kind's name is added to the message because all cases share this one line.
    EXPECT_EQ(f.solver.hintFound, *c.hint != '\0') << StepKindName(step.kind);
    if (*c.hint) {
      EXPECT_EQ(f.solver.hintText, c.hint);
    }
  }
}

// Trial placements count but write nothing, capture nothing and keep nothing.
TEST(StepLog, QuietStepsCountButLeaveNoTrace) {
  SolverFixture f;
  f.solver.options.hintMode = true;
  // Hints and kept steps are both switched on, so that the empty results below come from the quiet
  // scope and not from options that are off.
  f.solver.options.keepSteps = true;
  f.solver.candidates[23] = CandidateSet::Single(6);
  f.solver.currentMethod = f.solver.lastLoggedMethod = Method::Placing;
  {
    // Steps are quiet for as long as this object lives, so it needs a name and a block of its own;
    // an unnamed temporary would be gone before LogStep runs.
    const QuietSteps quiet(f.solver);
    LogStep(f.solver, MakeStep({StepKind::PeerLeftSingle, 23, 3, true, Unit::Block, 1}));
  }
  EXPECT_EQ(f.solver.statusText, "");
  EXPECT_FALSE(f.solver.hintFound);
  EXPECT_TRUE(f.solver.steps.empty());
  // The one point for a PeerLeftSingle step is still added.
  EXPECT_EQ(f.solver.difficultyScore, 1);
}

TEST(StepLog, MethodsUsedDropsImmediateRepeats) {
  SolverFixture f;
  SolverState& s = f.solver;
  // PlaceValue is given only the cell, so the symbol must be its single candidate before the call.
  auto place = [&](int cell, int symbol) {
    s.candidates[cell] = CandidateSet::Single(symbol);
    PlaceValue(s, cell);
  };
  s.currentMethod = Method::Placing;
  place(1, 0);
  s.currentMethod = Method::HiddenSingles;  // two hidden singles
  MarkMethod(s);
  place(41, 4);
  MarkMethod(s);
  place(81, 8);
  s.currentMethod = Method::LineBlock;  // one line-block step
  MarkMethod(s);
  s.currentMethod = Method::HiddenSingles;  // one more hidden single
  MarkMethod(s);
  place(30, 3);
  // Only a repeat directly after itself is dropped: the methods run 1, 2, 2, 3, 2, so the second 2
  // goes, while the last one stays because a 3 came between.
  EXPECT_EQ(s.methodsUsed, "1232");
  s.currentMethod = Method::Guess;  // guessing records nothing
  RecordMethod(s);
  EXPECT_EQ(s.methodsUsed, "1232");
}

TEST(StepLog, LastLoggedMethodCarriesIntoNextSolve) {
  const std::string puzzle = std::string("03") + std::string(79, '0');
  {
    SolverFixture f;  // after a hint found by method 1: no header at all
    // Set before Load, which has to leave it alone: the log goes on from the method last written,
    // and since the solve also starts with Placing, its first line is the step itself.
    f.solver.lastLoggedMethod = Method::Placing;
    f.Load(puzzle);
    SolvePuzzle(f.solver, SolveOptions{});
    EXPECT_EQ(f.solver.statusText.rfind("Set cell [A2] to 3", 0), 0u);
  }
  {
    SolverFixture f;  // after a hint found by method 2: a picture, then the header
    // Here the last method differs from the one the solve starts with, so the grid is drawn before
    // the header.
    f.solver.lastLoggedMethod = Method::HiddenSingles;
    f.Load(puzzle);
    SolvePuzzle(f.solver, SolveOptions{});
    EXPECT_EQ(f.solver.statusText.rfind("\r\n |   ", 0), 0u);
    EXPECT_NE(f.solver.statusText.find("\r\nSolving using method 1\r\nSet cell [A2] to 3"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace vadivu
