// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/book_commands.h"

#include <vector>

#include "creation/grading.h"
#include "creation/puzzle_validity.h"
#include "engine/book_messages.h"
#include "engine/book_texts.h"

namespace vadivu {

// Wraps the creation layer's book calls so that each returns its result with the texts to show,
// while progress windows are driven directly through Progress. SaveInBook and FillBook first ask
// BookReadyForSaving and give up with its messages before any grading or making begins.
// PickForLevel's pick goes by value to PuzzleForPick, which relabels the stored puzzle or makes a
// new one. Several names here are overloads of creation-layer functions, told apart by their
// parameters: the five-argument SaveInBook called inside is the one that grades and stores.
Outcome<SaveOutcome> SaveInBook(Progress& progress, SolverState& s, RandomSource& random,
                                const CreatorState& c, std::string& puzzle, bool silent) {
  // A book that cannot take the puzzle is found before the grading starts.
  Outcome<bool> ready = BookReadyForSaving(c);
  if (!ready.value) return {SaveOutcome::WriteFailed, std::move(ready.messages)};
  SaveResult result = SaveInBook(progress, s, random, c, puzzle);
  // Has to run before the notices become text, because BookNoticeMessage picks its ending from the
  // notice's nothingSaved flag.
  if (result.outcome == SaveOutcome::WriteFailed) MarkNothingSaved(result.notices);
  Outcome<SaveOutcome> outcome{result.outcome, BookNoticeMessages(result.notices, silent)};
  // WriteFailed adds no line of its own here; the notices already tell the fault.
  if (!silent && result.outcome == SaveOutcome::AlreadyInBook) {
    outcome.messages.push_back({kAlreadyInBook});
  } else if (!silent && result.outcome == SaveOutcome::Saved) {
    outcome.messages.push_back({SavedAsText(result.level)});
  }
  return outcome;
}

Outcome<BookPick> PickForLevel(SolverState& s, RandomSource& random, CreatorState& c, Level level,
                               bool autoCreate) {
  BookPick pick = PickFromBook(s, random, c, level, autoCreate);
  // The texts are built while pick still owns its notices; the return below moves it away.
  Messages messages = BookNoticeMessages(pick.notices);
  return {std::move(pick), std::move(messages)};
}

// madeOutcome is passed on only when a new puzzle is made, so for a stored pick it keeps whatever
// the caller put there.
Outcome<std::string> PuzzleForPick(Progress& progress, SolverState& s, RandomSource& random,
                                   CreatorState& c, Level level, BookPick pick,
                                   SaveOutcome* madeOutcome) {
  std::string encoded = std::move(pick.encoded);
  Outcome<std::string> outcome;
  if (pick.makeNew) {
    BookNotices notices;
    progress.ShowProgress(ProgressWindow::Making);
    encoded = MakeAndFilePuzzle(progress, s, random, c, level, notices, madeOutcome);
    progress.CloseProgress(ProgressWindow::Making);
    outcome.messages = BookNoticeMessages(notices);
  }
  // With no puzzle the value stays the empty string it began as, and Relabel is not called.
  if (!encoded.empty()) outcome.value = Relabel(s, random, std::move(encoded));
  return outcome;
}

Outcome<bool> BookReadyForSaving(const CreatorState& c) {
  BookNotices notices;
  const bool ready = BookReadyForSaving(c.bookPath, notices, c.bookLockWait);
  return {ready, BookNoticeMessages(notices)};
}

Outcome<FillResult> FillBook(Progress& progress, SolverState& s, RandomSource& random,
                             CreatorState& c) {
  Outcome<bool> ready = BookReadyForSaving(c);
  if (!ready.value) {  // before anything is made
    FillResult refused;
    // A refused fill is marked failed, so a caller can tell it from one that ran and saved
    // nothing.
    refused.failed = true;
    return {std::move(refused), std::move(ready.messages)};
  }
  progress.ShowProgress(ProgressWindow::Making);
  FillResult result =
      CreateBook(progress, s, random, c, [&progress](Level level, int made, int toMake) {
        progress.ReportMaking(LevelNumber(level), made, toMake);
      });
  const bool stopped = progress.StopRequested();  // read before closing the window clears a Cancel
  progress.CloseProgress(ProgressWindow::Making);
  Messages messages = BookNoticeMessages(result.notices);
  // A stop is told first, even when the fill also failed; the book's notices stand before it
  // either way. A failure without a stop adds no closing text, as the notices explain it.
  if (stopped) {
    messages.push_back({FillStoppedText(result.saved)});
  } else if (!result.failed) {
    if (std::string text = FillOutcomeText(result); !text.empty()) {
      messages.push_back({std::move(text)});
    }
  }
  return {std::move(result), std::move(messages)};
}

std::string FillOutcomeText(const FillResult& result) {
  const std::string saved = std::to_string(result.saved) + " new puzzles saved";
  // An empty text means there is nothing to tell, and FillBook then adds no message.
  if (result.Filled()) return result.madeAny ? "The book has been filled: " + saved : "";
  std::vector<std::string> shortLevels;
  for (int level = 0; level < kLevelCount; ++level) {
    const int n = result.counts[static_cast<std::size_t>(level)];
    // With a quota of 15, counts of 13, 15 and 14 list the first and last level as "(13 of 15)"
    // and "(14 of 15)".
    if (n < kBookQuota) {
      shortLevels.push_back(LevelName(level) + " (" + std::to_string(n) + " of " +
                            std::to_string(kBookQuota) + ")");
    }
  }
  std::string text =
      "The book has not been filled: " + saved + ", but a whole round of making added nothing to ";
  for (std::size_t i = 0; i < shortLevels.size(); ++i) {
    // Only the last name is joined with " and ". For three levels, i = 1 gives ", " and i = 2
    // gives " and ", which reads "A, B and C".
    if (i > 0) text += i + 1 == shortLevels.size() ? " and " : ", ";
    text += shortLevels[i];
  }
  return text;
}

Outcome<int> TestLevel(Progress& progress, SolverState& s, RandomSource& random,
                       std::string_view puzzle, GradingMode mode) {
  const int level = LevelNumber(GradePuzzleInView(progress, s, random, puzzle, mode));
  // Grading in another mode, or one that was stopped, still returns its level but without a
  // message.
  if (mode != GradingMode::Checking || progress.StopRequested()) return level;
  return {level, {{ScaledAsText(level, SolutionNote(puzzle))}}};
}

}  // namespace vadivu
