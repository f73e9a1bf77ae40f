// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/game_bar.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "desktop/cell_edit.h"
#include "desktop/game_keeper.h"
#include "desktop/grid_view.h"
#include "desktop/number_pad.h"
#include "desktop/pause_cover.h"
#include "desktop/qt_window_system.h"
#include "desktop/solved_mark.h"
#include "desktop/statistics_window.h"
#include "desktop/status_line.h"
#include "desktop/window_zoom.h"
#include "forms/number_pad_layout.h"

namespace vadivu {
namespace {

// The clock is read this often, so the shown seconds never lag by more than a quarter.
constexpr int kTickMilliseconds = 250;

}  // namespace

// Runs the game's features around the grid. Menu commands, the pause cover and the number pad call
// handlers here, which act on the shared form and on its program's game session; the display is
// then read back from that state by RefreshStatusLine and RefreshMistakeMarks, the first also on a
// repeating timer. ShowGameNews does the same after a step of the game. PadPlace and the height
// methods give the sizes of the surroundings, and LayOut applies a scale to them. AddViewCommands
// has to run before SetNumberPadShown, which uses the menu action unchecked, and statistics reach
// a file only after UseStatisticsFile.
GameBar::GameBar(QMainWindow& window, GridForm& form, GridView& grid, QWidget* area,
                 QtWindowSystem& windows, GameKeeper& keeper, WindowZoom& zoom,
                 std::function<void(const QString&)> tell)
    : window_(window),
      form_(form),
      program_(form.program()),
      grid_(grid),
      area_(area),
      windows_(windows),
      keeper_(keeper),
      zoom_(zoom),
      tell_(std::move(tell)) {
  status_ = new StatusLine(&window_);
  window_.statusBar()->addWidget(status_, 1);
  window_.statusBar()->setSizeGripEnabled(false);
  // Measured once, after the line is in the bar, as the bar's wanted height less the line's own.
  // With a bar of 26 and a line of 20 the margin is 6, which StatusHeightAt adds and LineRoom
  // takes off again.
  statusMargin_ = window_.statusBar()->sizeHint().height() - status_->HeightAt(1.0);
  cover_ = new PauseCover(area_);
  connect(cover_, &PauseCover::ResumeRequested, this, &GameBar::ResumeGame);
  solvedMark_ = new SolvedMark(area_);
  pad_ = new NumberPad(area_);
  pad_->hide();
  connect(pad_, &NumberPad::SymbolPressed, this, &GameBar::PadSymbol);
  connect(pad_, &NumberPad::ErasePressed, this, &GameBar::PadErase);
  // RefreshStatusLine copies the form's mode to the pad, and this carries the pad's mode to the
  // form. The comparison ends the circle: a toggle that reports the mode the form already has goes
  // no further.
  connect(pad_, &NumberPad::NotesToggled, this, [this](bool on) {
    if (on != form_.NotesMode()) form_.SetNotesMode(on);
  });
  tick_ = new QTimer(this);
  tick_->setInterval(kTickMilliseconds);
  connect(tick_, &QTimer::timeout, this, &GameBar::RefreshStatusLine);
  tick_->start();
}

GameBar::~GameBar() = default;

void GameBar::AddEditCommands(QMenu* edit) {
  edit->addSeparator();
  checkMistakes_ = edit->addAction("Check for &mistakes");
  checkMistakes_->setObjectName("mnuCheckMistakes");
  // A Ctrl key: no symbol of either grid size is typed with it.
  checkMistakes_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  connect(checkMistakes_, &QAction::triggered, this, &GameBar::CheckMistakes);
}

void GameBar::AddViewCommands(QMenu* view) {
  view->addSeparator();
  pause_ = view->addAction("&Pause");
  pause_->setObjectName("mnuPause");
  pause_->setShortcut(QKeySequence(Qt::Key_Pause));
  connect(pause_, &QAction::triggered, this, &GameBar::PauseGame);
  padAction_ = view->addAction("&Number pad");
  padAction_->setObjectName("mnuNumberPad");
  padAction_->setCheckable(true);
  // Connected to triggered, not toggled: setChecked from code does not emit triggered, so
  // ShowGameNews and SetNumberPadShown can correct the check mark without starting this command
  // again.
  connect(padAction_, &QAction::triggered, this, &GameBar::SetNumberPadShown);
  statistics_ = view->addAction("&Statistics");
  statistics_->setObjectName("mnuStatistics");
  connect(statistics_, &QAction::triggered, this, &GameBar::ShowStatistics);
}

// ---------------------------------------------------------------- following the game

void GameBar::ShowGameNews(const SessionNews& news) {
  // A change of the game (a menu command, Undo) ends a pause.
  if (cover_ != nullptr && cover_->isVisible()) ResumeGame();
  // Entry 0 of Cells() is unused, so a size above 1 means there is a grid. With 81 cells the size
  // is 82 and the last cell is 81; the rectangle around the first and last cells covers the whole
  // block.
  if (news.solved && solvedMark_ != nullptr && grid_.Cells().size() > 1 && window_.isVisible()) {
    const QRect first = grid_.Cell(1)->geometry();
    const QRect last = grid_.Cell(static_cast<int>(grid_.Cells().size()) - 1)->geometry();
    solvedMark_->Flash(first.united(last));
  }
  // Also brings an open statistics window up to date, even when no file is kept.
  if (news.statisticsChanged) SaveStatistics();
  // The pad's switch follows the option, which a resumed game may have brought back.
  if (padAction_ != nullptr && padAction_->isChecked() != program_.settings.numberPadShown)
    padAction_->setChecked(program_.settings.numberPadShown);
  RefreshMistakeMarks();
  RefreshStatusLine();
}

// Reads everything afresh from the session, the form and the settings, so it may be called at any
// time and as often as wanted. While the person has paused, the pause text stands in place of the
// game's own line.
void GameBar::RefreshStatusLine() {
  if (status_ == nullptr) return;
  const GameSession& game = program_.game;
  const bool paused = game.Clock().PausedByPerson();
  status_->SetMessage(paused ? QString(kPausedText) : QString::fromStdString(game.Line()));
  status_->SetNotesMode(form_.NotesMode());
  status_->SetTimeShown(program_.settings.showTimer);
  status_->SetTime(QString::fromStdString(game.Clock().Text()));
  if (pad_ != nullptr && pad_->NotesMode() != form_.NotesMode())
    pad_->SetNotesMode(form_.NotesMode());
}

void GameBar::RefreshMistakeMarks() {
  // The marks are shades of the form's cells (the mistake look); the cells follow them.
  form_.RefreshHighlights();
  for (std::size_t k = 1; k < grid_.Cells().size(); ++k)
    grid_.Cells()[k]->SetNotesMode(form_.NotesMode());
}

void GameBar::GridRebuilt() {
  pad_->SetGridSize(form_.board().Geo().boxSide);
}

// ---------------------------------------------------------------- commands

void GameBar::PauseGame() {
  GameClock& clock = program_.game.Clock();
  // In any other state nothing happens, so the cover does not come up over a clock that was not
  // running.
  if (clock.State() != ClockState::Running) return;
  clock.Pause();
  cover_->setGeometry(area_->rect());
  // Sibling widgets made after the cover, such as the pad or the cells of a new grid, stack above
  // it until it is raised.
  cover_->raise();
  cover_->show();
  cover_->setFocus(Qt::OtherFocusReason);
  RefreshStatusLine();
  // The keeper takes its copy of the game during this call, so the clock must already be stopped.
  keeper_.Changed();
}

void GameBar::ResumeGame() {
  program_.game.Clock().Resume();
  if (cover_->isVisible()) {
    // The focus goes back to its cell before the cover goes: hiding the cover while it has the
    // focus would hand it to the first cell, which would then count as the focused one.
    const int cell = form_.FocusedCell();
    if (cell >= 1 && cell < static_cast<int>(grid_.Cells().size()))
      grid_.Cell(cell)->setFocus(Qt::OtherFocusReason);
    cover_->hide();
  }
  RefreshStatusLine();
}

void GameBar::CheckMistakes() {
  if (cover_->isVisible()) ResumeGame();
  // The session checks the board first; only then is there a result for the two refreshes to show.
  program_.game.CheckMistakes(form_.board());
  RefreshMistakeMarks();
  RefreshStatusLine();
}

void GameBar::ShowStatistics() {
  StatisticsWindow* window = ShowStatisticsWindow(&window_, program_.game.Stats(), windows_);
  // The command may be given again while the same window is open. Without UniqueConnection each
  // call would add a connection, and one reset would save several times. It works with a member
  // function, not with a lambda.
  connect(window, &StatisticsWindow::StatisticsReset, this, &GameBar::SaveStatistics,
          Qt::UniqueConnection);
}

void GameBar::SetNumberPadShown(bool shown) {
  if (padAction_->isChecked() != shown) padAction_->setChecked(shown);
  // The window grows or shrinks by the pad, the form keeping its scale.
  zoom_.MakeRoom([this, shown] {
    // PadPlace goes by this setting, so it changes in the same step as the pad's visibility.
    // Without cells the pad stays hidden although the setting is on.
    program_.settings.numberPadShown = shown;
    pad_->setVisible(shown && grid_.HasCells());
  });
  keeper_.Changed();
}

void GameBar::PadSymbol(QChar symbol) {
  const int cell = form_.FocusedCell();
  // Valid cells run from 1 to size() - 1: with 82 entries, 1 to 81 pass, while 0 and 82 drop the
  // key press.
  if (cell < 1 || cell >= static_cast<int>(grid_.Cells().size())) return;
  form_.TypeInCell(cell, QString(symbol).toStdString());
}

void GameBar::PadErase() {
  const int cell = form_.FocusedCell();
  if (cell < 1 || cell >= static_cast<int>(grid_.Cells().size())) return;
  form_.EraseCell(cell);
}

// ---------------------------------------------------------------- statistics file

void GameBar::UseStatisticsFile(const QString& path) {
  statisticsPath_ = path;
  LoadedStatistics loaded = LoadStatistics(std::filesystem::path(path.toStdString()));
  // A game begun before the file was read (none, at start-up) keeps what it counted.
  program_.game.Stats() = loaded.statistics;
  // When this is false the statistics go on counting in memory, but SaveStatistics leaves the file
  // alone.
  statisticsCanSave_ = loaded.canSave;
  if (!loaded.message.empty()) tell_(QString::fromStdString(loaded.message));
}

void GameBar::SaveStatistics() {
  if (auto* open = window_.findChild<StatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly))
    open->Refresh();
  if (statisticsPath_.isEmpty() || !statisticsCanSave_) return;
  // The namespace is needed: inside the class the plain name finds the member without parameters,
  // which hides the free function.
  const std::string reason = vadivu::SaveStatistics(
      std::filesystem::path(statisticsPath_.toStdString()), program_.game.Stats());
  if (!reason.empty()) tell_(QString::fromStdString(reason));
}

// ---------------------------------------------------------------- size

PixelRect GameBar::PadPlace() const {
  // The empty place has width 0, which LayOut takes as the sign to hide the pad.
  if (!program_.settings.numberPadShown || grid_.Cells().size() <= 1) return {};
  const int boxSide = form_.board().Geo().boxSide;
  const GridMetrics& metrics = form_.Metrics();
  const QSize client = ClientSizeFor(metrics.windowWidth, metrics.windowHeight);
  const NumberPadLayout layout = NumberPadLayoutFor(boxSide);
  // Right of the row labels, which reach past the classic window's edge.
  const PixelRect label = RowLabelPlace(boxSide, 1);
  // The margin counts from the label only. If the label ends at 410 and the margin is 8, a client
  // width of 400 gives 418, and a client width of 430 gives 430.
  const int left = std::max(client.width(), label.left + label.width + kNumberPadMargin);
  return {left, CellPlace(boxSide, 1).top, layout.width, layout.height};
}

int GameBar::StatusHeightAt(double factor) const {
  // isHidden is true only for a bar hidden explicitly, so the height already counts before the
  // window is first shown; isVisible would be false then.
  return window_.statusBar()->isHidden() ? 0 : statusMargin_ + status_->HeightAt(factor);
}

int GameBar::LineRoom() const {
  const QStatusBar* bar = window_.statusBar();
  return bar->isHidden() ? 0 : bar->height() - statusMargin_;
}

int GameBar::LineHeight() const {
  return window_.statusBar()->isHidden() ? 0 : status_->BaseHeight();
}

void GameBar::SetScale(double factor) {
  status_->SetScale(factor);
}

void GameBar::LayOut(const FormScale& scale) {
  const PixelRect pad = PadPlace();
  pad_->setVisible(pad.width > 0);
  if (pad.width > 0) {
    pad_->SetScale(scale.factor);
    PlaceOnForm(pad_, pad, scale);
  }
  // Done whether or not the cover is showing, so that during a pause it still fills the area after
  // a change of size.
  cover_->setGeometry(area_->rect());
}

}  // namespace vadivu
