// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/supply.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ordered_pool.h"
#include "creation/book.h"
#include "creation/generator.h"
#include "creation/grading.h"
#include "creation/puzzle_maker.h"
#include "creation/puzzle_validity.h"

namespace vadivu {
namespace {

// Int(Rnd x n + 1), kept at most n: a number 1..n.
int RandomFromOne(RandomSource& random, int n) {
  const int value = static_cast<int>(random.Rnd() * n + 1);
  return value > n ? n : value;
}

}  // namespace

namespace {

// A stored puzzle of the section at key position 1..n, with its key.
struct StoredValue {
  std::string key;
  std::string value;
};
StoredValue ReadStored(const Book& book, const std::string& section, int position,
                       BookNotices& notices) {
  StoredValue stored{.key = book.GetKey(section, position - 1, notices), .value = {}};
  stored.value = book.ReadIniValue(section, stored.key, notices);
  return stored;
}

// The key positions of the section whose values may be handed out.
std::vector<int> GoodPositions(const SolverState& s, const Book& book, const std::string& section,
                               int n, BookNotices& notices) {
  std::vector<int> good;
  for (int position = 1; position <= n; ++position) {
    if (!StoredPuzzleDamage(s, ReadStored(book, section, position, notices).value)) {
      good.push_back(position);
    }
  }
  return good;
}

// The level has nothing to hand out: with autoCreate a new puzzle is to be made, once the book
// is known to take it (a book that cannot be read or written stops the request before anything
// is made); otherwise "There are no puzzles for this level".
BookPick& NothingToHandOut(BookPick& pick, const CreatorState& c, const std::string& section,
                           bool autoCreate) {
  if (!autoCreate) {
    pick.notices.push_back({.kind = BookNotice::Kind::NoPuzzles, .section = section});
    return pick;
  }
  const bool readFailed = std::any_of(pick.notices.begin(), pick.notices.end(), [](const auto& n) {
    return n.kind == BookNotice::Kind::ReadFailed;
  });
  if (readFailed) {
    MarkNothingSaved(pick.notices);  // reported once, as the end of the request
    return pick;
  }
  pick.makeNew = BookReadyForSaving(c.bookPath, pick.notices, c.bookLockWait);
  return pick;
}

}  // namespace

BookPick PickFromBook(SolverState& s, RandomSource& random, CreatorState& c, Level level,
                      bool autoCreate) {
  const std::string section = BookSection(s, level);
  BookPick pick;
  BookNotices notices;
  const Book book(c.bookPath, Book::Access::Read, notices);
  const int n = book.NumKeys(section, notices);
  if (n == 0) {
    // With autoCreate on, an empty book or level is simply filled: no "not found" notices.
    AppendNotices(pick.notices, notices, autoCreate);
    return NothingToHandOut(pick, c, section, autoCreate);
  }
  int b = RandomFromOne(random, n);
  auto repeats = [&] { return autoCreate && c.lastBookPick == BookPlace{level, b}; };
  if (repeats()) return NothingToHandOut(pick, c, section, autoCreate);
  StoredValue stored = ReadStored(book, section, b, notices);
  if (const auto damage = StoredPuzzleDamage(s, stored.value)) {
    // Edited by hand or damaged, or not exactly one solution: never put in the grid. The person
    // hears of it once per run; another good puzzle of the level is drawn instead.
    if (c.reportedDamage.insert(section + '\n' + stored.key + '\n' + stored.value).second) {
      notices.push_back({.kind = BookNotice::Kind::DamagedPuzzle,
                         .path = c.bookPath,
                         .section = section,
                         .key = stored.key,
                         .damage = *damage});
    }
    const std::vector<int> good = GoodPositions(s, book, section, n, notices);
    AppendNotices(pick.notices, notices, false);
    if (good.empty()) return NothingToHandOut(pick, c, section, autoCreate);
    b = good[static_cast<std::size_t>(RandomFromOne(random, static_cast<int>(good.size())) - 1)];
    if (repeats()) return NothingToHandOut(pick, c, section, autoCreate);
    notices.clear();
    stored = ReadStored(book, section, b, notices);
  }
  AppendNotices(pick.notices, notices, false);
  c.lastBookPick = {level, b};
  pick.encoded = std::move(stored.value);
  return pick;
}

std::string MakeAndFilePuzzle(Progress& progress, SolverState& s, RandomSource& random,
                              CreatorState& c, Level level, BookNotices& notices,
                              SaveOutcome* outcome) {
  // Made on a worker thread from a seed of the program's random source, so the windows stay
  // responsive and the person can stop it.
  const MakeOrder order{.boxSide = s.Geo().boxSide,
                        .items = {{.level = level, .seed = random.NextSeed()}},
                        .workers = 1,
                        .grade = false,
                        .make = {}};
  std::string p;
  MakePuzzles(c, order, progress, [&p](int, MadePuzzle made) {
    p = std::move(made.puzzle);
    return true;
  });
  if (p.empty()) return "";  // stopped before it was made
  SaveResult saved = SaveInBook(progress, s, random, c, p);
  if (outcome != nullptr) *outcome = saved.outcome;
  if (saved.outcome == SaveOutcome::Stopped) return "";
  // A write that fails after all (the book changed since it was checked) still hands the
  // puzzle out; the person is told it was not kept.
  if (saved.outcome == SaveOutcome::WriteFailed) MarkNothingSaved(saved.notices);
  AppendNotices(notices, saved.notices, true);
  EncodePuzzle(s, p);
  c.lastBookPick = {level, 0};
  return p;
}

std::string Relabel(const SolverState& s, RandomSource& random, std::string p) {
  std::array<int, kMaxUnitSize> entry{};
  for (int i = 0; i < s.Geo().unitSize; ++i) {
    for (;;) {
      const int d = RandomFromOne(random, s.Geo().unitSize);
      bool taken = false;
      for (int j = 0; j < i; ++j)
        taken = taken || entry[static_cast<std::size_t>(j)] == d;
      if (!taken) {
        entry[static_cast<std::size_t>(i)] = d;
        break;
      }
    }
  }
  // Stored letters and symbols never collide, so one pass renames every cell.
  for (char& ch : p) {
    if (ch == 'x') {
      ch = '0';
    } else if (ch >= 'H' && ch < 'H' + s.Geo().unitSize) {
      ch = s.Geo().symbols[static_cast<std::size_t>(entry[static_cast<std::size_t>(ch - 'H')] - 1)];
    }
  }
  return p;
}

FillResult CreateBook(Progress& progress, SolverState& s, RandomSource& random, CreatorState& c,
                      const BookProgress& report, const MakeOne& make) {
  FillResult result;
  {
    BookNotices notices;
    const Book book(c.bookPath, Book::Access::Read, notices);
    for (const Level level : kLevels)
      result.counts[LevelIndex(level)] = PuzzlesTowardsQuota(s, c, book, level, notices);
    AppendNotices(result.notices, notices, true);  // an empty book or level is what we fill
  }
  auto isShort = [&result](Level level) { return result.counts[LevelIndex(level)] < kBookQuota; };
  for (;;) {
    // Every seed of the round is drawn before it starts, so the book comes out the same for
    // any number of workers.
    MakeOrder order{.boxSide = s.Geo().boxSide,
                    .items = {},
                    .workers = WorkerCount(c.workers),
                    .grade = true,
                    .make = make};
    std::array<int, kLevelCount> toMake{};
    for (const Level level : kLevels) {
      const std::size_t l = LevelIndex(level);
      toMake[l] = isShort(level) ? kBookQuota - result.counts[l] : 0;
      for (int i = 0; i < toMake[l]; ++i)
        order.items.push_back({.level = level, .seed = random.NextSeed()});
    }
    if (order.items.empty()) return result;  // every level is full
    result.madeAny = true;
    std::array<int, kLevelCount> made{};
    int savedThisRound = 0;
    bool ended = false;
    // The puzzles are saved on this thread in item order while the workers make the next ones.
    MakePuzzles(c, order, progress, [&](int index, MadePuzzle p) {
      const Level target = order.items[static_cast<std::size_t>(index)].level;
      // The workers grade every puzzle of a fill (order.grade).
      const Level level = p.graded.value_or(target);
      if (isShort(level)) {
        const SaveResult saved = StoreInBook(s, c, p.puzzle, level, kBookQuota);
        AppendNotices(result.notices, saved.notices, true);
        const std::size_t graded = LevelIndex(level);
        switch (saved.outcome) {
          case SaveOutcome::WriteFailed:
            result.failed = true;
            ended = true;
            return false;
          case SaveOutcome::Saved:
            ++result.saved;
            ++savedThisRound;
            ++result.counts[graded];
            break;
          case SaveOutcome::LevelFull:  // another fill got there first
            result.counts[graded] = saved.towardsQuota;
            break;
          case SaveOutcome::AlreadyInBook:
          case SaveOutcome::Stopped:
            ++result.duplicates;
            break;
        }
      }
      const std::size_t t = LevelIndex(target);
      if (report) report(target, ++made[t], toMake[t]);
      return true;
    });
    if (ended || progress.StopRequested()) return result;
    // A round that added nothing to the short levels would be followed by the same again.
    if (savedThisRound == 0) return result;
  }
}

}  // namespace vadivu
