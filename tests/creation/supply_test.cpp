// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle supply: relabelling, the repeat rule with AutoCreate, damaged book values, and
// filling the book.
#include "creation/supply.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <thread>

#include "creation/book.h"
#include "creation/grading.h"
#include "creation/grid_check.h"
#include "creation/puzzle_validity.h"
#include "creation/temp_folder.h"
#include "engine/book_commands.h"
#include "engine/book_messages.h"
#include "forms/ini_file.h"
#include "solver/solution_counter.h"
#include "support/damaged_book.h"
#include "support/puzzle_corpus.h"
#include "support/sample_puzzles.h"
#include "support/scripted_window_system.h"

namespace vadivu {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

using test::kEasyPuzzle;
using test::kEasyPuzzleB;

// A puzzle of the level handed out as the level menu does: the book's messages, then the
// making's, told in order.
std::string GetPuzzleForLevel(MessageSink& ws, SolverState& s, RandomSource& random,
                              CreatorState& c, Level level, bool autoCreate) {
  BookPick pick = TellThenTake(ws, PickForLevel(s, random, c, level, autoCreate));
  return TellThenTake(ws, PuzzleForPick(ws, s, random, c, level, std::move(pick)));
}

struct SupplyFixture : ::testing::Test {
  ScriptedWindowSystem ws;
  SolverState s;
  CreatorState c;
  bool autoCreate = false;  // the option handed to each request
  RandomSource random{5};
  TempFolder folder;
  void SetUp() override {
    test::StartEmptyGrid(s, 3);
    InitCreator(c);
    c.bookPath = folder.File("Vadivubook.sbk");
  }
  std::string Encoded(std::string p) { return EncodePuzzle(s, p); }
};

// True when `result` is `stored` under a one-to-one renaming of letters into symbols.
bool IsRelabelling(std::string_view stored, std::string_view result) {
  if (stored.size() != result.size()) return false;
  std::map<char, char> forward, backward;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if ((stored[i] == 'x') != (result[i] == '0')) return false;
    if (stored[i] == 'x') continue;
    if (result[i] < '1' || result[i] > '9') return false;
    auto [f, newF] = forward.emplace(stored[i], result[i]);
    auto [b, newB] = backward.emplace(result[i], stored[i]);
    if (f->second != result[i] || b->second != stored[i]) return false;
  }
  return true;
}

TEST_F(SupplyFixture, OnePuzzleComesBackRelabelledEachTime) {
  const std::string stored = Encoded(kEasyPuzzle);
  WriteFile(c.bookPath, "[3Easy]\r\n1=" + stored + "\r\n");
  std::set<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    const std::string p = GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate);
    EXPECT_TRUE(IsRelabelling(stored, p)) << p;
    EXPECT_TRUE(test::HasNoConflicts(p, 3));
    EXPECT_EQ(c.lastBookPick, (BookPlace{Level::Easy, 1}));
    seen.insert(p);
  }
  EXPECT_GT(seen.size(), 1u);
  EXPECT_TRUE(ws.events.empty());
}

TEST_F(SupplyFixture, NoPuzzlesForTheLevel) {
  WriteFile(c.bookPath, "[3Easy]\r\n1=" + Encoded(kEasyPuzzle) + "\r\n");
  EXPECT_EQ(GetPuzzleForLevel(ws, s, random, c, Level::Difficult, autoCreate), "");
  EXPECT_EQ(ws.Messages(), (std::vector<std::string>{
                               "Section, 3Difficult, Not Found. ~(NumKeys)\r\nVerify spelling and "
                               "capitilization is correct.  Case-sensative.",
                               "There are no puzzles for this level"}));
}

TEST_F(SupplyFixture, RepeatedPickMakesANewPuzzleWithAutoCreate) {
  autoCreate = true;
  const std::string storedA = Encoded(kEasyPuzzle);
  const std::string storedB = Encoded(kEasyPuzzleB);
  WriteFile(c.bookPath, "[3Easy]\r\n1=" + storedA + "\r\n[3Mild]\r\n1=" + storedB + "\r\n");

  EXPECT_TRUE(IsRelabelling(storedA, GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate)));
  EXPECT_EQ(c.lastBookPick, (BookPlace{Level::Easy, 1}));
  // Another level in between clears the repeat.
  EXPECT_TRUE(IsRelabelling(storedB, GetPuzzleForLevel(ws, s, random, c, Level::Mild, autoCreate)));
  EXPECT_TRUE(IsRelabelling(storedA, GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate)));
  EXPECT_EQ(TellThenTake(ws, NumKeys(c.bookPath, "3Easy")), 1);

  // The same pick twice in a row: a new puzzle is made and stored.
  const std::string made = GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate);
  EXPECT_FALSE(IsRelabelling(storedA, made));
  EXPECT_TRUE(test::HasNoConflicts(made, 3));
  EXPECT_EQ(c.lastBookPick, (BookPlace{Level::Easy, 0}));
  const int easyCount = TellThenTake(ws, NumKeys(c.bookPath, "3Easy"));
  EXPECT_GE(easyCount + TellThenTake(ws, NumKeys(c.bookPath, "3Mild")),
            3);  // filed by a fresh grading
  // After a new puzzle, the next pick from the book is never a repeat.
  const std::string next = GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate);
  EXPECT_NE(c.lastBookPick.position, 0);
  EXPECT_EQ(TellThenTake(ws, NumKeys(c.bookPath, "3Easy")), easyCount);
  EXPECT_FALSE(next.empty());
}

TEST_F(SupplyFixture, DamagedValueIsNeverHandedOut) {
  const std::vector<std::string> damaged = {"HIJ", std::string(81, 'Q'), std::string(80, 'H') + "1",
                                            std::string(200, 'H'), ""};
  for (const std::string& value : damaged) {
    SCOPED_TRACE(value);
    WriteFile(c.bookPath, "[3Hard]\r\n1=" + value + "\r\n");
    ws.Clear();
    autoCreate = false;
    EXPECT_EQ(GetPuzzleForLevel(ws, s, random, c, Level::Hard, autoCreate), "");
    ASSERT_EQ(ws.events.size(), 2u);
    EXPECT_EQ(ws.events[0].text, "The puzzle stored under key \"1\" in section [3Hard] of " +
                                     c.bookPath + " is not a valid puzzle and was skipped.");
    EXPECT_EQ(ws.events[0].icon, Icon::Error);
    EXPECT_EQ(ws.events[0].title, "Damaged Puzzle");
    // Without a good puzzle the level counts as empty.
    EXPECT_EQ(ws.events[1].text, "There are no puzzles for this level");
  }
}

// A stored value with conflicting givens, no solution or more than one is damaged: never handed
// out, and not counted towards the quota (unless several solutions are allowed).
TEST_F(SupplyFixture, ValuesWithoutExactlyOneSolutionAreNeverHandedOut) {
  const std::string conflict = Encoded("11" + std::string(79, '0'));
  const std::vector<std::string> improper = {Encoded(test::kTwoSolutions),
                                             Encoded(test::kNoSolution), conflict};
  const char* const reasons[] = {" has more than one solution", " has no solution",
                                 " has no solution"};
  for (std::size_t i = 0; i < improper.size(); ++i) {
    SCOPED_TRACE(improper[i]);
    WriteFile(c.bookPath, "[3Hard]\r\n1=" + improper[i] + "\r\n");
    ws.Clear();
    autoCreate = false;
    EXPECT_EQ(GetPuzzleForLevel(ws, s, random, c, Level::Hard, autoCreate), "");
    EXPECT_EQ(ws.Messages(),
              (std::vector<std::string>{"The puzzle stored under key \"1\" in section [3Hard] of " +
                                            c.bookPath + reasons[i] + " and was skipped.",
                                        "There are no puzzles for this level"}));
  }
  WriteFile(c.bookPath, "[3Hard]\r\n1=" + improper[0] + "\r\n2=" + Encoded(kEasyPuzzle) +
                            "\r\n3=" + improper[1] + "\r\n4=" + conflict + "\r\n5=HIJ\r\n");
  auto towardsQuota = [&] {
    BookNotices notices;
    const Book book(c.bookPath, Book::Access::Read, notices);
    return PuzzlesTowardsQuota(s, c, book, Level::Hard, notices);
  };
  EXPECT_EQ(towardsQuota(), 1);
  c.allowMultipleSolutions = true;
  EXPECT_EQ(towardsQuota(), 5);
}

// A level whose good puzzle sits among damaged values: every hand-out is the good puzzle, under
// any seed; a draw that falls on a damaged value is told once per run, with its reason.
TEST_F(SupplyFixture, EveryPickFromALevelWithDamagedValuesIsTheGoodOne) {
  const std::vector<test::StoredEntry> level = test::MixedHardLevel();
  WriteFile(c.bookPath, test::BookText("3Hard", level));
  std::set<std::string> notices;
  for (const test::StoredEntry& entry : level) {
    if (!entry.damage.empty()) notices.insert(test::DamagedNotice(c.bookPath, "3Hard", entry));
  }
  std::set<std::string> told;  // over every run
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    CreatorState run;  // each seed is a run of its own
    InitCreator(run, c.bookPath);
    RandomSource seeded{seed};
    ws.Clear();
    for (int pick = 0; pick < 6; ++pick) {
      const std::string p = GetPuzzleForLevel(ws, s, seeded, run, Level::Hard, false);
      EXPECT_TRUE(IsRelabelling(level[1].value, p)) << p;
      EXPECT_EQ(run.lastBookPick, (BookPlace{Level::Hard, 2}));
    }
    const std::vector<std::string> messages = ws.Messages();
    const std::set<std::string> distinct(messages.begin(), messages.end());
    EXPECT_EQ(distinct.size(), messages.size()) << "a damaged value was told twice";
    for (const WindowEvent& e : ws.events) {
      EXPECT_TRUE(notices.contains(e.text)) << e.text;
      EXPECT_EQ(e.icon, Icon::Error);
      EXPECT_EQ(e.title, "Damaged Puzzle");
    }
    told.insert(distinct.begin(), distinct.end());
  }
  EXPECT_EQ(told, notices);  // 48 draws, 4 of 5 values damaged: each reason was met
}

// The notice comes once per damaged value and run; another run tells it again.
TEST_F(SupplyFixture, ADamagedValueIsToldOncePerRun) {
  WriteFile(c.bookPath, "[3Hard]\r\n1=" + Encoded(test::kTwoSolutions) + "\r\n");
  const std::string damaged = "The puzzle stored under key \"1\" in section [3Hard] of " +
                              c.bookPath + " has more than one solution and was skipped.";
  EXPECT_EQ(GetPuzzleForLevel(ws, s, random, c, Level::Hard, autoCreate), "");
  EXPECT_EQ(GetPuzzleForLevel(ws, s, random, c, Level::Hard, autoCreate), "");
  EXPECT_EQ(ws.Messages(), (std::vector<std::string>{damaged, "There are no puzzles for this level",
                                                     "There are no puzzles for this level"}));
  ws.Clear();
  CreatorState nextRun;
  InitCreator(nextRun, c.bookPath);
  EXPECT_EQ(GetPuzzleForLevel(ws, s, random, nextRun, Level::Hard, false), "");
  EXPECT_EQ(ws.Messages(),
            (std::vector<std::string>{damaged, "There are no puzzles for this level"}));
}

// With AutoCreate, the repeat rule applies among the good puzzles: the only good one twice in a
// row makes a new puzzle, as in a level that holds one puzzle.
TEST_F(SupplyFixture, AutoCreateTreatsTheOnlyGoodPuzzleAsTheWholeLevel) {
  autoCreate = true;
  const std::vector<test::StoredEntry> level = test::MixedHardLevel();
  WriteFile(c.bookPath, test::BookText("3Easy", level));  // Easy: quick to make
  c.lastBookPick = {Level::Easy, 2};
  const std::string made = GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate);
  EXPECT_FALSE(IsRelabelling(level[1].value, made));
  EXPECT_TRUE(test::HasNoConflicts(made, 3));
  EXPECT_EQ(c.lastBookPick, (BookPlace{Level::Easy, 0}));
}

// A candidate with several solutions is completed from its first solution until one is left;
// one without a solution is dropped; with several solutions allowed, it stays as it is.
TEST_F(SupplyFixture, MakingLoopKeepsOnlyOneSolution) {
  const std::string two = test::kTwoSolutions;
  const std::string kept = KeepableMadePuzzle(c, two);
  EXPECT_EQ(CountSolutions(kept).solutions, 1);
  int added = 0;
  for (std::size_t i = 0; i < two.size(); ++i) {
    if (two[i] != '0') {
      EXPECT_EQ(kept[i], two[i]);
    }
    added += two[i] == '0' && kept[i] != '0';
  }
  EXPECT_EQ(added, 1);
  EXPECT_EQ(KeepableMadePuzzle(c, test::kNoSolution), "");
  EXPECT_EQ(KeepableMadePuzzle(c, kEasyPuzzle), kEasyPuzzle);
  c.allowMultipleSolutions = true;
  EXPECT_EQ(KeepableMadePuzzle(c, two), two);
}

TEST_F(SupplyFixture, DamagedValueWithAutoCreateMakesANewOne) {
  autoCreate = true;
  WriteFile(c.bookPath, "[3Easy]\r\n1=" + std::string(81, 'Z') + "\r\n");
  const std::string p = GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate);
  EXPECT_EQ(p.size(), 81u);
  EXPECT_TRUE(test::HasNoConflicts(p, 3));
  EXPECT_EQ(c.lastBookPick, (BookPlace{Level::Easy, 0}));
}

TEST_F(SupplyFixture, FullBookMakesNothing) {
  std::string book;
  for (int level = 0; level < kLevelCount; ++level) {
    book += "[" + BookSection(s, LevelOfNumber(level)) + "]\r\n";
    for (int key = 1; key <= (level == 3 ? 16 : 15); ++key) {
      book += std::to_string(key) + "=" + Encoded(kEasyPuzzle) + "\r\n";
    }
  }
  WriteFile(c.bookPath, book);
  CreateBook(ws, s, random, c);
  EXPECT_TRUE(ws.events.empty());
  EXPECT_EQ(ReadFile(c.bookPath), book);
}

TEST_F(SupplyFixture, CreateBookStopsWhenTheBookCannotBeWritten) {
  c.bookPath = folder.File("missing-folder/Vadivubook.sbk");
  int saves = 0;
  const FillResult result = CreateBook(ws, s, random, c, [&](Level, int, int) { ++saves; });
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.saved, 0);
  // The expected "not found" notices of the missing book are left out of the fill's result;
  // the real fault is there, once.
  ShowBookNotices(ws, result.notices);
  EXPECT_EQ(ws.Messages(),
            std::vector<std::string>{c.bookPath + " could not be written: No such file or "
                                                  "directory. The file has not been changed."});
}

TEST_F(SupplyFixture, AutoCreateOnAMissingBookShowsNoBox) {
  autoCreate = true;
  const std::string p = GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate);
  EXPECT_TRUE(test::HasNoConflicts(p, 3));
  EXPECT_TRUE(ws.Messages().empty());
  EXPECT_EQ(TellThenTake(ws, NumKeys(c.bookPath, "3Easy")) +
                TellThenTake(ws, NumKeys(c.bookPath, "3Mild")),
            1);
}

TEST_F(SupplyFixture, DamagedKeyIsShownWithItsControlBytesEscaped) {
  WriteFile(c.bookPath, "[3Easy]\r\n\x1b[2J\\=HHH\r\n");
  EXPECT_EQ(GetPuzzleForLevel(ws, s, random, c, Level::Easy, autoCreate), "");
  EXPECT_EQ(ws.Messages(),
            (std::vector<std::string>{"The puzzle stored under key \"\\x1B[2J\\\\\" "
                                      "in section [3Easy] of " +
                                          c.bookPath + " is not a valid puzzle and was skipped.",
                                      "There are no puzzles for this level"}));
}

// Cancel during Create book: the puzzles saved so far stay, the rest is not made, and the
// person is told how many were saved.
TEST_F(SupplyFixture, CreateBookStoppedPartWayTellsWhatWasSaved) {
  ScriptedWindowSystem stopping;
  stopping.stopAfterMade = 2;  // Cancel once the Making window has counted two puzzles
  SolverState state;
  test::StartEmptyGrid(state, 3);
  c.workers = 2;
  const FillResult result = TellThenTake(stopping, FillBook(stopping, state, random, c));
  EXPECT_EQ(result.saved, 2);
  EXPECT_FALSE(result.failed);
  EXPECT_EQ(stopping.Messages(),
            std::vector<std::string>{"Create book was stopped: 2 new puzzles saved"});
  const std::vector<std::string> trace = stopping.Trace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "show frmMaking");
  EXPECT_EQ(trace[trace.size() - 2], "close frmMaking");
  EXPECT_EQ(TellThenTake(ws, NumKeys(c.bookPath, "3Easy")), 2);
}

// Closing the program during the job: making stops at the next yield, nothing half-made is
// stored, no further message.
TEST_F(SupplyFixture, StopAtAYieldEndsTheMakingWithoutSavingOrMessages) {
  struct Case {
    const char* job;
    int stopAtYield;
  };
  // The puzzles are made on worker threads. Create book grades them there too, so a stop
  // before anything is made ends it before any save (see also
  // AStopWhileAPuzzleIsMadeStoresNothingHalfMade); Auto create yields in the grading of its
  // save, and a stop during it ends the job before that save writes.
  for (const Case& k : {Case{"CreateBook", 0}, Case{"AutoCreate", 0}, Case{"AutoCreate", 1}}) {
    SCOPED_TRACE(std::string(k.job) + " stopped at yield " + std::to_string(k.stopAtYield));
    std::string emptyBook;  // every section there, no puzzle in any
    for (int level = 0; level < kLevelCount; ++level)
      emptyBook += "[" + BookSection(s, LevelOfNumber(level)) + "]\r\n";
    WriteFile(c.bookPath, emptyBook);
    ScriptedWindowSystem stopping;
    stopping.stopAtYield = k.stopAtYield;
    SolverState state;
    test::StartEmptyGrid(state, 3);
    int saves = 0;
    if (std::string(k.job) == "CreateBook") {
      CreateBook(stopping, state, random, c, [&](Level, int, int) { ++saves; });
    } else {
      EXPECT_EQ(GetPuzzleForLevel(stopping, state, random, c, Level::Hard, true), "");
    }
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(stopping.Messages(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(c.bookPath), emptyBook);
    // The job ended at the first yield that saw the stop: at most one grading (one yield) of
    // the walk in progress, one of the thinning step after it.
    int yields = 0;
    for (const WindowEvent& e : stopping.events)
      yields += e.kind == WindowEvent::Kind::Yield;
    EXPECT_LE(yields, k.stopAtYield + 1);
  }
}

// A maker for the fill tests: a distinct scrambled copy of an easy puzzle, filed at the level
// `fileAt` gives for the level it was made for.
MakeOne FiledAt(std::function<int(int level)> fileAt) {
  return [fileAt](Progress&, SolverState& s, RandomSource& random, const CreatorState&, Level level,
                  bool) {
    return MadePuzzle{ScramblePuzzle(s, random, kEasyPuzzle),
                      LevelOfNumber(fileAt(LevelNumber(level)))};
  };
}

// The values of every section of the 9 x 9 book, counted; each must be a puzzle with one
// solution.
std::array<int, kLevelCount> StoredCounts(const SolverState& s, const CreatorState& c) {
  std::array<int, kLevelCount> counts{};
  BookNotices notices;
  const Book book(c.bookPath, Book::Access::Read, notices);
  for (int level = 0; level < kLevelCount; ++level) {
    const std::string section = BookSection(s, LevelOfNumber(level));
    const int n = book.NumKeys(section, notices);
    for (int i = 0; i < n; ++i) {
      const std::string value =
          book.ReadIniValue(section, book.GetKey(section, i, notices), notices);
      EXPECT_TRUE(IsEncodedPuzzle(s, value) && StoredPuzzleHasOneSolution(s, value)) << value;
    }
    counts[static_cast<std::size_t>(level)] = n;
  }
  return counts;
}

// The fill goes on until every level holds 15, counting each saved puzzle under the level it
// was filed at; when a whole round adds nothing to the short levels it ends and says which
// levels are short.
TEST_F(SupplyFixture, AFillFillsEveryLevelOrSaysWhichAreShort) {
  using Counts = std::array<int, kLevelCount>;
  struct Case {
    const char* maker;
    std::function<int(int)> fileAt;
    Counts counts;
    int saved;
    int made;  // the rounds' puzzles
    std::string message;
  };
  const std::vector<Case> cases = {
      {"filed one level up", [](int level) { return (level + 1) % kLevelCount; },
       Counts{15, 15, 15, 15, 15, 15, 15}, 105, 105,
       "The book has been filled: 105 new puzzles saved"},
      {"always filed as Easy", [](int) { return 0; }, Counts{15, 0, 0, 0, 0, 0, 0}, 15, 105 + 90,
       "The book has not been filled: 15 new puzzles saved, but a whole round of making added "
       "nothing to Mild (0 of 15), Moderate (0 of 15), Difficult (0 of 15), Hard (0 of 15), "
       "Harder (0 of 15) and Hardest (0 of 15)"},
      {"Harder filed as Hardest", [](int level) { return level == 5 ? 6 : level; },
       Counts{15, 15, 15, 15, 15, 0, 15}, 90, 105 + 15,
       "The book has not been filled: 90 new puzzles saved, but a whole round of making added "
       "nothing to Harder (0 of 15)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.maker);
    std::filesystem::remove(c.bookPath);
    c.workers = 2;
    int made = 0;
    const FillResult result = CreateBook(
        ws, s, random, c, [&](Level, int, int) { ++made; }, FiledAt(k.fileAt));
    EXPECT_EQ(result.counts, k.counts);
    EXPECT_EQ(StoredCounts(s, c), k.counts);
    EXPECT_EQ(result.saved, k.saved);
    EXPECT_EQ(made, k.made);
    EXPECT_FALSE(result.failed);
    EXPECT_EQ(FillOutcomeText(result), k.message);
    EXPECT_EQ(result.Filled(), (k.counts == Counts{15, 15, 15, 15, 15, 15, 15}));
  }
  // A second fill of the full book makes nothing and has nothing to say.
  std::filesystem::remove(c.bookPath);
  CreateBook(ws, s, random, c, {}, FiledAt(cases.front().fileAt));
  int made = 0;
  const FillResult again = CreateBook(ws, s, random, c, [&](Level, int, int) { ++made; });
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(again.Filled());
  EXPECT_FALSE(again.madeAny);
  EXPECT_EQ(FillOutcomeText(again), "");
}

// Fills running side by side on one book: each counts a level again under the book's lock
// before every save, so no level ends with more than its 15, and none is left short.
TEST_F(SupplyFixture, FillsSideBySideKeepToTheQuota) {
  std::vector<pid_t> fills;
  for (const std::uint32_t seed : {11u, 12u, 13u}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      RandomSource own(seed);
      c.workers = 1;
      const FillResult result =
          CreateBook(ws, s, own, c, {}, FiledAt([](int level) { return level; }));
      ::_exit(result.failed ? 1 : 0);
    }
    fills.push_back(pid);
  }
  for (const pid_t pid : fills) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(StoredCounts(s, c), (std::array<int, kLevelCount>{15, 15, 15, 15, 15, 15, 15}));
}

// A save for a fill into a level that holds its quota by the time the lock is taken stores
// nothing; damaged values do not count towards the quota.
TEST_F(SupplyFixture, AFillsSaveIntoAFullLevelStoresNothing) {
  struct Case {
    const char* book;
    int good;
    int damaged;
    SaveOutcome outcome;
  };
  for (const Case& k :
       {Case{"14 good", 14, 0, SaveOutcome::Saved}, Case{"15 good", 15, 0, SaveOutcome::LevelFull},
        Case{"14 good and one damaged", 14, 1, SaveOutcome::Saved}}) {
    SCOPED_TRACE(k.book);
    std::string text = "[3Easy]\r\n";
    RandomSource scrambling(7);
    for (int i = 1; i <= k.good + k.damaged; ++i) {
      const std::string value =
          i > k.good ? "HHH" : Encoded(ScramblePuzzle(s, scrambling, kEasyPuzzle));
      text += std::to_string(i) + "=" + value + "\r\n";
    }
    WriteFile(c.bookPath, text);
    std::string puzzle = ScramblePuzzle(s, scrambling, kEasyPuzzleB);
    const SaveResult saved = StoreInBook(s, c, puzzle, Level::Easy, kBookQuota);
    EXPECT_EQ(saved.outcome, k.outcome);
    if (k.outcome == SaveOutcome::LevelFull) {
      EXPECT_EQ(saved.towardsQuota, 15);
      EXPECT_EQ(ReadFile(c.bookPath), text);
    } else {
      EXPECT_EQ(ReadFile(c.bookPath).size(), text.size() + 3 + 81 + 2);
    }
  }
}

// The real maker from an empty book: every level ends with exactly 15 puzzles with one
// solution, and the program says so.
TEST_F(SupplyFixture, AFillFromAnEmptyBookReachesFifteenEverywhere) {
  c.workers = 2;
  const FillResult result = TellThenTake(ws, FillBook(ws, s, random, c));
  EXPECT_TRUE(result.Filled());
  EXPECT_EQ(StoredCounts(s, c), (std::array<int, kLevelCount>{15, 15, 15, 15, 15, 15, 15}));
  EXPECT_EQ(result.saved, 105);
  EXPECT_EQ(ws.Messages(),
            std::vector<std::string>{"The book has been filled: 105 new puzzles saved"});
}

// Cancel while a worker is in the middle of a puzzle: the puzzles handed over before it are
// saved whole, the one being made is thrown away, nothing after it is made or saved.
TEST_F(SupplyFixture, AStopWhileAPuzzleIsMadeStoresNothingHalfMade) {
  // The Making window's Cancel, as the window system reports it.
  struct Cancel final : Progress {
    std::atomic<bool> pressed{false};
    void ShowProgress(ProgressWindow) override {}
    void CloseProgress(ProgressWindow) override {}
    void YieldToWindowSystem() override {}
    bool StopRequested() const override { return pressed; }
  } cancel;
  SolverState state;
  test::StartEmptyGrid(state, 3);
  c.workers = 2;
  std::atomic<int> started{0};
  const MakeOne make = [&](Progress& job, SolverState& w, RandomSource& r, const CreatorState&,
                           Level level, bool) {
    if (started++ == 5) {
      // Cancel is pressed while this puzzle is being made; the worker goes on until the job
      // tells it to stop, and hands over what it has.
      cancel.pressed = true;
      while (!job.StopRequested())
        std::this_thread::yield();
      return MadePuzzle{"half-made", level};
    }
    return MadePuzzle{ScramblePuzzle(w, r, kEasyPuzzle), level};
  };
  int handed = 0;
  const FillResult result = CreateBook(
      cancel, state, random, c, [&](Level, int, int) { ++handed; }, make);
  EXPECT_EQ(result.saved, handed);
  EXPECT_LT(handed, 105);
  const std::array<int, kLevelCount> stored = StoredCounts(s, c);  // each a whole puzzle
  EXPECT_EQ(std::accumulate(stored.begin(), stored.end(), 0), handed);
  EXPECT_EQ(ReadFile(c.bookPath).find("half"), std::string::npos);
}

}  // namespace
}  // namespace vadivu
