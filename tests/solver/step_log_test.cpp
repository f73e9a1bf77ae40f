#include <gtest/gtest.h>

#include "solver/placing.h"
#include "solver/solve_driver.h"
#include "solver/step_log.h"
#include "support/solver_fixture.h"

namespace vadivu {
namespace {

using testing_support::SolverFixture;

constexpr const char* kSolvedGrid =
    "147398256682475193539612748378249561915867324264531987796154832853726419421983675";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2) {
    lines.push_back(text.substr(start, pos - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(StepLog, FirstSolveOpensWithMethodOneHeader) {
  SolverFixture f;
  f.Load(std::string("03") + std::string(79, '0'));
  SolvePuzzle(f.solver, true);
  EXPECT_EQ(f.solver.StatusText.rfind(
                "\r\nSolving using method 1\r\n"
                "Set cell [A2] to 3: Removing 3 from related row, column & block (80 to go)\r\n",
                0),
            0u)
      << f.solver.StatusText.substr(0, 200);
}

TEST(StepLog, SolvedGridSummaryAndPicture) {
  SolverFixture f;
  f.Load(kSolvedGrid);
  ASSERT_TRUE(SolvePuzzle(f.solver, true));
  const std::string& text = f.solver.StatusText;
  const std::string summary = "\r\nnumber of possible solution is 1\r\nLast status\r\n";
  const std::size_t at = text.find(summary);
  ASSERT_NE(at, std::string::npos);
  const auto lines = Lines(text.substr(at + summary.size()));
  ASSERT_EQ(lines.size(), 1u + 2u + 9u + 1u);  // blank, header, dashes, nine rows, end
  EXPECT_EQ(lines[0], "");
  std::string header = " |";
  for (int n = 1; n <= 9; ++n)
    header += "   " + std::to_string(n) + "  ";
  EXPECT_EQ(lines[1], header);
  EXPECT_EQ(lines[1].size(), 56u);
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
  for (int i = 1; i <= 81; ++i)
    f.solver.Candidates[i] = CandidateSet::Single(0);
  f.solver.Candidates[1] = CandidateSet(0b101011111);  // 1, 2, 3, 4, 5, 7, 9
  f.solver.StatusText.clear();
  DumpGrid(f.solver);
  const auto lines = Lines(f.solver.StatusText);
  std::string header = " |";
  for (int n = 1; n <= 9; ++n)
    header += "   " + std::to_string(n) + "   ";
  EXPECT_EQ(lines[1], header);
  EXPECT_EQ(lines[2], std::string(63, '-'));
  // Column k is centred at 1-based position 7k + 6; the seven candidates start 3 before it.
  std::string rowA = "A|1234579   1";
  for (int col = 2; col < 9; ++col)
    rowA += "      1";
  rowA += "   ";
  EXPECT_EQ(lines[3], rowA);
}

TEST(StepLog, SixteenBySixteenPictureHeader) {
  SolverFixture f(4);
  for (int i = 1; i <= 256; ++i)
    f.solver.Candidates[i] = CandidateSet::Single(i % 16);
  DumpGrid(f.solver);
  const auto lines = Lines(f.solver.StatusText);
  std::string header = " |";
  for (int n = 1; n <= 9; ++n)
    header += "   " + std::to_string(n) + "  ";
  for (int n = 10; n <= 16; ++n)
    header += "   " + std::to_string(n) + " ";
  EXPECT_EQ(lines[1], header);
  EXPECT_EQ(lines[3 + 15].substr(0, 2), "P|");
}

struct LogCase {
  const char* name;
  int kind;
  const char* marker;
  int cell;
  const char* value;
  const char* info1;
  const char* info2;
  const char* info3;
  const char* line;
  int points;
};

class StepLogLine : public testing::TestWithParam<LogCase> {};

// Each kind and marker writes its line (after the header of its method) and its points.
TEST_P(StepLogLine, WritesMessageAndPoints) {
  const LogCase& c = GetParam();
  SolverFixture f;
  f.solver.Candidates[22] = CandidateSet(0b1000000);  // C4 holds 7
  f.solver.Candidates[23] = CandidateSet(0b1001000);  // C5 holds 4 and 7
  f.solver.CurrentMethod = c.kind == 0 ? 0 : c.kind;
  f.solver.LastLoggedMethod = f.solver.CurrentMethod;  // no header
  f.solver.SolutionCount.SetOne();
  LogStep(f.solver, c.kind, c.marker, c.cell, c.value, c.info1, c.info2, c.info3);
  EXPECT_EQ(f.solver.StatusText, std::string(c.line) + (*c.line ? "\r\n" : ""));
  EXPECT_EQ(f.solver.DifficultyScore, c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StepLogLine,
    testing::Values(
        LogCase{"PeerLeftWithOne", 1, "B", 22, "5", "", "", "",
                "Removing 5 from [C4] leaves only 7", 1},
        LogCase{"HiddenSingleColumn", 2, "C", 22, "4", "", "", "",
                "Number 4 appearce only once at [C4] in column 4", 30},
        LogCase{"HiddenSingleRow", 2, "r", 22, "4", "", "", "",
                "Number 4 appearce only once at [C4] in row C", 30},
        LogCase{"HiddenSingleBlock", 2, "B", 22, "4", "A4", "", "",
                "Number 4 appearce only once at [C4] in block [A4]", 30},
        LogCase{"HiddenSingleNoMarker", 2, "", 22, "4", "", "", "", "", 30},
        LogCase{"LineBlockRemoval", 3, "", 22, "2", "", "", "",
                "Removing 2 from [C4] leaves only 7", 0},
        LogCase{"LineBlockRow", 3, "R", 22, "2", "C", "", "",
                "Number 2 could only exist in block [C4] in row C", 100},
        LogCase{"LineBlockColumn", 3, "C", 22, "2", "4", "", "",
                "Number 2 could only exist in block [C4] in column 4", 100},
        LogCase{"BlockLineRemovalOnly", 4, "", 22, "2", "", "", "",
                "removing 2 from [C4] leaves only 7", 100},
        LogCase{"BlockLineRemovalTwoLeft", 4, "", 23, "2", "", "", "",
                "removing 2 from [C5] leaves 47", 100},
        LogCase{"BlockLineRow", 4, "R", 22, "2", "C", "", "",
                "in block [C4] number 2 could only be in row C", 200},
        LogCase{"BlockLineColumn", 4, "C", 22, "2", "4", "", "",
                "in block [C4] number 2 could only be in column 4", 200},
        LogCase{"HiddenSubset", 5, "", 1, "The values 1 and 2 are set to field [A1] and [A2]", "",
                "", "", "The values 1 and 2 are set to field [A1] and [A2]", 80},
        LogCase{"Square", 6, "", 1, "A1", "B5", "", "", "Found square from [A1] to [B5]", 50},
        LogCase{"NakedPairRemoval", 7, "", 23, "2", "", "", "", "removing 2 from [C5] leaves 47",
                0},
        LogCase{"NakedPairRow", 7, "R", 0, "12", "C1", "C7", "",
                "found 12 in cell [C1] and [C7] in row C", 50},
        LogCase{"NakedPairColumn", 7, "C", 0, "12", "C1", "H13", "",
                "found 12 in cell [C1] and [H13] in column 13", 50},
        LogCase{"NakedPairBlock", 7, "B", 0, "12", "A1", "C3", "A1",
                "found 12 in cell [A1] and [C3] in Block A1", 50},
        LogCase{"Forcing", 8, "", 22, "5", "A1", "123", "",
                "Putting 1 or 2 or 3 in [A1] gives 5 in [C4]", 200},
        LogCase{"Guess", 99, "", 22, "7", "", "", "", "Guessing 7 at position [C4]", 0},
        LogCase{"UnknownKind", 42, "R", 22, "7", "", "", "", "", 0},
        LogCase{"UnknownMarker", 3, "B", 22, "7", "", "", "", "", 0}),
    [](const testing::TestParamInfo<LogCase>& info) { return info.param.name; });

TEST(StepLog, SetCellCountsDownAndMayGoNegative) {
  SolverFixture f;
  f.solver.Candidates[1] = CandidateSet::Single(4);
  f.solver.CellsToGo = 0;
  f.solver.CurrentMethod = f.solver.LastLoggedMethod = 1;
  LogStep(f.solver, 1, "", 1, "");
  EXPECT_EQ(f.solver.StatusText,
            "Set cell [A1] to 5: Removing 5 from related row, column & block (-1 to go)\r\n");
}

TEST(StepLog, GuessingHeaderAndPictureWhenMethodChanges) {
  SolverFixture f;
  f.solver.CurrentMethod = 99;
  f.solver.LastLoggedMethod = 2;
  LogStep(f.solver, 99, "", 1, "1");
  const std::string& text = f.solver.StatusText;
  EXPECT_EQ(text.rfind("\r\n |", 0), 0u);  // the picture comes first
  const std::string tail = "\r\nSolving using guessing\r\nGuessing 1 at position [A1]\r\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  EXPECT_EQ(f.solver.LastLoggedMethod, 99);
}

TEST(StepLog, HintCaptureOnlyForCellsWithoutGiven) {
  SolverFixture f;
  f.solver.HintMode = true;
  f.solver.Candidates[23] = CandidateSet::Single(6);  // C5 left with 7
  f.solver.Givens[23] = "7";
  f.solver.CurrentMethod = f.solver.LastLoggedMethod = 1;
  LogStep(f.solver, 1, "B", 23, "4");
  EXPECT_FALSE(f.solver.HintFound);
  f.solver.Givens[23] = "";
  LogStep(f.solver, 1, "B", 23, "4");
  EXPECT_TRUE(f.solver.HintFound);
  EXPECT_EQ(f.solver.HintText, "Row 3 column 5 could only be 7");
  EXPECT_EQ(f.solver.HintCell, (std::array<int, 2>{3, 5}));
  EXPECT_EQ(f.solver.HintSymbol, "7");
  // The line itself is still written.
  EXPECT_NE(f.solver.StatusText.find("Removing 4 from [C5] leaves only 7"), std::string::npos);
}

TEST(StepLog, HintCaptureOpeningsAndConditions) {
  struct Case {
    int kind;
    const char* marker;
    CandidateSet cands;
    const char* value;
    const char* hint;  // "" when nothing is captured
  };
  const Case cases[] = {
      {2, "R", CandidateSet(0b111), "2", "Row 3 column 5 could only be 2"},
      {3, "", CandidateSet::Single(2), "5", "Row 3 column 5 could only be 3"},
      {3, "R", CandidateSet::Single(2), "5", ""},
      {4, "", CandidateSet(0b110), "5", ""},
      {4, "", CandidateSet::Single(1), "5", "Row 3 column 5 could only be 2"},
      {7, "", CandidateSet::Single(1), "5",
       "By ruling out possibilities, row 3 column 5 could only be 2"},
      {8, "", CandidateSet(0b110), "9",
       "By making certain assumptions in a field it seems that row 3 column 5 could only be 9"},
      {6, "", CandidateSet::Single(1), "A1", ""},
  };
  for (const Case& c : cases) {
    SolverFixture f;
    f.solver.HintMode = true;
    f.solver.Candidates[23] = c.cands;
    f.solver.CurrentMethod = f.solver.LastLoggedMethod = c.kind;
    LogStep(f.solver, c.kind, c.marker, 23, c.value, "A1", "12");
    EXPECT_EQ(f.solver.HintFound, *c.hint != '\0') << "kind " << c.kind << c.marker;
    if (*c.hint) {
      EXPECT_EQ(f.solver.HintText, c.hint);
    }
  }
}

TEST(StepLog, MethodsUsedDropsImmediateRepeats) {
  SolverFixture f;
  SolverState& s = f.solver;
  auto place = [&](int cell, int symbol) {
    s.Candidates[cell] = CandidateSet::Single(symbol);
    PlaceValue(s, cell);
  };
  s.CurrentMethod = 1;
  place(1, 0);
  s.CurrentMethod = 2;  // two hidden singles
  MarkMethod(s);
  place(41, 4);
  MarkMethod(s);
  place(81, 8);
  s.CurrentMethod = 3;  // one line-block step
  MarkMethod(s);
  s.CurrentMethod = 2;  // one more hidden single
  MarkMethod(s);
  place(30, 3);
  EXPECT_EQ(s.MethodsUsed, "1232");
  s.CurrentMethod = 99;  // guessing records nothing
  RecordMethod(s);
  EXPECT_EQ(s.MethodsUsed, "1232");
}

TEST(StepLog, LastLoggedMethodCarriesIntoNextSolve) {
  const std::string puzzle = std::string("03") + std::string(79, '0');
  {
    SolverFixture f;  // after a hint found by method 1: no header at all
    f.solver.LastLoggedMethod = 1;
    f.Load(puzzle);
    SolvePuzzle(f.solver, true);
    EXPECT_EQ(f.solver.StatusText.rfind("Set cell [A2] to 3", 0), 0u);
  }
  {
    SolverFixture f;  // after a hint found by method 2: a picture, then the header
    f.solver.LastLoggedMethod = 2;
    f.Load(puzzle);
    SolvePuzzle(f.solver, true);
    EXPECT_EQ(f.solver.StatusText.rfind("\r\n |   ", 0), 0u);
    EXPECT_NE(f.solver.StatusText.find("\r\nSolving using method 1\r\nSet cell [A2] to 3"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace vadivu
