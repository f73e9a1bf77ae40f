// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/print_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QWindow>

#include "desktop/printer_setup.h"
#include "desktop/qt_fonts.h"

namespace vadivu {

namespace {

// Builds the print dialog at fixed positions and turns its controls into a PrintRequest. The
// constructor creates and connects the controls but leaves the level captions and combo boxes
// empty; Activate fills them from the program's settings on the first show and again when focus
// comes back from another window of the program. Clicks on the level boxes update selectedLevels_,
// which also decides whether random order can be chosen. OnPrint hands the request, the settings
// and both callbacks to PrintRequestedPuzzles, whose result decides whether the window closes.
template <typename Widget>
Widget* Place(Widget* w, const char* name, int left, int top, int width, int height) {
  w->setObjectName(name);
  w->setGeometry(left, top, width, height);
  return w;
}

// True when `window` is another window of this program that the person can work in (the main
// window, the options or status window). Not: the print window's own popups (the lists of its
// combo boxes), tooltips, boxes and dialogs it opened itself (messages, the print dialog, the
// progress windows of its job), nor a window of another program.
bool IsOtherProgramWindow(QWindow* window, const QWidget* printWindow) {
  // A QWindow does not lead back to its widget, so the widget is found by comparing native
  // handles. A window that belongs to no top-level widget falls through to the final false.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->windowHandle() != window) continue;
    if (w == printWindow || printWindow->isAncestorOf(w)) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return false;
    if (w->isModal() || w->testAttribute(Qt::WA_ShowWithoutActivating)) return false;
    return qobject_cast<QMessageBox*>(w) == nullptr && qobject_cast<QPrintDialog*>(w) == nullptr;
  }
  return false;
}

}  // namespace

PrintWindow::PrintWindow(QWidget* owner, Program& program, CurrentPrinter& printer,
                         PuzzleForLevel puzzleFor, std::function<void()> print)
    : QDialog(owner),
      program_(program),
      printer_(printer),
      puzzleSource_(std::move(puzzleFor)),
      printAction_(std::move(print)) {
  setObjectName("frmPrint");
  setWindowTitle("Print puzzles");
  setFont(ProgramFont("MS Sans Serif", 8.25));
  setFixedSize(294, 268);
  if (owner != nullptr) setWindowIcon(owner->windowIcon());

  auto* frame = Place(new QGroupBox("Print puzzle level", this), "fraLevels", 8, 8, 265, 113);
  for (int i = 0; i < kLevelCount; ++i) {
    // Four boxes to a column, then a second column: index 5 lands at left 144, top 16 + 24 * 1 =
    // 40.
    const int left = i < 4 ? 8 : 144;
    const int top = 16 + 24 * (i % 4);
    const std::string name = "chkPuzzlev" + std::to_string(i);
    auto* box = Place(new QCheckBox(frame), name.c_str(), left, top, 105, 17);
    connect(box, &QCheckBox::clicked, this, &PrintWindow::OnLevelClicked);
    levelBoxes_[static_cast<std::size_t>(i)] = box;
  }
  randomBox_ = Place(new QCheckBox("Print in random order", this), "chkDoRandom", 16, 128, 137, 17);
  showNamesBox_ = Place(new QCheckBox("Show level names", this), "chkShowNames", 152, 128, 121, 17);
  // The setting is written at once, so it stays even if the window is then cancelled. The clicked
  // signal does not fire for setChecked, so Activate can load the box without writing back.
  connect(showNamesBox_, &QCheckBox::clicked, this,
          [this](bool ticked) { program_.print.showLevelNames = ticked ? 1 : 0; });
  Place(new QLabel("Number of puzzles to print", this), "Label1", 48, 160, 137, 17);
  countCombo_ = Place(new QComboBox(this), "cmbPuzNum", 192, 160, 49, 21);
  countCombo_->setEditable(true);
  countCombo_->setInsertPolicy(QComboBox::NoInsert);
  connect(countCombo_, &QComboBox::editTextChanged, this, [this](const QString& text) {
    // Setting the text raises this signal a second time, now with "1", which is not empty, so it
    // ends there.
    if (text.isEmpty()) countCombo_->setEditText("1");
  });
  Place(new QLabel("Number of puzzles on page", this), "Label2", 48, 192, 137, 17);
  perPageCombo_ = Place(new QComboBox(this), "cmbPuzPage", 192, 192, 49, 21);
  auto* cancel = Place(new QPushButton("Cancel", this), "btnCancel", 16, 224, 73, 33);
  auto* printButton = Place(new QPushButton("Print", this), "btnPrint", 104, 224, 73, 33);
  auto* settings =
      Place(new QPushButton("Printer settings", this), "btnSettings", 192, 224, 89, 33);
  // Buttons in a QDialog are auto-default unless told otherwise; Enter in the editable count box
  // would then press one of them.
  for (QPushButton* b : {cancel, printButton, settings})
    b->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(printButton, &QPushButton::clicked, this, &PrintWindow::OnPrint);
  connect(settings, &QPushButton::clicked, this, [this] { ShowPrinterDialog(this, printer_, 0); });

  connect(qApp, &QGuiApplication::focusWindowChanged, this, &PrintWindow::OnFocusWindowChanged);
}

void PrintWindow::Activate() {
  const PrintSettings& p = program_.print;
  for (int i = 0; i < kLevelCount; ++i) {
    levelBoxes_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(LevelName(i)));
  }
  countCombo_->clear();
  for (int n = 1; n <= kMaxPrintCount; ++n)
    countCombo_->addItem(QString::number(n));
  // Set as text rather than by index, so a stored count that is not in the list still shows.
  countCombo_->setEditText(QString::number(p.printCount));
  perPageCombo_->clear();
  perPageCombo_->addItems({"1", "2"});
  if (program_.settings.boxSide == 3) perPageCombo_->addItem("4");
  // The box is not editable, so a value without an entry changes nothing: with 4 stored and
  // boxSide 4 there is no "4", and the first entry, "1", stays selected.
  perPageCombo_->setCurrentText(QString::number(p.puzzlesPerPage));
  randomBox_->setChecked(false);
  randomBox_->setEnabled(false);
  showNamesBox_->setChecked(p.showLevelNames == 1);
}

void PrintWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    Activate();
  }
}

void PrintWindow::OnFocusWindowChanged(QWindow* now) {
  QWindow* before = previousFocus_;
  // Recorded before the early returns, so it follows every focus change. Focus leaving the program
  // arrives as null, and coming back from null does not refresh the window, which keeps what was
  // entered.
  previousFocus_ = now;
  if (now == nullptr || now != windowHandle() || before == nullptr || before == now) return;
  if (IsOtherProgramWindow(before, this)) Activate();
}

void PrintWindow::OnLevelClicked() {
  std::array<bool, kLevelCount> ticked{};
  for (std::size_t i = 0; i < ticked.size(); ++i)
    ticked[i] = levelBoxes_[i]->isChecked();
  selectedLevels_ = SelectedLevelDigits(ticked);
  // There is one digit for each ticked level, so random order needs at least two ticked levels.
  randomBox_->setEnabled(selectedLevels_.size() > 1);
}

void PrintWindow::OnPrint() {
  PrintRequest request;
  for (std::size_t i = 0; i < request.levelTicked.size(); ++i) {
    request.levelTicked[i] = levelBoxes_[i]->isChecked();
  }
  selectedLevels_ = SelectedLevelDigits(request.levelTicked);
  // Disabling the box does not clear its tick: one set with two levels ticked survives going back
  // to one level. Both states are therefore checked.
  request.randomOrder = randomBox_->isEnabled() && randomBox_->isChecked();
  // Both numbers go on as text, exactly as entered; the count box accepts free typing, so this
  // need not be a number.
  request.countText = countCombo_->currentText().toStdString();
  request.perPageText = perPageCombo_->currentText().toStdString();
  // On false the window stays open with the choices as they were.
  if (PrintRequestedPuzzles(request, program_.print, program_.windows, program_.random,
                            puzzleSource_, printAction_)) {
    close();
  }
}

}  // namespace vadivu
