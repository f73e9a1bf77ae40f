/*
 * Builds the main window and keeps its widgets in step with a GridForm. Clicks, typed text and
 * right clicks go into the form; the form answers through callbacks such as GridRebuilt,
 * CellTextChanged and CellColourChanged, which read the current value back from it and put it in
 * the widgets. GridRebuilt creates the cells and labels, so it has to run before the callbacks
 * that update a single one. Commands that open other windows or print are handed to the form as
 * hooks before it starts.
 */
#include "ui/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "printing/qt/current_printer.h"
#include "ui/qt/cell_edit.h"
#include "ui/qt/qt_fonts.h"
#include "ui/qt/qt_window_system.h"

namespace vadivu {
namespace {

// A classic fixed single border: 3 pixels on each side, a caption bar of 19.
constexpr int kFrameWidth = 6;
// 3 + 19 + 3: top border, caption bar, bottom border.
constexpr int kFrameHeight = 25;

QRect ToQRect(const PixelRect& r) {
  return {r.left, r.top, r.width, r.height};
}

QColor ToQColor(Rgb rgb) {
  return {rgb.red, rgb.green, rgb.blue};
}

// The look of the row and column labels: borderless, read-only, on the button face.
QLabel* MakeRemainderLabel(QWidget* parent, const char* name, int number) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString("%1%2").arg(name).arg(number));
  label->setFont(ProgramFont("Arial", 8.25));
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
    // The break goes before each symbol but the first, so "123" becomes three lines with no empty
    // one at the end, and an empty text stays empty.
    if (!out.isEmpty()) out += '\n';
    out += QLatin1Char(ch);
  }
  return out;
}

}  // namespace

// The grid metrics give outer sizes, while Qt's fixed size leaves out the frame: 400 x 500 outside
// is 394 x 475 inside.
QSize ClientSizeFor(int outerWidth, int outerHeight) {
  return {outerWidth - kFrameWidth, outerHeight - kFrameHeight};
}

MainWindow::MainWindow(Program& program, QtWindowSystem& windows)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint),
      program_(program),
      windows_(windows),
      form_(program),
      area_(new QWidget(this)),
      levelLabel_(new QLabel(area_)) {
  setObjectName("frmSOLVER");
  setWindowTitle("Vadivu");
  setCentralWidget(area_);
  windows_.SetOwner(this);

  BuildMenus();
  BuildButtons();
  levelLabel_->setObjectName("LevLabel");
  levelLabel_->setFont(ProgramFont("Tahoma", 8.25));
  levelLabel_->setText(QString::fromStdString(form_.LevelLabel()));

  form_.SaveAsFileHook = [this] { SaveAsFile(); };
  form_.PrintMorePuzzlesHook = [this] { ShowPrintWindow(); };
  form_.PrintPrintListHook = [this](Program&) { PrintPrintList(); };
  // The form gets its view only now because its callbacks can reach GridRebuilt, which needs
  // area_, levelLabel_ and the height of the finished menu bar.
  form_.SetView(this);
  form_.StartUp();
}

// The form is a member and outlives this body, so it is detached first and cannot call back into a
// half-destroyed window. The owner is cleared only while it is still this window, which leaves a
// successor in place.
MainWindow::~MainWindow() {
  form_.SetView(nullptr);
  if (windows_.Owner() == this) windows_.SetOwner(nullptr);
}

// Created on the first call; later calls return the same object.
CurrentPrinter& MainWindow::Printer() {
  if (printer_ == nullptr) printer_ = std::make_unique<CurrentPrinter>();
  return *printer_;
}

void MainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  QAction* help = file->addAction("Help");
  help->setObjectName("mnuhelp2");
  connect(help, &QAction::triggered, this, &MainWindow::ShowHelp);
  QAction* about = file->addAction("About");
  about->setObjectName("mnuabout");
  connect(about, &QAction::triggered, this, &MainWindow::ShowAbout);
  file->addSeparator();
  QAction* exit = file->addAction("E&xit");
  exit->setObjectName("mnuExit");
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::BuildButtons() {
  const QFont font = ProgramFont("Arial", 6.75, true);
  // Slots are indexed by MainButton value, so the order of the MainButtons() table does not
  // matter. A button absent from the table would leave a null slot, and ConnectButton needs a real
  // one.
  buttons_.assign(kMainButtonCount, nullptr);
  for (const ButtonPlace& place : MainButtons()) {
    auto* button = new QPushButton(
        QString::fromUtf8(place.caption.data(), static_cast<qsizetype>(place.caption.size())),
        area_);
    button->setObjectName(
        QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size())));
    button->setFont(font);
    button->setGeometry(ToQRect(place.place));
    button->setAutoDefault(false);
    buttons_[static_cast<std::size_t>(place.button)] = button;
  }
  ConnectButton(MainButton::Create, &GridForm::CreateMenu);
  ConnectButton(MainButton::Load, &MainWindow::LoadPuzzle);
  ConnectButton(MainButton::Save, &GridForm::SaveMenu);
  ConnectButton(MainButton::Hint, &GridForm::Hint);
  ConnectButton(MainButton::Solve, &GridForm::Solve);
  ConnectButton(MainButton::ShowStatus, &GridForm::ShowStatusCommand);
  ConnectButton(MainButton::Clear, &GridForm::Clear);
  ConnectButton(MainButton::ResetGrid, &GridForm::ResetGrid);
  ConnectButton(MainButton::Options, &MainWindow::ShowOptions);
  ConnectButton(MainButton::Print, &GridForm::PrintMenu);
  ConnectButton(MainButton::TestLevel, &GridForm::TestLevelCommand);
}

// The command runs on form_, through the lambda; naming the window as context makes Qt drop the
// connection when the window is destroyed.
void MainWindow::ConnectButton(MainButton button, void (GridForm::*command)()) {
  connect(Button(button), &QPushButton::clicked, this, [this, command] { (form_.*command)(); });
}

void MainWindow::ConnectButton(MainButton button, void (MainWindow::*command)()) {
  connect(Button(button), &QPushButton::clicked, this, command);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once, with every other window. A job that is
  // running (the close arrived during one of its yields) stops at its next yield and opens no
  // more boxes; the event loop ends when it has returned.
  windows_.RequestStop();
  event->accept();
  // The others are hidden, not closed: they get no close event, so none can refuse, and
  // WA_DeleteOnClose does not destroy them here.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->hide();
  }
  QCoreApplication::quit();
}

// ---------------------------------------------------------------- mirroring the form

void MainWindow::GridRebuilt() {
  for (CellEdit* cell : cells_)
    delete cell;
  for (QLabel* label : rowLabels_)
    delete label;
  for (QLabel* label : columnLabels_)
    delete label;
  // Cells, rows and columns are numbered from 1. The null in slot 0 makes push_back put cell k at
  // index k, and deleting it in the loops above does nothing.
  cells_.assign(1, nullptr);
  rowLabels_.assign(1, nullptr);
  columnLabels_.assign(1, nullptr);

  const GridMetrics& metrics = form_.Metrics();
  const int gridSize = form_.GridSize();
  const QFont cellFont = ProgramFont("Arial", metrics.cellFontPoints, metrics.cellFontBold);
  for (int k = 1; k <= form_.CellCount(); ++k) {
    auto* cell = new CellEdit(k, area_);
    cell->setFont(cellFont);
    cell->setGeometry(ToQRect(CellPlace(gridSize, k)));
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Base, Qt::white);
    cell->setPalette(palette);
    // textEdited reports the user's edits but not setText, so a value that CellTextChanged copies
    // from the form is not sent back to it.
    connect(cell, &QLineEdit::textEdited, this,
            [this, k](const QString& text) { form_.SetCellText(k, text.toStdString()); });
    connect(cell, &CellEdit::rightClicked, this, [this](int c) { form_.CellRightClicked(c); });
    cells_.push_back(cell);
    // The cell must already be in cells_, since both calls look it up by its number.
    CellColourChanged(k);
    CellTextChanged(k);
    // A child added to a parent that is already visible stays hidden until shown, which matters
    // when the grid is rebuilt later.
    cell->show();
  }
  for (int i = 1; i <= form_.UnitSize(); ++i) {
    QLabel* row = MakeRemainderLabel(area_, "txtHorPos", i);
    row->setGeometry(ToQRect(RowLabelPlace(gridSize, i)));
    rowLabels_.push_back(row);
    RowLabelChanged(i);
    row->show();
    QLabel* column = MakeRemainderLabel(area_, "txtVerPos", i);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->setGeometry(ToQRect(ColumnLabelPlace(gridSize, i)));
    columnLabels_.push_back(column);
    ColumnLabelChanged(i);
    column->show();
  }
  levelLabel_->setGeometry(ToQRect(LevelLabelPlace(gridSize)));
  // The new cells and labels were created after this label and so lie above it; raising puts it
  // back on top.
  levelLabel_->raise();

  const QSize client = ClientSizeFor(metrics.windowWidth, metrics.windowHeight);
  setFixedSize(client);
  // The client height includes the menu bar: with 475 inside and a bar of 22, the area gets 453.
  area_->setFixedSize(client.width(), client.height() - menuBar()->sizeHint().height());
}

void MainWindow::CellTextChanged(int cell) {
  CellEdit* edit = Cell(cell);
  const QString text = QString::fromStdString(form_.CellText(cell));
  // An equal text is left alone, because setText would drop the selection and the undo history of
  // a cell in use.
  if (edit->text() != text) edit->setText(text);
}

// Changes the text colour in the cell's own palette, so the white background set by GridRebuilt
// stays.
void MainWindow::CellColourChanged(int cell) {
  CellEdit* edit = Cell(cell);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Text, ToQColor(CellColourRgb(form_.CellColourOf(cell))));
  edit->setPalette(palette);
}

void MainWindow::RowLabelChanged(int row) {
  RowLabel(row)->setText(QString::fromStdString(form_.RowLabel(row)));
}

void MainWindow::ColumnLabelChanged(int column) {
  ColumnLabel(column)->setText(Vertical(form_.ColumnLabel(column)));
}

void MainWindow::LevelLabelChanged() {
  levelLabel_->setText(QString::fromStdString(form_.LevelLabel()));
}

// CellEdit selects its value when the focus arrives, so the next key replaces it.
void MainWindow::FocusMoved(int cell) {
  Cell(cell)->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- start

MainWindow* CreateMainWindow(Program& program, QtWindowSystem& windows) {
  // The window has no parent, so the caller owns it; windows must outlive it, as the destructor
  // still calls it.
  return new MainWindow(program, windows);
}

void ShowMainWindow(MainWindow* window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Subtracting the two centres gives the top left corner: an area of 1920 x 1040 at the origin
    // and a window of 600 x 500 give (959, 519) - (299, 249) = (660, 270). Without a primary
    // screen the position is left to the window system.
    window->move(area.center() - window->rect().center());
  }
  window->show();
}

}  // namespace vadivu
