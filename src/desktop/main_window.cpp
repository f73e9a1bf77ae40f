// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "desktop/current_printer.h"
#include "desktop/game_bar.h"
#include "desktop/game_keeper.h"
#include "desktop/grid_view.h"
#include "desktop/hint_panel.h"
#include "desktop/qt_looks.h"
#include "desktop/qt_window_system.h"
#include "desktop/window_place.h"
#include "forms/grid_commands.h"
#include "forms/number_pad_layout.h"

namespace vadivu {
namespace {

// The keys of a menu command: the program's own keys, the first of which the menu shows (and
// the help names), then the desktop's standard key for the command when it is another one.
QList<QKeySequence> CommandKeys(QKeySequence::StandardKey command, QList<QKeySequence> keys) {
  // The desktop's first key for the command. It is empty where the desktop has none, and then the
  // program's own keys stand alone.
  const QKeySequence standard(command);
  // An empty key or one listed already is left out, so no key stands twice: when the desktop's
  // Redo is Ctrl+Y, the list for Redo stays at its two keys.
  if (!standard.isEmpty() && !keys.contains(standard)) keys.append(standard);
  return keys;
}

}  // namespace

// The order of construction matters. The game bar takes references to the grid, keeper and zoom,
// so it comes after them. The menus connect to the hint panel and let the game bar add entries, so
// they come after both. Start-up runs last, once signals and hooks are in place, so that what it
// reports finds its receivers.
MainWindow::MainWindow(Program& program, QtWindowSystem& windows)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      program_(program),
      windows_(windows),
      form_(program),
      area_(new QWidget(this)) {
  setObjectName("frmSOLVER");
  setWindowTitle("Vadivu");
  area_->setObjectName("GridArea");
  setCentralWidget(area_);
  // The area's resize and show events come to eventFilter, which lays the form out. They may
  // arrive before there is a grid; LayOutForm returns then.
  area_->installEventFilter(this);
  windows_.SetOwner(this);

  // These callbacks read game_, which is made further down, so they must not run before the
  // constructor has got that far.
  zoom_ = std::make_unique<WindowZoom>(
      *this, program_.settings,
      WindowZoom::Content{.formSize = [this] { return FormSize(); },
                          .heightAround =
                              [this](double factor) {
                                return MenuHeight() + PanelHeight() + StatusHeightAt(factor);
                              },
                          .layOut = [this] { LayOutForm(); }});
  // The keeper may have something to tell before the window is up; ShowNotice holds the text back
  // until then.
  keeper_ = std::make_unique<GameKeeper>(form_, [this](const QString& text) { ShowNotice(text); });
  BuildHintPanel();
  grid_ = std::make_unique<GridView>(form_, area_);
  game_ = std::make_unique<GameBar>(*this, form_, *grid_, area_, windows_, *keeper_, *zoom_,
                                    [this](const QString& text) { ShowNotice(text); });
  BuildMenus();
  ConnectButtons();
  connect(grid_.get(), &GridView::playStateChanged, this, &MainWindow::PlayStateChanged);
  connect(grid_.get(), &GridView::gameChanged, this,
          [this](const SessionNews& news) { game_->ShowGameNews(news); });
  // A rebuilt grid may have other measures. The game bar follows first, since its number pad
  // counts in FormSize; then MakeRoom gets an empty change, because nothing comes or goes and just
  // the window's size has to be worked out anew.
  connect(grid_.get(), &GridView::rebuilt, this, [this] {
    game_->GridRebuilt();
    zoom_->MakeRoom([] {});
  });

  form_.SetHooks({.saveAsFile = [this] { SaveAsFile(); },
                  .printMorePuzzles = [this] { ShowPrintWindow(); },
                  .printPrintList = [this](Program&) { PrintPrintList(); }});
  grid_->Attach();
  form_.StartUp();
}

MainWindow::~MainWindow() {
  // The form is cut off from its view before the members are destroyed, so that no late report
  // reaches a grid being torn down.
  form_.SetView(nullptr);
  // Another window may have become the owner since; its entry stays. The window's own entry is
  // taken back so that no pointer to it is left behind.
  if (windows_.Owner() == this) windows_.SetOwner(nullptr);
}

CurrentPrinter& MainWindow::Printer() {
  if (printer_ == nullptr) printer_ = std::make_unique<CurrentPrinter>();
  return *printer_;
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  // The buttons' file commands with the desktop's keys for them; each does exactly what its
  // button does (Save and Print open the button's menu).
  struct FileCommand {
    const char* name;
    const char* caption;
    MainButton button;
    QKeySequence::StandardKey standard;
    Qt::Key key;
  };
  for (const FileCommand& command :
       {FileCommand{"mnuLoad", "&Load\u2026", MainButton::Load, QKeySequence::Open, Qt::Key_O},
        FileCommand{"mnuSave", "&Save\u2026", MainButton::Save, QKeySequence::Save, Qt::Key_S},
        FileCommand{"mnuPrint", "&Print\u2026", MainButton::Print, QKeySequence::Print,
                    Qt::Key_P}}) {
    QAction* action = file->addAction(QString::fromUtf8(command.caption));
    action->setObjectName(command.name);
    action->setShortcuts(CommandKeys(command.standard, {QKeySequence(Qt::CTRL | command.key)}));
    // A copy for the lambda: command refers to an element of a temporary list that is gone when
    // the menu is used.
    const MainButton button = command.button;
    // The button is looked up at the moment of the command. As click() does nothing on a disabled
    // button, the menu entry has no effect either while its button is disabled.
    connect(action, &QAction::triggered, this, [this, button] { grid_->Button(button)->click(); });
  }
  file->addSeparator();
  QAction* help = file->addAction("Help");
  help->setObjectName("mnuhelp2");
  connect(help, &QAction::triggered, this, &MainWindow::ShowHelp);
  QAction* about = file->addAction("About");
  about->setObjectName("mnuabout");
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
  file->addSeparator();
  QAction* exit = file->addAction("E&xit");
  exit->setObjectName("mnuExit");
  exit->setShortcuts(CommandKeys(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}));
  // Exit goes through close(), so closeEvent saves the game just as it does for the title bar's
  // button.
  connect(exit, &QAction::triggered, this, &QWidget::close);
  BuildEditMenu();
  BuildViewMenu();
}

void MainWindow::BuildViewMenu() {
  QMenu* view = menuBar()->addMenu("&View");
  view->setObjectName("mnuView");
  QAction* zoomIn = view->addAction("Zoom &in");
  zoomIn->setObjectName("mnuZoomIn");
  // Ctrl++ is typed as Ctrl+= on many keyboards; both zoom in.
  zoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  connect(zoomIn, &QAction::triggered, this, [this] { zoom_->ZoomIn(); });
  QAction* zoomOut = view->addAction("Zoom &out");
  zoomOut->setObjectName("mnuZoomOut");
  zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(zoomOut, &QAction::triggered, this, [this] { zoom_->ZoomOut(); });
  QAction* actual = view->addAction("&Actual size");
  actual->setObjectName("mnuActualSize");
  actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(actual, &QAction::triggered, this, [this] { zoom_->ActualSize(); });
  view->addSeparator();
  fullScreen_ = view->addAction("&Full screen");
  fullScreen_->setObjectName("mnuFullScreen");
  fullScreen_->setCheckable(true);
  fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
  // This listens to triggered, not toggled: changeEvent sets the check mark to match the window,
  // and that must not switch full screen again.
  connect(fullScreen_, &QAction::triggered, this, [this] { zoom_->ToggleFullScreen(); });
  game_->AddViewCommands(view);
}

void MainWindow::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu("&Edit");
  edit->setObjectName("mnuEdit");
  // Kept in a member because PlayStateChanged enables and disables it as the history changes;
  // redo_ likewise.
  undo_ = edit->addAction("&Undo");
  undo_->setObjectName("mnuUndo");
  undo_->setShortcuts(CommandKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
  connect(undo_, &QAction::triggered, this, [this] { form_.Undo(); });
  redo_ = edit->addAction("&Redo");
  redo_->setObjectName("mnuRedo");
  redo_->setShortcuts(CommandKeys(
      QKeySequence::Redo,
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  connect(redo_, &QAction::triggered, this, [this] { form_.Redo(); });
  edit->addSeparator();
  QAction* copy = edit->addAction("&Copy");
  copy->setShortcuts(CommandKeys(QKeySequence::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)}));
  connect(copy, &QAction::triggered, this, &MainWindow::CopyGrid);
  QAction* paste = edit->addAction("&Paste");
  paste->setShortcuts(CommandKeys(QKeySequence::Paste, {QKeySequence(Qt::CTRL | Qt::Key_V)}));
  connect(paste, &QAction::triggered, this, &MainWindow::PasteGrid);
  edit->addSeparator();
  notes_ = edit->addAction("&Notes mode");
  notes_->setObjectName("mnuNotes");
  notes_->setCheckable(true);
  // A plain letter without Ctrl. N lies beyond G, the last symbol of the larger grid, so it takes
  // no entry away from the cells.
  notes_->setShortcut(QKeySequence(Qt::Key_N));
  // toggled also fires when PlayStateChanged sets the check mark. By then the form already has
  // that mode, so the comparison ends the circle: form on, mark on, toggled(true), nothing left to
  // do.
  connect(notes_, &QAction::toggled, this, [this](bool on) {
    if (on != form_.NotesMode()) form_.SetNotesMode(on);
  });
  QAction* fill = edit->addAction("&Fill in all notes");
  connect(fill, &QAction::triggered, this, [this] { FillInAllNotes(form_); });
  edit->addSeparator();
  // H is no symbol of either grid size (they end at G), so it never fills a cell.
  hintSteps_ = edit->addAction("&Hint step by step");
  hintSteps_->setObjectName("mnuHintSteps");
  hintSteps_->setShortcut(QKeySequence(Qt::Key_H));
  connect(hintSteps_, &QAction::triggered, hintPanel_, &HintPanel::StepCommand);
  QAction* explain = edit->addAction("E&xplain this puzzle");
  explain->setObjectName("mnuExplain");
  connect(explain, &QAction::triggered, this, &MainWindow::ExplainPuzzle);
  game_->AddEditCommands(edit);
}

// The hint panel lives in a dock at the bottom that cannot be moved, floated or closed on its
// own; it shows while a hint is told and hides when the hint ends.
void MainWindow::BuildHintPanel() {
  hintDock_ = new QDockWidget(this);
  hintDock_->setObjectName("HintDock");
  hintDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  // An empty widget takes the place of the dock's title bar, so no caption strip shows above the
  // panel.
  hintDock_->setTitleBarWidget(new QWidget(hintDock_));
  hintPanel_ = new HintPanel(form_, hintDock_);
  hintDock_->setWidget(hintPanel_);
  addDockWidget(Qt::BottomDockWidgetArea, hintDock_);
  hintDock_->hide();
  connect(hintPanel_, &HintPanel::opened, this, [this] { ShowHintPanel(true); });
  connect(hintPanel_, &HintPanel::closed, this, [this] { ShowHintPanel(false); });
  connect(hintPanel_, &HintPanel::heightChanged, this, [this] {
    // Height changes of a hidden dock are passed over, as it takes no room. When a hint begins,
    // the panel fits its text before it emits opened, so the window makes room once, with the
    // final height.
    if (!hintDock_->isHidden()) zoom_->MakeRoom([] {});
  });
  // Escape closes the panel, wherever the focus is in the window; it does nothing else.
  closeHint_ = new QAction("Close the hint", this);
  closeHint_->setObjectName("actCloseHint");
  closeHint_->setShortcut(QKeySequence(Qt::Key_Escape));
  closeHint_->setShortcutContext(Qt::WindowShortcut);
  // Disabled while no hint is shown, which leaves Escape free for other uses in the window.
  closeHint_->setEnabled(false);
  // The action stands in no menu; its shortcut works because the window itself holds the action.
  addAction(closeHint_);
  connect(closeHint_, &QAction::triggered, hintPanel_, &HintPanel::Close);
}

void MainWindow::ShowHintPanel(bool show) {
  // Nothing to do when the dock is already in the wanted state: hidden is false and show is true,
  // or the other way round. isHidden() tells the dock's own state even while the main window is
  // not on the screen, where isVisible() would be false in both cases.
  if (hintDock_->isHidden() != show) return;
  // A normal window grows by the panel (or shrinks back), the grid keeping its scale.
  zoom_->MakeRoom([this, show] { hintDock_->setVisible(show); });
  closeHint_->setEnabled(show);
}

void MainWindow::CopyGrid() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(CopyText(form_.board())));
}

void MainWindow::PasteGrid() {
  // A clipboard without text gives an empty string, which is passed on like any other.
  Paste(form_, QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::UseStatisticsFile(const QString& path) {
  game_->UseStatisticsFile(path);
}

void MainWindow::ResumeFrom(const QString& path) {
  keeper_->ResumeFrom(path);
}

void MainWindow::ShowNotice(const QString& text) {
  if (!isVisible()) {
    // There is room for one text: a later notice that comes before the window shows replaces the
    // earlier one.
    pendingNotice_ = text;
    return;
  }
  // One notice at a time: the new one takes the place of the one still open.
  if (notice_ != nullptr) notice_->close();
  auto* box = new QMessageBox(QMessageBox::Information, "Vadivu", text, QMessageBox::Ok, this);
  box->setObjectName("Notice");
  // The box is deleted after it closes, and notice_, a QPointer, turns null by itself, so nobody
  // has to reset it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  notice_ = box;
  box->show();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (pendingNotice_.isEmpty()) return;
  // The text is taken out before the timer is set, so a further show event, such as after hiding
  // and showing the window, does not tell it twice.
  const QString text = std::exchange(pendingNotice_, QString());
  // After the window has come up, so the notice stands beside it.
  QTimer::singleShot(0, this, [this, text] { ShowNotice(text); });
}

void MainWindow::ConnectButtons() {
  ConnectButton(MainButton::Create, &CreateMenu);
  ConnectButton(MainButton::Load, &MainWindow::LoadPuzzle);
  ConnectButton(MainButton::Save, &SaveMenu);
  // Help taken counts against the game being played.
  ConnectButton(
      MainButton::Hint, +[](GridForm& form) {
        // Noted at the press, before the command runs. The hint panel takes another path and notes
        // its hint when the last stage is reached.
        form.program().game.NoteHint();
        HintCommand(form);
      });
  ConnectButton(
      MainButton::Solve, +[](GridForm& form) {
        // The note comes first, so the game already knows of the command while the grid is being
        // filled.
        form.program().game.NoteSolveCommand();
        SolveCommand(form);
      });
  ConnectButton(MainButton::ShowStatus, &ShowStatusCommand);
  ConnectButton(MainButton::Clear, &ClearCommand);
  ConnectButton(MainButton::ResetGrid, &ResetGrid);
  ConnectButton(MainButton::Options, &MainWindow::ShowOptions);
  ConnectButton(MainButton::Print, &PrintMenu);
  ConnectButton(MainButton::TestLevel, &TestLevelCommand);
}

void MainWindow::ConnectButton(MainButton button, void (*command)(GridForm&)) {
  // The command is captured by value and gets the form at each click. With this as the context,
  // the connection ends with the window.
  connect(grid_->Button(button), &QPushButton::clicked, this, [this, command] { command(form_); });
}

void MainWindow::ConnectButton(MainButton button, void (MainWindow::*command)()) {
  connect(grid_->Button(button), &QPushButton::clicked, this, command);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once, with every other window; the game and
  // the options are kept for the next start. A job that is running (the close arrived during
  // one of its yields) stops at its next yield and opens no more boxes; the event loop ends
  // when it has returned.
  const QString reason = keeper_->SaveNow();
  // A failed save is told but does not keep the window open, since the event is accepted either
  // way. It has to be told before EndProgram, whose stop request keeps further boxes from opening.
  if (!reason.isEmpty()) {
    ShowMessage(windows_, "Cannot keep the game for the next start in " +
                              keeper_->Path().toStdString() + ": " + reason.toStdString());
  }
  event->accept();
  EndProgram();
}

void MainWindow::EndFromOutside() {
  keeper_->SaveQuietly();
  // Hidden, not closed: closing would run closeEvent, whose message about a failed save could wait
  // for an answer. EndProgram leaves this window out, so it is hidden here.
  hide();
  EndProgram();
}

void MainWindow::BringForward() {
  if (!isVisible()) return;
  // Takes away just the minimised bit, so a window that was maximised before it was minimised
  // comes back maximised.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void MainWindow::EndProgram() {
  // The stop request comes first, so a job that is still running learns of it before its windows
  // vanish.
  windows_.RequestStop();
  // topLevelWidgets() returns a list of its own, which hiding windows does not disturb. The main
  // window is left to the caller: closeEvent accepts its close, EndFromOutside has hidden it.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->hide();
  }
  QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    // A new look: the cells' own colours follow it.
    if (grid_ != nullptr) grid_->ApplyLook();
  } else if (event->type() == QEvent::WindowStateChange) {
    // Full screen leaves the kept flag alone: a maximised window switched to full screen and ended
    // there starts maximised the next time.
    if (!isFullScreen()) program_.settings.maximised = isMaximized();
    // The state can also change through the desktop, not just the menu, so the check mark follows
    // the window. The action does not exist yet while the window is being built.
    if (fullScreen_ != nullptr) fullScreen_->setChecked(isFullScreen());
    // The clock stands still while nobody can see the grid.
    program_.game.Clock().SetMinimised(isMinimized());
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    LayOutForm();
  // The event is watched, not swallowed: the area still handles it itself.
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- size and zoom

int MainWindow::MenuHeight() const {
  // The size hint, unlike the actual height, is usable before the menu bar has been laid out, when
  // the window's first size is worked out.
  return menuBar()->sizeHint().height();
}

int MainWindow::PanelHeight() const {
  if (hintDock_ == nullptr || hintDock_->isHidden()) return 0;
  // The dock's wanted height plus the separator strip that the main window puts between a dock and
  // the central area; without the strip the form would get too little height.
  return hintDock_->sizeHint().height() +
         style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
}

PixelSize MainWindow::FormSize() const {
  const GridMetrics& metrics = form_.Metrics();
  const QSize client = ClientSizeFor(metrics.windowWidth, metrics.windowHeight);
  // The client size includes the menu bar but the form lies below it: a client area of 600 by 500
  // with a menu bar of 22 leaves a form of 600 by 478.
  PixelSize size{client.width(), client.height() - MenuHeight()};
  // The number pad stands right of the form and scales with it.
  const PixelRect pad = game_->PadPlace();
  // A width of 0 means there is no pad to count. Otherwise the pad's right edge plus the margin
  // sets the width: left 610 and width 150 give 760 plus the margin. The height grows only when
  // the pad reaches further down than the form.
  if (pad.width > 0) {
    size.width = pad.left + pad.width + kNumberPadMargin;
    size.height = std::max(size.height, pad.top + pad.height + kNumberPadMargin);
  }
  return size;
}

int MainWindow::StatusHeightAt(double factor) const {
  return game_->StatusHeightAt(factor);
}

// Reached from the area's events and from zoom_ through its layOut callback. The grid and the game
// bar get the same scale, so cells, pad and status line stay in proportion.
void MainWindow::LayOutForm() {
  // A hidden window's area has no size of its own yet; it is laid out when it shows.
  if (grid_ == nullptr || !grid_->HasCells() || !isVisible()) return;
  const FormScale& scale =
      zoom_->FitArea({area_->width(), area_->height()}, game_->LineRoom(), game_->LineHeight());
  game_->SetScale(scale.factor);
  grid_->LayOut(scale);
  game_->LayOut(scale);
  // Comes last, once everything has been placed at the new scale.
  zoom_->KeepZoom();
}

// ---------------------------------------------------------------- the form's news

void MainWindow::PlayStateChanged() {
  // The keeper hears of each change reported here, including one that just moves the history or
  // switches notes mode.
  keeper_->Changed();
  // The panel decides for itself whether the change ends its hint; if so, it emits closed and the
  // dock hides.
  if (hintPanel_ != nullptr) hintPanel_->GameChanged();
  if (undo_ != nullptr) undo_->setEnabled(form_.History().CanUndo());
  if (redo_ != nullptr) redo_->setEnabled(form_.History().CanRedo());
  // Notes mode can change without the menu, so the check mark is brought into line with the form.
  if (notes_ != nullptr && notes_->isChecked() != form_.NotesMode())
    notes_->setChecked(form_.NotesMode());
}

// ---------------------------------------------------------------- start

MainWindow* CreateMainWindow(Program& program, QtWindowSystem& windows) {
  // The constructor runs the start-up, so the window comes back ready but hidden. It has no
  // parent: the caller owns it and must delete it while program and windows still exist.
  return new MainWindow(program, windows);
}

void ShowMainWindow(MainWindow* window) {
  const Program& program = window->program();
  // The look, then the size, then the place: centring needs the final size, and doing all this
  // before the window shows spares the player a visible jump.
  ApplyAppearance(program.settings.chosenAppearance);
  // The setting is a percentage and ZoomTo takes a factor: 125 becomes 1.25. Dividing by 100.0
  // keeps the fraction.
  window->Zoom().ZoomTo(program.settings.zoomPercent / 100.0);
  PlaceOver(window, static_cast<const QWidget*>(nullptr));
  // The normal size and place were set above even for this case, so the window has them to return
  // to when it is no longer maximised.
  if (program.settings.maximised) {
    window->showMaximized();
  } else {
    window->show();
  }
}

}  // namespace vadivu
