// SPDX-License-Identifier: GPL-3.0-or-later
// The game around the main window's grid: the status line with the time, the notes-mode
// indicator and the word about the game; pause; the check for mistakes; the solved mark; the
// statistics and their window; the number pad. The logic is the program's GameSession
// (forms/game_session.h); this file shows it and keeps the statistics file.
#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "desktop/cell_edit.h"
#include "desktop/game_keeper.h"
#include "desktop/main_window.h"
#include "desktop/number_pad.h"
#include "desktop/pause_cover.h"
#include "desktop/qt_window_system.h"
#include "desktop/solution_path_window.h"
#include "desktop/solved_mark.h"
#include "desktop/statistics_window.h"
#include "desktop/status_line.h"
#include "forms/number_pad_layout.h"

namespace vadivu {
namespace {

// The clock is read this often, so the shown seconds never lag by more than a quarter.
constexpr int kTickMilliseconds = 250;

}  // namespace

void MainWindow::BuildGameParts() {
  status_ = new StatusLine(this);
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(false);
  statusMargin_ = statusBar()->sizeHint().height() - status_->HeightAt(1.0);
  cover_ = new PauseCover(area_);
  connect(cover_, &PauseCover::ResumeRequested, this, &MainWindow::ResumeGame);
  solvedMark_ = new SolvedMark(area_);
  pad_ = new NumberPad(area_);
  pad_->hide();
  connect(pad_, &NumberPad::SymbolPressed, this, &MainWindow::PadSymbol);
  connect(pad_, &NumberPad::ErasePressed, this, &MainWindow::PadErase);
  connect(pad_, &NumberPad::NotesToggled, this, [this](bool on) {
    if (on != form_.NotesMode()) form_.SetNotesMode(on);
  });
  tick_ = new QTimer(this);
  tick_->setInterval(kTickMilliseconds);
  connect(tick_, &QTimer::timeout, this, &MainWindow::RefreshStatusLine);
  tick_->start();
}

void MainWindow::AddGameEditCommands(QMenu* edit) {
  edit->addSeparator();
  checkMistakes_ = edit->addAction("Check for &mistakes");
  checkMistakes_->setObjectName("mnuCheckMistakes");
  // A Ctrl key: no symbol of either grid size is typed with it.
  checkMistakes_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  connect(checkMistakes_, &QAction::triggered, this, &MainWindow::CheckMistakes);
}

void MainWindow::AddGameViewCommands(QMenu* view) {
  view->addSeparator();
  pause_ = view->addAction("&Pause");
  pause_->setObjectName("mnuPause");
  pause_->setShortcut(QKeySequence(Qt::Key_Pause));
  connect(pause_, &QAction::triggered, this, &MainWindow::PauseGame);
  padAction_ = view->addAction("&Number pad");
  padAction_->setObjectName("mnuNumberPad");
  padAction_->setCheckable(true);
  connect(padAction_, &QAction::triggered, this, &MainWindow::SetNumberPadShown);
  statistics_ = view->addAction("&Statistics");
  statistics_->setObjectName("mnuStatistics");
  connect(statistics_, &QAction::triggered, this, &MainWindow::ShowStatistics);
}

// ---------------------------------------------------------------- following the game

void MainWindow::GameChanged(const SessionNews& news) {
  // A change of the game (a menu command, Undo) ends a pause.
  if (cover_ != nullptr && cover_->isVisible()) ResumeGame();
  if (news.solved && solvedMark_ != nullptr && cells_.size() > 1 && isVisible()) {
    const QRect first = Cell(1)->geometry();
    const QRect last = Cell(static_cast<int>(cells_.size()) - 1)->geometry();
    solvedMark_->Flash(first.united(last));
  }
  if (news.statisticsChanged) SaveStatistics();
  // The pad's switch follows the option, which a resumed game may have brought back.
  if (padAction_ != nullptr && padAction_->isChecked() != program_.Settings.NumberPadShown)
    padAction_->setChecked(program_.Settings.NumberPadShown);
  RefreshMistakeMarks();
  RefreshStatusLine();
}

void MainWindow::RefreshStatusLine() {
  if (status_ == nullptr) return;
  const GameSession& game = program_.Game;
  const bool paused = game.Clock().PausedByPerson();
  status_->SetMessage(paused ? QString(kPausedText) : QString::fromStdString(game.Line()));
  status_->SetNotesMode(form_.NotesMode());
  status_->SetTimeShown(program_.Settings.ShowTimer);
  status_->SetTime(QString::fromStdString(game.Clock().Text()));
  if (pad_ != nullptr && pad_->NotesMode() != form_.NotesMode())
    pad_->SetNotesMode(form_.NotesMode());
}

void MainWindow::RefreshMistakeMarks() {
  // The marks are shades of the form's cells (the mistake look); the cells follow them.
  form_.RefreshHighlights();
  for (std::size_t k = 1; k < cells_.size(); ++k)
    cells_[k]->SetNotesMode(form_.NotesMode());
}

void MainWindow::GameOptionsChanged() {
  form_.FollowGame();
}

// ---------------------------------------------------------------- commands

void MainWindow::PauseGame() {
  GameClock& clock = program_.Game.Clock();
  if (clock.State() != ClockState::Running) return;
  clock.Pause();
  cover_->setGeometry(area_->rect());
  cover_->raise();
  cover_->show();
  cover_->setFocus(Qt::OtherFocusReason);
  RefreshStatusLine();
  keeper_->Changed();
}

void MainWindow::ResumeGame() {
  program_.Game.Clock().Resume();
  if (cover_->isVisible()) {
    // The focus goes back to its cell before the cover goes: hiding the cover while it has the
    // focus would hand it to the first cell, which would then count as the focused one.
    const int cell = form_.FocusedCell();
    if (cell >= 1 && cell < static_cast<int>(cells_.size()))
      Cell(cell)->setFocus(Qt::OtherFocusReason);
    cover_->hide();
  }
  RefreshStatusLine();
}

void MainWindow::CheckMistakes() {
  if (cover_->isVisible()) ResumeGame();
  program_.Game.CheckMistakes(form_.board());
  RefreshMistakeMarks();
  RefreshStatusLine();
}

void MainWindow::ShowStatistics() {
  StatisticsWindow* window = ShowStatisticsWindow(this, program_.Game.Stats(), windows_);
  connect(window, &StatisticsWindow::StatisticsReset, this, &MainWindow::SaveStatistics,
          Qt::UniqueConnection);
}

void MainWindow::ExplainPuzzle() {
  const Board& board = form_.board();
  std::string puzzle = OriginalPuzzle(board);
  if (puzzle.empty()) puzzle = board.ReadGridText();
  ShowSolutionPathWindow(this, puzzle, board.Geo().BoxSide);
}

void MainWindow::SetNumberPadShown(bool shown) {
  if (padAction_->isChecked() != shown) padAction_->setChecked(shown);
  // The window grows or shrinks by the pad, the form keeping its scale.
  MakeRoom([this, shown] {
    program_.Settings.NumberPadShown = shown;
    pad_->setVisible(shown && cells_.size() > 1);
  });
  keeper_->Changed();
}

void MainWindow::PadSymbol(QChar symbol) {
  const int cell = form_.FocusedCell();
  if (cell < 1 || cell >= static_cast<int>(cells_.size())) return;
  form_.TypeInCell(cell, QString(symbol).toStdString());
}

void MainWindow::PadErase() {
  const int cell = form_.FocusedCell();
  if (cell < 1 || cell >= static_cast<int>(cells_.size())) return;
  form_.EraseCell(cell);
}

// ---------------------------------------------------------------- statistics file

void MainWindow::UseStatisticsFile(const QString& path) {
  statisticsPath_ = path;
  LoadedStatistics loaded = LoadStatistics(std::filesystem::path(path.toStdString()));
  // A game begun before the file was read (none, at start-up) keeps what it counted.
  program_.Game.Stats() = loaded.statistics;
  statisticsCanSave_ = loaded.canSave;
  if (!loaded.message.empty()) ShowNotice(QString::fromStdString(loaded.message));
}

void MainWindow::SaveStatistics() {
  if (auto* open = findChild<StatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly))
    open->Refresh();
  if (statisticsPath_.isEmpty() || !statisticsCanSave_) return;
  const std::string reason = vadivu::SaveStatistics(
      std::filesystem::path(statisticsPath_.toStdString()), program_.Game.Stats());
  if (!reason.empty()) ShowNotice(QString::fromStdString(reason));
}

// ---------------------------------------------------------------- size

PixelRect MainWindow::PadPlace() const {
  if (!program_.Settings.NumberPadShown || cells_.size() <= 1) return {};
  const int boxSide = form_.board().Geo().BoxSide;
  const GridMetrics& metrics = form_.Metrics();
  const QSize client = ClientSizeFor(metrics.windowWidth, metrics.windowHeight);
  const NumberPadLayout layout = NumberPadLayoutFor(boxSide);
  // Right of the row labels, which reach past the classic window's edge.
  const PixelRect label = RowLabelPlace(boxSide, 1);
  const int left = std::max(client.width(), label.left + label.width + kNumberPadMargin);
  return {left, CellPlace(boxSide, 1).top, layout.width, layout.height};
}

int MainWindow::StatusHeightAt(double factor) const {
  return statusBar()->isHidden() ? 0 : statusMargin_ + status_->HeightAt(factor);
}

}  // namespace vadivu
