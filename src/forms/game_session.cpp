// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/game_session.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "forms/board.h"
#include "forms/highlights.h"
#include "solver/solution_counter.h"

namespace vadivu {
namespace {

// Follows the board and turns its changes into game events: a game begins, is given up or is
// solved. Follow compares the board's givens with those it last saw, then drives the record, the
// clock and the marks together. The solution found in SetOriginal is shared by Follow,
// CheckMistakes and RefreshMarks, so it is counted once for a puzzle. Line chooses its words from
// the clock's state and the marks; Picture and Restore carry the session over to another run.
bool AnyValue(const std::string& grid) {
  return grid.find_first_not_of('0') != std::string::npos;
}

bool Complete(const std::string& grid) {
  return !grid.empty() && grid.find('0') == std::string::npos;
}

// The marks with the symbols that clash in place added: a clash shown is a mistake marked.
std::vector<int> WithClashes(const std::vector<int>& marks, const Board& board) {
  const std::vector<int> clashes = FindClashes(board).entries;
  std::vector<int> all;
  // Both lists must be in ascending order. A cell in both appears once: 3, 7 and 7, 9 give 3, 7,
  // 9.
  std::set_union(marks.begin(), marks.end(), clashes.begin(), clashes.end(),
                 std::back_inserter(all));
  return all;
}

}  // namespace

// The givens as a puzzle string with "0" elsewhere. A board without a given yields an empty
// string, not a row of zeros, and that is how Follow knows a typed game.
std::string GivensText(const Board& board) {
  std::string text;
  bool any = false;
  for (int k = 1; k <= board.CellCount(); ++k) {
    const bool given = board.IsGiven(k) && !board.IsEmpty(k);
    text += given ? board.Geo().SymbolChar(board.SymbolAt(k)) : '0';
    any = any || given;
  }
  return any ? text : std::string();
}

int LevelSlotOf(const GameLevel& level) {
  return level.level ? LevelNumber(*level.level) : kOtherLevel;
}

GameSession::GameSession(MonotonicNow now) : clock_(std::move(now)) {}

SessionNews GameSession::Follow(const Board& board, bool throughHistory) {
  SessionNews news;
  // A pending solve lasts for one call, whether or not a game begins in it.
  const bool pending = std::exchange(solvePending_, false);
  const std::string grid = board.ReadGridText();
  const std::string original = GivensText(board);
  // Read now because GiveUp closes the record before the news is filled in.
  const bool wasOpen = record_.Open();
  auto forget = [&] {
    wrongMarked_.clear();
    marked_.clear();
    line_.clear();
    checked_ = false;
  };
  auto begin = [&](int slot) {
    record_.Begin(statistics_, board.UnitSize(), LevelSlotName(slot));
    // Must follow Begin, which clears the help used.
    if (pending) record_.NoteSolveCommand();
    clock_.Start();
    forget();
    news.began = news.statisticsChanged = true;
  };
  if (original != original_) {
    SetOriginal(original);
    if (original.empty()) {
      record_.GiveUp(statistics_);
      news.statisticsChanged = wasOpen;
      clock_.Reset();
      forget();
    } else if (const bool counted = !begun_.insert(original).second; !counted || !throughHistory) {
      // Reached by givens seen for the first time, and by known givens that return other than
      // through Undo or Redo: the same puzzle loaded again is a new game.
      begin(LevelSlotOf(board.CurrentLevel()));
    } else {
      // Undo or Redo brought back a game already counted: it is played on, not counted again
      // (the one left behind is given up, as for any other change of game).
      record_.GiveUp(statistics_);
      // Opens the record without counting a start; the help used begins again from none.
      record_.Restore(board.UnitSize(), LevelSlotOf(board.CurrentLevel()), {}, true);
      clock_.Start();
      forget();
      news.began = news.statisticsChanged = true;
    }
  }
  if (original_.empty()) {
    if (!AnyValue(grid)) {
      // Nothing left to play: the typed game ends unsolved.
      if (record_.Open()) {
        record_.GiveUp(statistics_);
        news.statisticsChanged = true;
      }
      clock_.Reset();
      forget();
    } else if (!record_.Open() && clock_.State() == ClockState::Idle) {
      // After a solve the clock is Stopped, not Idle, so changing the finished grid does not begin
      // another typed game.
      begin(kOtherLevel);
    }
  }
  // The cheap tests come first, so a grid with empty cells is not judged on each change.
  if (record_.Open() && Complete(grid) && JudgeAgainst(solution_, grid).solved) {
    // Stopped before the time is read; Line also shows the solved line on account of this state.
    clock_.Stop();
    line_ = record_.Finish(statistics_, clock_.ElapsedSeconds());
    wrongMarked_.clear();
    marked_.clear();
    checked_ = false;
    news.solved = news.statisticsChanged = true;
    return news;
  }
  RefreshMarks(board);
  return news;
}

void GameSession::SetOriginal(const std::string& original) {
  original_ = original;
  solution_ = original.empty() ? std::string() : OnlySolution(original);
}

void GameSession::NoteHint() {
  if (record_.Open()) record_.NoteHint();
}

void GameSession::NoteSolveCommand() {
  if (record_.Open()) {
    record_.NoteSolveCommand();
  } else {
    solvePending_ = true;  // a typed game begins with the solve itself
  }
}

std::string GameSession::CheckMistakes(const Board& board) {
  const GameOutcome outcome = JudgeAgainst(solution_, board.ReadGridText());
  // The wrong entries are kept apart from the clashes, since RefreshMarks narrows the former and
  // finds the latter anew.
  wrongMarked_ = outcome.mistakes;
  marked_ = WithClashes(wrongMarked_, board);
  line_ = MistakesText(outcome);
  // On the bases with one solution the line is the count of the marks from now on.
  checked_ =
      outcome.basis == OutcomeBasis::OnlySolution || outcome.basis == OutcomeBasis::GridSolution;
  return Line();
}

void GameSession::SetShowMistakesAsTyped(bool on, const Board& board) {
  if (showAsTyped_ == on) return;
  showAsTyped_ = on;
  // Switched off, the marks it made go with it.
  if (!on) wrongMarked_.clear();
  RefreshMarks(board);
}

std::string GameSession::Line() const {
  // The stopped clock comes first, so a solved game keeps its line whatever the marks say.
  if (clock_.State() == ClockState::Stopped) return line_;  // the solved line
  if (checked_ || (showAsTyped_ && !solution_.empty()) || !marked_.empty())
    return MistakeCountText(marked_.size());
  return line_;
}

void GameSession::RefreshMarks(const Board& board) {
  // The wrong entries marked: all of them as typed, else those checked and still wrong.
  if (original_.empty()) {
    wrongMarked_.clear();
  } else if (showAsTyped_ || !wrongMarked_.empty()) {
    const std::vector<int> wrong = JudgeAgainst(solution_, board.ReadGridText()).mistakes;
    if (showAsTyped_) {
      wrongMarked_ = wrong;
    } else {
      std::vector<int> still;
      // With 5, 12 and 30 checked and 12, 30 and 41 wrong now, 12 and 30 stay marked; 41 is not
      // given away before the next check.
      std::set_intersection(wrongMarked_.begin(), wrongMarked_.end(), wrong.begin(), wrong.end(),
                            std::back_inserter(still));
      wrongMarked_ = std::move(still);
    }
  }
  marked_ = WithClashes(wrongMarked_, board);
}

SessionPicture GameSession::Picture() const {
  SessionPicture picture;
  picture.seconds = clock_.ElapsedSeconds();
  picture.stopped = clock_.State() == ClockState::Stopped;
  picture.open = record_.Open();
  picture.slot = record_.Slot();
  picture.help = record_.Help();
  // Other lines are not kept, as Restore uses the line only for a stopped clock.
  if (picture.stopped) picture.line = line_;
  return picture;
}

// The board must already hold the restored game, as the givens and the grid are read from it.
void GameSession::Restore(const Board& board, const SessionPicture& picture) {
  SetOriginal(GivensText(board));
  // Noted as begun, so that Undo or Redo back to this puzzle does not count it again.
  if (!original_.empty()) begun_.insert(original_);
  solvePending_ = false;
  wrongMarked_.clear();
  marked_.clear();
  checked_ = false;
  line_ = picture.stopped ? picture.line : "";
  record_.Restore(board.UnitSize(), picture.slot, picture.help, picture.open);
  if (AnyValue(board.ReadGridText())) {
    clock_.Restore(picture.seconds, picture.stopped);
  } else {
    clock_.Reset();
  }
  RefreshMarks(board);
}

}  // namespace vadivu
