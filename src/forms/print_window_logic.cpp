// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/print_window_logic.h"

#include <cmath>

namespace vadivu {

namespace {

// Reads the print window's texts, shares the requested puzzles out over the ticked levels and runs
// the print. PrintRequestedPuzzles leads: it checks the request, has one of the two collectors
// fill the list in PrintSettings, then calls the print function it was given. Ticked levels travel
// as a string of digits, one character per level, which the collectors turn back into numbers. The
// count must be stored before collecting, since it sizes the list.
bool IsBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}
bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && IsBlank(text[i]))
      ++i;
  };
  skipBlanks();
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1;
    ++i;
  }
  double value = 0;
  // Blanks are skipped between digits too, so "1 000" reads as 1000 and "- 12" as -12. The first
  // other character ends the number: "12abc" gives 12 and "1e3" gives 1.
  for (skipBlanks(); i < text.size() && IsDigit(text[i]); skipBlanks()) {
    value = value * 10 + (text[i++] - '0');
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    // Each further digit weighs a tenth of the one before: "2.25" is 2 + 2 * 0.1 + 5 * 0.01.
    double scale = 0.1;
    for (skipBlanks(); i < text.size() && IsDigit(text[i]); skipBlanks()) {
      value += (text[i++] - '0') * scale;
      scale /= 10;
    }
  }
  return sign * value;
}

double RoundedComboNumber(std::string_view text) {
  // Under the default rounding mode "2.5" gives 2 and "3.5" gives 4.
  return std::nearbyint(LeadingNumber(text));
}

std::string SelectedLevelDigits(const std::array<bool, kLevelCount>& ticked) {
  std::string digits;
  for (int level = 0; level < kLevelCount; ++level) {
    if (ticked[static_cast<std::size_t>(level)]) digits += static_cast<char>('0' + level);
  }
  return digits;
}

LevelShares ComputeLevelShares(int printCount, int levelCount) {
  LevelShares s;
  if (levelCount < 1) return s;
  s.share = static_cast<int>(std::nearbyint(static_cast<double>(printCount) / levelCount));
  // The first level takes up the rounding, so the shares always add up to printCount: 10 over 4
  // levels gives a share of 2 and a first of 10 - 3 * 2 = 4.
  s.first = printCount - (levelCount - 1) * s.share;
  return s;
}

static void StartList(PrintSettings& p) {
  // A negative count is raised to 0, since the cast would turn it into a huge size. Entries not
  // filled later stay empty strings.
  p.printPuzzleList.assign(static_cast<std::size_t>(std::max(p.printCount, 0)), std::string());
  p.printLevels.clear();
}

void CollectInLevelOrder(PrintSettings& p, std::string_view selectedLevels,
                         const PuzzleForLevel& puzzleFor) {
  StartList(p);
  const LevelShares shares =
      ComputeLevelShares(p.printCount, static_cast<int>(selectedLevels.size()));
  int entry = 0;
  for (std::size_t i = 0; i < selectedLevels.size(); ++i) {
    const int level = selectedLevels[i] - '0';
    const int count = i == 0 ? shares.first : shares.share;
    // With 5 puzzles over 7 levels the share is 1 and the first -1: the first level gets none, the
    // next five one each, and the bound on `entry` cuts off the last.
    for (int k = 0; k < count && entry < p.printCount; ++k) {
      p.printPuzzleList[static_cast<std::size_t>(entry++)] = puzzleFor(LevelOfNumber(level));
      p.printLevels += selectedLevels[i];
    }
  }
}

void CollectInRandomOrder(PrintSettings& p, std::string_view selectedLevels, RandomSource& random,
                          const PuzzleForLevel& puzzleFor) {
  StartList(p);
  const int n = static_cast<int>(selectedLevels.size());
  if (n == 0) return;
  const LevelShares shares = ComputeLevelShares(p.printCount, n);
  std::array<int, kLevelCount> remaining{};
  for (int i = 0; i < n; ++i) {
    // Indexed by level number, not by position in the selection, so unselected levels stay at 0.
    // The digits must lie below kLevelCount, as those of SelectedLevelDigits do.
    remaining[static_cast<std::size_t>(selectedLevels[static_cast<std::size_t>(i)] - '0')] =
        i == 0 ? shares.first : shares.share;
  }
  // The remaining counts add up to the entries still to fill, so some level is never 0 and
  // the search below ends.
  for (int d = 0; d < p.printCount; ++d) {
    // The position counts from 1. With three levels a draw of 0.9 gives 3.7, which rounds to 4 and
    // is held at 3.
    const int e = std::min(static_cast<int>(std::nearbyint(random.Rnd() * n + 1)), n);
    int level = selectedLevels[static_cast<std::size_t>(e - 1)] - '0';
    // Moves on to the next level with a count left, wrapping after the last. With levels 2 and 5
    // selected and 5 used up, a start at 5 passes 6, 0 and 1 to reach 2.
    while (remaining[static_cast<std::size_t>(level)] == 0)
      level = (level + 1) % kLevelCount;
    --remaining[static_cast<std::size_t>(level)];
    p.printPuzzleList[static_cast<std::size_t>(d)] = puzzleFor(LevelOfNumber(level));
    p.printLevels += static_cast<char>('0' + level);
  }
}

bool PrintRequestedPuzzles(const PrintRequest& request, PrintSettings& p, WindowSystem& windows,
                           RandomSource& random, const PuzzleForLevel& puzzleFor,
                           const std::function<void()>& print) {
  const std::string selected = SelectedLevelDigits(request.levelTicked);
  // The count sizes the print list: refuse it before it is stored.
  const double count = RoundedComboNumber(request.countText);
  // Compared as a double, because converting a number too large for int would be undefined.
  if (count < 1 || count > kMaxPrintCount) {
    ShowMessage(windows, kBadPrintCountMessage);
    return false;
  }
  p.printCount = static_cast<int>(count);
  const double perPage = RoundedComboNumber(request.perPageText);
  // Anything outside 1 to 4 becomes 1 without a message, unlike a bad count. Both settings are
  // stored even if the level check below then refuses.
  p.puzzlesPerPage = perPage >= 1 && perPage <= 4 ? static_cast<int>(perPage) : 1;
  if (selected.empty()) {
    ShowMessage(windows, kNoLevelsMessage);
    return false;
  }
  windows.ShowProgress(ProgressWindow::Collecting);
  windows.YieldToWindowSystem();
  // A single level leaves nothing to mix, so it takes the ordered way.
  if (request.randomOrder && selected.size() > 1) {
    CollectInRandomOrder(p, selected, random, puzzleFor);
  } else {
    CollectInLevelOrder(p, selected, puzzleFor);
  }
  windows.CloseProgress(ProgressWindow::Collecting);
  windows.YieldToWindowSystem();
  // This false comes without a message, and the collected list stays in the settings.
  if (windows.StopRequested()) return false;  // the program is ending: print nothing
  windows.ShowProgress(ProgressWindow::Printing);
  windows.YieldToWindowSystem();
  print();
  windows.CloseProgress(ProgressWindow::Printing);
  windows.YieldToWindowSystem();
  return true;
}

}  // namespace vadivu
