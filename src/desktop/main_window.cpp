// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/cell_edit.h"
#include "desktop/current_printer.h"
#include "desktop/game_keeper.h"
#include "desktop/hint_panel.h"
#include "desktop/number_pad.h"
#include "desktop/pause_cover.h"
#include "desktop/qt_fonts.h"
#include "desktop/qt_looks.h"
#include "desktop/qt_window_system.h"
#include "desktop/status_line.h"
#include "desktop/window_place.h"
#include "forms/grid_commands.h"
#include "forms/number_pad_layout.h"

namespace vadivu {
namespace {

// The keys of a menu command: the program's own keys, the first of which the menu shows (and
// the help names), then the desktop's standard key for the command when it is another one.
QList<QKeySequence> CommandKeys(QKeySequence::StandardKey command, QList<QKeySequence> keys) {
  const QKeySequence standard(command);
  if (!standard.isEmpty() && !keys.contains(standard)) keys.append(standard);
  return keys;
}

// A classic fixed single border: 3 pixels on each side, a caption bar of 19.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 25;

QRect ToQRect(const PixelRect& r) {
  return {r.left, r.top, r.width, r.height};
}

// The style draws a text box's frame a shade darker than its window colour. On the dark look
// that colour is a light grey, so the lines between the touching cells of a block show.
QColor CellFrameBase(Look look) {
  return look == Look::Dark ? QColor(150, 150, 156) : ToQColor(WindowColoursFor(look).window);
}

// A font at a scale of its 100 % size.
QFont Scaled(const QFont& font, double factor) {
  QFont scaled = font;
  scaled.setPointSizeF(font.pointSizeF() * factor);
  return scaled;
}

// The look of the row and column labels: borderless, read-only, on the button face.
QLabel* MakeRemainderLabel(QWidget* parent, const char* name, int number) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString("%1%2").arg(name).arg(number));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Button);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

// A column label stands its symbols one under the other.
QString Vertical(const std::string& text) {
  QString out;
  for (char ch : text) {
    if (!out.isEmpty()) out += '\n';
    out += QLatin1Char(ch);
  }
  return out;
}

}  // namespace

QSize ClientSizeFor(int outerWidth, int outerHeight) {
  return {outerWidth - kFrameWidth, outerHeight - kFrameHeight};
}

MainWindow::MainWindow(Program& program, QtWindowSystem& windows)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      program_(program),
      windows_(windows),
      form_(program),
      area_(new QWidget(this)),
      levelLabel_(new QLabel(area_)),
      buttonFont_(ProgramFont("Arial", 6.75, true)),
      levelFont_(ProgramFont("Tahoma", 8.25)),
      labelFont_(ProgramFont("Arial", 8.25)) {
  setObjectName("frmSOLVER");
  setWindowTitle("Vadivu");
  setCentralWidget(area_);
  area_->installEventFilter(this);
  windows_.SetOwner(this);

  BuildHintPanel();
  BuildMenus();
  BuildButtons();
  BuildGameParts();
  levelLabel_->setObjectName("LevLabel");
  levelLabel_->setText(QString::fromStdString(form_.board().LevelLabel()));

  form_.SetHooks({.SaveAsFile = [this] { SaveAsFile(); },
                  .PrintMorePuzzles = [this] { ShowPrintWindow(); },
                  .PrintPrintList = [this](Program&) { PrintPrintList(); }});
  keeper_ = std::make_unique<GameKeeper>(form_, [this](const QString& text) { ShowNotice(text); });
  form_.SetView(this);
  form_.StartUp();
}

MainWindow::~MainWindow() {
  form_.SetView(nullptr);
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
    const MainButton button = command.button;
    connect(action, &QAction::triggered, this, [this, button] { Button(button)->click(); });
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
  connect(zoomIn, &QAction::triggered, this, &MainWindow::ZoomIn);
  QAction* zoomOut = view->addAction("Zoom &out");
  zoomOut->setObjectName("mnuZoomOut");
  zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  connect(zoomOut, &QAction::triggered, this, &MainWindow::ZoomOut);
  QAction* actual = view->addAction("&Actual size");
  actual->setObjectName("mnuActualSize");
  actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  connect(actual, &QAction::triggered, this, &MainWindow::ActualSize);
  view->addSeparator();
  fullScreen_ = view->addAction("&Full screen");
  fullScreen_->setObjectName("mnuFullScreen");
  fullScreen_->setCheckable(true);
  fullScreen_->setShortcut(QKeySequence(Qt::Key_F11));
  connect(fullScreen_, &QAction::triggered, this, &MainWindow::ToggleFullScreen);
  AddGameViewCommands(view);
}

void MainWindow::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu("&Edit");
  edit->setObjectName("mnuEdit");
  undo_ = edit->addAction("&Undo");
  undo_->setShortcuts(CommandKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
  connect(undo_, &QAction::triggered, this, [this] { form_.Undo(); });
  redo_ = edit->addAction("&Redo");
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
  notes_->setCheckable(true);
  notes_->setShortcut(QKeySequence(Qt::Key_N));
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
  AddGameEditCommands(edit);
}

// The hint panel lives in a dock at the bottom that cannot be moved, floated or closed on its
// own; it shows while a hint is told and hides when the hint ends.
void MainWindow::BuildHintPanel() {
  hintDock_ = new QDockWidget(this);
  hintDock_->setObjectName("HintDock");
  hintDock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
  hintDock_->setTitleBarWidget(new QWidget(hintDock_));
  hintPanel_ = new HintPanel(form_, hintDock_);
  hintDock_->setWidget(hintPanel_);
  addDockWidget(Qt::BottomDockWidgetArea, hintDock_);
  hintDock_->hide();
  connect(hintPanel_, &HintPanel::opened, this, [this] { ShowHintPanel(true); });
  connect(hintPanel_, &HintPanel::closed, this, [this] { ShowHintPanel(false); });
  connect(hintPanel_, &HintPanel::heightChanged, this, [this] {
    if (!hintDock_->isHidden()) MakeRoom([] {});
  });
  // Escape closes the panel, wherever the focus is in the window; it does nothing else.
  closeHint_ = new QAction("Close the hint", this);
  closeHint_->setObjectName("actCloseHint");
  closeHint_->setShortcut(QKeySequence(Qt::Key_Escape));
  closeHint_->setShortcutContext(Qt::WindowShortcut);
  closeHint_->setEnabled(false);
  addAction(closeHint_);
  connect(closeHint_, &QAction::triggered, hintPanel_, &HintPanel::Close);
}

void MainWindow::ShowHintPanel(bool show) {
  if (hintDock_->isHidden() != show) return;
  // A normal window grows by the panel (or shrinks back), the grid keeping its scale.
  MakeRoom([this, show] { hintDock_->setVisible(show); });
  closeHint_->setEnabled(show);
}

void MainWindow::MakeRoom(const std::function<void()>& change) {
  if (!isVisible()) {
    change();  // a hidden window takes its size when it shows
    return;
  }
  const double zoom = scale_.factor;
  const bool normal = !isMaximized() && !isFullScreen();
  if (normal) heldZoom_ = zoom;
  change();
  if (normal) {
    ZoomTo(zoom);
  } else {
    UpdateMinimumSize();
  }
  heldZoom_ = 0;
  LayOutForm();
}

void MainWindow::CopyGrid() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(CopyText(form_.board())));
}

void MainWindow::PasteGrid() {
  Paste(form_, QGuiApplication::clipboard()->text().toStdString());
}

void MainWindow::ResumeFrom(const QString& path) {
  keeper_->ResumeFrom(path);
}

void MainWindow::ShowNotice(const QString& text) {
  if (!isVisible()) {
    pendingNotice_ = text;
    return;
  }
  if (notice_ != nullptr) notice_->close();
  auto* box = new QMessageBox(QMessageBox::Information, "Vadivu", text, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  notice_ = box;
  box->show();
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (pendingNotice_.isEmpty()) return;
  const QString text = std::exchange(pendingNotice_, QString());
  // After the window has come up, so the notice stands beside it.
  QTimer::singleShot(0, this, [this, text] { ShowNotice(text); });
}

void MainWindow::BuildButtons() {
  buttons_.assign(kMainButtonCount, nullptr);
  for (const ButtonPlace& place : MainButtons()) {
    auto* button = new QPushButton(
        QString::fromUtf8(place.caption.data(), static_cast<qsizetype>(place.caption.size())),
        area_);
    button->setObjectName(
        QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size())));
    button->setAutoDefault(false);
    buttons_[static_cast<std::size_t>(place.button)] = button;
  }
  ConnectButton(MainButton::Create, &CreateMenu);
  ConnectButton(MainButton::Load, &MainWindow::LoadPuzzle);
  ConnectButton(MainButton::Save, &SaveMenu);
  // Help taken counts against the game being played.
  ConnectButton(
      MainButton::Hint, +[](GridForm& form) {
        form.program().Game.NoteHint();
        HintCommand(form);
      });
  ConnectButton(
      MainButton::Solve, +[](GridForm& form) {
        form.program().Game.NoteSolveCommand();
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
  connect(Button(button), &QPushButton::clicked, this, [this, command] { command(form_); });
}

void MainWindow::ConnectButton(MainButton button, void (MainWindow::*command)()) {
  connect(Button(button), &QPushButton::clicked, this, command);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once, with every other window; the game and
  // the options are kept for the next start. A job that is running (the close arrived during
  // one of its yields) stops at its next yield and opens no more boxes; the event loop ends
  // when it has returned.
  const QString reason = keeper_->SaveNow();
  if (!reason.isEmpty()) {
    ShowMessage(windows_, "Cannot keep the game for the next start in " +
                              keeper_->Path().toStdString() + ": " + reason.toStdString());
  }
  event->accept();
  EndProgram();
}

void MainWindow::EndFromOutside() {
  keeper_->SaveQuietly();
  hide();
  EndProgram();
}

void MainWindow::BringForward() {
  if (!isVisible()) return;
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void MainWindow::EndProgram() {
  windows_.RequestStop();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->hide();
  }
  QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    // A new look: the cells' own colours follow it.
    for (int k = 1; k < static_cast<int>(cells_.size()); ++k)
      ApplyCellLook(k);
  } else if (event->type() == QEvent::WindowStateChange) {
    if (!isFullScreen()) program_.Settings.Maximised = isMaximized();
    if (fullScreen_ != nullptr) fullScreen_->setChecked(isFullScreen());
    // The clock stands still while nobody can see the grid.
    program_.Game.Clock().SetMinimised(isMinimized());
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
    LayOutForm();
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- size and zoom

int MainWindow::MenuHeight() const {
  return menuBar()->sizeHint().height();
}

PixelSize MainWindow::FormSize() const {
  const GridMetrics& metrics = form_.Metrics();
  const QSize client = ClientSizeFor(metrics.windowWidth, metrics.windowHeight);
  PixelSize size{client.width(), client.height() - MenuHeight()};
  // The number pad stands right of the form and scales with it.
  const PixelRect pad = PadPlace();
  if (pad.width > 0) {
    size.width = pad.left + pad.width + kNumberPadMargin;
    size.height = std::max(size.height, pad.top + pad.height + kNumberPadMargin);
  }
  return size;
}

PixelSize MainWindow::Chrome(double factor) const {
  const QMargins frame = FrameMargins(this);
  return {frame.left() + frame.right(),
          frame.top() + frame.bottom() + MenuHeight() + PanelHeight() + StatusHeightAt(factor)};
}

int MainWindow::PanelHeight() const {
  if (hintDock_ == nullptr || hintDock_->isHidden()) return 0;
  return hintDock_->sizeHint().height() +
         style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
}

void MainWindow::UpdateMinimumSize() {
  // Never below the classic size, unless the screen is too small for it.
  const QRect available = AvailableArea(this);
  const double smallest =
      FitScale(1.0, FormSize(), Chrome(1.0), {available.width(), available.height()});
  const PixelSize form = ScaledSize(FormSize(), smallest);
  setMinimumSize(form.width, form.height + MenuHeight() + PanelHeight() + StatusHeightAt(smallest));
}

void MainWindow::ZoomTo(double factor) {
  if (isFullScreen() || isMaximized()) showNormal();
  UpdateMinimumSize();
  const QRect available = AvailableArea(this);
  // The status line is counted at the factor asked for, as high as it gets at the fitting one.
  const double fit =
      FitScale(factor, FormSize(), Chrome(factor), {available.width(), available.height()});
  const PixelSize form = ScaledSize(FormSize(), fit);
  // A shown window keeps its top-left corner where the person put it: it grows to the right and
  // down, and moves only as far as it must to stay on the screen. Pushed away from that corner
  // once, it goes back to it when it is small enough again.
  const QPoint corner = frameGeometry().topLeft();
  if (corner != movedTo_) personsCorner_ = corner;
  resize(form.width, form.height + MenuHeight() + PanelHeight() + StatusHeightAt(fit));
  if (isVisible()) {
    KeepCorner(this, personsCorner_);
    movedTo_ = frameGeometry().topLeft();
  }
}

void MainWindow::ZoomIn() {
  ZoomTo(NextZoomStep(static_cast<int>(std::lround(scale_.factor * 100))) / 100.0);
}

void MainWindow::ZoomOut() {
  ZoomTo(PreviousZoomStep(static_cast<int>(std::lround(scale_.factor * 100))) / 100.0);
}

void MainWindow::ActualSize() {
  ZoomTo(1.0);
}

void MainWindow::ToggleFullScreen() {
  if (isFullScreen()) {
    if (maximisedBeforeFullScreen_) {
      showMaximized();
    } else {
      showNormal();
    }
    return;
  }
  maximisedBeforeFullScreen_ = isMaximized();
  showFullScreen();
}

void MainWindow::LayOutForm() {
  // A hidden window's area has no size of its own yet; it is laid out when it shows.
  if (cells_.size() <= 1 || !isVisible()) return;
  const int boxSide = form_.board().Geo().BoxSide;
  const PixelSize area{area_->width(), area_->height()};
  if (heldZoom_ > 0) {
    scale_ = ScaleAt(FormSize(), area, heldZoom_);
  } else {
    // The form and the status line below it share the room; the line's height follows the
    // scale, so the scale is found for both at once.
    const bool line = !statusBar()->isHidden();
    const PixelSize room{area.width,
                         area.height + (line ? statusBar()->height() - statusMargin_ : 0)};
    scale_ = ScaleToFitAboveLine(FormSize(), line ? status_->BaseHeight() : 0, room);
  }
  status_->SetScale(scale_.factor);
  const bool newFonts = scale_.factor != fontsFactor_;
  fontsFactor_ = scale_.factor;
  auto place = [this](QWidget* widget, const PixelRect& rect) {
    widget->setGeometry(ToQRect(ScaleRect(rect, scale_)));
  };
  for (const ButtonPlace& button : MainButtons()) {
    QPushButton* widget = Button(button.button);
    place(widget, button.place);
    if (newFonts) widget->setFont(Scaled(buttonFont_, scale_.factor));
  }
  const QFont cellFont = Scaled(cellFont_, scale_.factor);
  for (int k = 1; k < static_cast<int>(cells_.size()); ++k) {
    place(Cell(k), CellPlace(boxSide, k));
    if (newFonts) Cell(k)->setFont(cellFont);
  }
  const QFont labelFont = Scaled(labelFont_, scale_.factor);
  for (int i = 1; i < static_cast<int>(rowLabels_.size()); ++i) {
    place(RowLabel(i), RowLabelPlace(boxSide, i));
    place(ColumnLabel(i), ColumnLabelPlace(boxSide, i));
    if (newFonts) {
      RowLabel(i)->setFont(labelFont);
      ColumnLabel(i)->setFont(labelFont);
    }
  }
  place(levelLabel_, LevelLabelPlace(boxSide));
  if (newFonts) levelLabel_->setFont(Scaled(levelFont_, scale_.factor));
  const PixelRect pad = PadPlace();
  pad_->setVisible(pad.width > 0);
  if (pad.width > 0) {
    pad_->SetScale(scale_.factor);
    place(pad_, pad);
  }
  cover_->setGeometry(area_->rect());
  // The size of a normal window is kept for the next start; a size it only passes through
  // while a part comes or goes is not.
  if (heldZoom_ == 0 && isVisible() && windowState() == Qt::WindowNoState) {
    program_.Settings.ZoomPercent =
        std::clamp(static_cast<int>(std::lround(scale_.factor * 100)),
                   static_cast<int>(kMinimumScale * 100), kZoomSteps.back());
  }
}

// ---------------------------------------------------------------- mirroring the form

void MainWindow::GridRebuilt() {
  for (CellEdit* cell : cells_)
    delete cell;
  for (QLabel* label : rowLabels_)
    delete label;
  for (QLabel* label : columnLabels_)
    delete label;
  cells_.assign(1, nullptr);
  rowLabels_.assign(1, nullptr);
  columnLabels_.assign(1, nullptr);

  const GridMetrics& metrics = form_.Metrics();
  cellFont_ = ProgramFont("Arial", metrics.cellFontPoints, metrics.cellFontBold);
  for (int k = 1; k <= form_.board().CellCount(); ++k) {
    auto* cell = new CellEdit(k, area_);
    cell->setAccessibleName(
        QString::fromStdString(CellAccessibleName(k, form_.board().UnitSize())));
    connect(cell, &CellEdit::typed, this,
            [this](int c, const QString& text) { form_.TypeInCell(c, text.toStdString()); });
    connect(cell, &CellEdit::navigated, this, [this](PlayKey key) { form_.Navigate(key); });
    connect(cell, &CellEdit::erased, this, [this](int c) { form_.EraseCell(c); });
    connect(cell, &CellEdit::focused, this, [this](int c) { form_.CellFocused(c); });
    connect(cell, &CellEdit::rightClicked, this, [this](int c) { form_.CellRightClicked(c); });
    cells_.push_back(cell);
    ApplyCellLook(k);
    CellNotesChanged(k);
    CellTextChanged(k);
    cell->show();
  }
  for (int i = 1; i <= form_.board().UnitSize(); ++i) {
    QLabel* row = MakeRemainderLabel(area_, "txtHorPos", i);
    rowLabels_.push_back(row);
    RowLabelChanged(i);
    row->show();
    QLabel* column = MakeRemainderLabel(area_, "txtVerPos", i);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    columnLabels_.push_back(column);
    ColumnLabelChanged(i);
    column->show();
  }
  levelLabel_->raise();
  pad_->SetGridSize(form_.board().Geo().BoxSide);

  // The new grid, in place already, keeps the scale of the old one.
  fontsFactor_ = 0;
  MakeRoom([] {});
}

void MainWindow::CellTextChanged(int cell) {
  CellEdit* edit = Cell(cell);
  const QString text = QString::fromStdString(form_.board().CellText(cell));
  if (edit->text() != text) edit->setText(text);
}

void MainWindow::CellColourChanged(int cell) {
  ApplyCellLook(cell);
}

void MainWindow::CellShadeChanged(int cell) {
  ApplyCellLook(cell);
}

// The text colour says where the value came from; it stays the same on the shade behind it and
// when the value is selected.
// The notes are drawn in the placeholder colour; the style draws the frame from the window colour.
void MainWindow::ApplyCellLook(int cell) {
  CellEdit* edit = Cell(cell);
  const Look look = CurrentLook();
  const QColor text = ToQColor(CellColourRgb(form_.board().CellColourOf(cell), look));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, ToQColor(CellShadeRgb(form_.board().ShadeOf(cell), look)));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Highlight, ToQColor(CellShadeRgb(CellShade::Selected, look)));
  palette.setColor(QPalette::HighlightedText, text);
  palette.setColor(QPalette::PlaceholderText, ToQColor(NoteRgb(look)));
  palette.setColor(QPalette::Window, CellFrameBase(look));
  edit->setPalette(palette);
  edit->SetMarkColours(ToQColor(FocusFrameRgb(look, false)), ToQColor(FocusFrameRgb(look, true)),
                       ToQColor(MistakeMarkRgb(look)));
  // The mistake look: the tint (the shade) and the mark over it.
  edit->SetMistake(form_.board().ShadeOf(cell) == CellShade::Mistake);
  edit->SetOutline(form_.board().IsOutlined(cell));
}

void MainWindow::CellNotesChanged(int cell) {
  CellEdit* edit = Cell(cell);
  const CandidateSet notes = form_.board().NotesOf(cell);
  edit->SetNotes(notes.Bits(), form_.board().Geo().BoxSide);
  QString description;
  if (!notes.IsEmpty()) {
    description = "notes";
    for (char symbol : notes.Text())
      description += QString(" ") + QChar(symbol);
  }
  edit->setAccessibleDescription(description);
}

void MainWindow::PlayStateChanged() {
  keeper_->Changed();
  if (hintPanel_ != nullptr) hintPanel_->GameChanged();
  if (undo_ != nullptr) undo_->setEnabled(form_.History().CanUndo());
  if (redo_ != nullptr) redo_->setEnabled(form_.History().CanRedo());
  if (notes_ != nullptr && notes_->isChecked() != form_.NotesMode())
    notes_->setChecked(form_.NotesMode());
}

void MainWindow::RowLabelChanged(int row) {
  RowLabel(row)->setText(QString::fromStdString(form_.board().RowLabel(row)));
}

void MainWindow::ColumnLabelChanged(int column) {
  ColumnLabel(column)->setText(Vertical(form_.board().ColumnLabel(column)));
}

void MainWindow::LevelLabelChanged() {
  levelLabel_->setText(QString::fromStdString(form_.board().LevelLabel()));
}

void MainWindow::FocusMoved(int cell) {
  Cell(cell)->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- start

MainWindow* CreateMainWindow(Program& program, QtWindowSystem& windows) {
  return new MainWindow(program, windows);
}

void ShowMainWindow(MainWindow* window) {
  const Program& program = window->program();
  ApplyAppearance(program.Settings.ChosenAppearance);
  window->ZoomTo(program.Settings.ZoomPercent / 100.0);
  PlaceOver(window, static_cast<const QWidget*>(nullptr));
  if (program.Settings.Maximised) {
    window->showMaximized();
  } else {
    window->show();
  }
}

}  // namespace vadivu
