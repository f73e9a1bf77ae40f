// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/book_commands.h"

#include <vector>

#include "creation/grading.h"
#include "creation/puzzle_validity.h"
#include "engine/book_messages.h"

namespace vadivu {

bool SaveInBook(MessageSink& ws, SolverState& s, RandomSource& random, const CreatorState& c,
                std::string& puzzle, bool silent, SaveOutcome* outcome) {
  // A book that cannot take the puzzle is found before the grading starts.
  if (!BookReadyForSaving(ws, c)) {
    if (outcome != nullptr) *outcome = SaveOutcome::WriteFailed;
    return false;
  }
  SaveResult result = SaveInBook(ws, s, random, c, puzzle);
  if (result.outcome == SaveOutcome::WriteFailed) MarkNothingSaved(result.notices);
  ShowBookNotices(ws, result.notices, silent);
  if (!silent && result.outcome == SaveOutcome::AlreadyInBook) {
    Tell(ws, "This puzzle is already in the book");
  } else if (!silent && result.outcome == SaveOutcome::Saved) {
    Tell(ws, "Puzzle saved as " + LevelName(result.level));
  }
  if (outcome != nullptr) *outcome = result.outcome;
  return result.outcome == SaveOutcome::Saved;
}

std::string GetPuzzleForLevel(MessageSink& ws, SolverState& s, RandomSource& random,
                              CreatorState& c, Level level, bool autoCreate,
                              SaveOutcome* madeOutcome) {
  BookPick pick = PickFromBook(s, random, c, level, autoCreate);
  ShowBookNotices(ws, pick.notices);
  std::string encoded = std::move(pick.encoded);
  if (pick.makeNew) {
    BookNotices notices;
    ws.ShowProgress(ProgressWindow::Making);
    encoded = MakeAndFilePuzzle(ws, s, random, c, level, notices, madeOutcome);
    ws.CloseProgress(ProgressWindow::Making);
    ShowBookNotices(ws, notices);
  }
  if (encoded.empty()) return "";
  return Relabel(s, random, std::move(encoded));
}

bool BookReadyForSaving(MessageSink& ws, const CreatorState& c) {
  BookNotices notices;
  const bool ready = BookReadyForSaving(c.BookPath, notices, c.BookLockWait);
  ShowBookNotices(ws, notices);
  return ready;
}

FillResult FillBook(MessageSink& ws, SolverState& s, RandomSource& random, CreatorState& c) {
  if (!BookReadyForSaving(ws, c)) {  // before anything is made
    FillResult refused;
    refused.failed = true;
    return refused;
  }
  ws.ShowProgress(ProgressWindow::Making);
  const FillResult result = CreateBook(ws, s, random, c, [&ws](Level level, int made, int toMake) {
    ws.ReportMaking(LevelNumber(level), made, toMake);
  });
  const bool stopped = ws.StopRequested();  // read before closing the window clears a Cancel
  ws.CloseProgress(ProgressWindow::Making);
  ShowBookNotices(ws, result.notices);
  if (stopped) {
    Tell(ws, "Create book was stopped: " + std::to_string(result.saved) + " new puzzles saved");
  } else if (!result.failed) {
    const std::string text = FillOutcomeText(result);
    if (!text.empty()) Tell(ws, text);
  }
  return result;
}

std::string FillOutcomeText(const FillResult& result) {
  const std::string saved = std::to_string(result.saved) + " new puzzles saved";
  if (result.Filled()) return result.madeAny ? "The book has been filled: " + saved : "";
  std::vector<std::string> shortLevels;
  for (int level = 0; level < kLevelCount; ++level) {
    const int n = result.counts[static_cast<std::size_t>(level)];
    if (n < kBookQuota) {
      shortLevels.push_back(LevelName(level) + " (" + std::to_string(n) + " of " +
                            std::to_string(kBookQuota) + ")");
    }
  }
  std::string text =
      "The book has not been filled: " + saved + ", but a whole round of making added nothing to ";
  for (std::size_t i = 0; i < shortLevels.size(); ++i) {
    if (i > 0) text += i + 1 == shortLevels.size() ? " and " : ", ";
    text += shortLevels[i];
  }
  return text;
}

int TestLevel(MessageSink& ws, SolverState& s, RandomSource& random, std::string_view puzzle,
              GradingMode mode) {
  const int level = LevelNumber(GradePuzzleInView(ws, s, random, puzzle, mode));
  if (mode == GradingMode::Checking && !ws.StopRequested()) {
    std::string text = "Puzzle scaled as level " + LevelName(level);
    const std::string note = SolutionNote(puzzle);
    if (!note.empty()) text += "\r\n" + note;
    Tell(ws, text);
  }
  return level;
}

}  // namespace vadivu
