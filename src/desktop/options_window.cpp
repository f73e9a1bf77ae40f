// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/options_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "desktop/qt_fonts.h"
#include "desktop/qt_looks.h"
#include "desktop/window_place.h"
#include "engine/book_commands.h"
#include "forms/grid_commands.h"
#include "forms/window_system.h"

namespace vadivu {
namespace {

// The classic form is 312 x 239 and keeps every control of its own in its place; the switches
// added since stand below it, under a separator, so the window is taller by that part alone.
constexpr int kClientWidth = 312;
constexpr int kClassicHeight = 239;
constexpr int kClientHeight = 336;

constexpr char kCreateBookWarning[] =
    "This option will fill the book until 15 puzzles of every level is reached\r\n"
    "it will do that for the active GRIDSIZE\r\n"
    "WARNING. This can take a long time (especially by 4x4)\r\n"
    "Do you like to continue";

// The window's controls: the object names the program has always given them, their captions
// and places (left, top, width, height; the option buttons inside the frame).
struct ControlPlace {
  const char* name;
  const char* caption;
  QRect place;
};
const ControlPlace kGridSizeFrame = {"fraGridSize", "Grid size", {32, 24, 97, 65}};
const std::array<ControlPlace, 2> kGridSizeOptions = {{
    {"OptGridSize0", "3 x 3", {16, 16, 57, 17}},
    {"OptGridSize1", "4 x 4", {16, 40, 57, 17}},
}};
const ControlPlace kGuessingBox = {"chkGeussing", "Use guessing while solving", {32, 104, 249, 17}};
const ControlPlace kAutoCreateBox = {
    "chkAutoCreate", "Auto create new puzzles if needed", {32, 128, 193, 17}};
const ControlPlace kRightClickBox = {
    "chkRightClick", "Use right click to show possibilities", {32, 152, 193, 17}};
// The button is narrow; its caption "Create book" wraps onto two lines.
const ControlPlace kCreateBookButton = {"Command1", "Create\nbook", {232, 120, 57, 33}};
const ControlPlace kOkButton = {"btnOK", "OK", {96, 192, 105, 33}};
// Below the classic form: a separator, the play switches on the left, the look of every window
// on the right.
const QRect kSeparator = {8, kClassicHeight, 296, 2};
const ControlPlace kHighlightsBox = {
    "chkHighlights", "Highlight related cells", {32, 251, 153, 17}};
const ControlPlace kShowTimerBox = {"chkShowTimer", "Show the time", {32, 271, 153, 17}};
const ControlPlace kShowMistakesBox = {
    "chkShowMistakes", "Show mistakes as I type", {32, 291, 153, 17}};
const ControlPlace kClashInPlaceBox = {
    "chkClashInPlace", "Mark clashes in place", {32, 311, 153, 17}};
const ControlPlace kAppearanceFrame = {"fraAppearance", "Appearance", {192, 247, 97, 81}};
const std::array<ControlPlace, 3> kAppearanceOptions = {{
    {"OptAppearance0", "System", {12, 18, 77, 17}},
    {"OptAppearance1", "Light", {12, 38, 77, 17}},
    {"OptAppearance2", "Dark", {12, 58, 77, 17}},
}};

template <typename Widget>
Widget* Place(QWidget* parent, const ControlPlace& control) {
  auto* widget = new Widget(control.caption, parent);
  widget->setObjectName(control.name);
  widget->setGeometry(control.place);
  return widget;
}

}  // namespace

OptionsWindow::OptionsWindow(QWidget* owner, GridForm& form)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      form_(form) {
  setObjectName("FrmOptions");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Options");
  setFont(ProgramFont("MS Sans Serif", 8.25));
  setFixedSize(kClientWidth, kClientHeight);

  auto* frame = Place<QGroupBox>(this, kGridSizeFrame);
  for (std::size_t i = 0; i < gridSizeButtons_.size(); ++i)
    gridSizeButtons_[i] = Place<QRadioButton>(frame, kGridSizeOptions[i]);
  auto* appearanceFrame = Place<QGroupBox>(this, kAppearanceFrame);
  for (std::size_t i = 0; i < appearanceButtons_.size(); ++i)
    appearanceButtons_[i] = Place<QRadioButton>(appearanceFrame, kAppearanceOptions[i]);
  guessingBox_ = Place<QCheckBox>(this, kGuessingBox);
  autoCreateBox_ = Place<QCheckBox>(this, kAutoCreateBox);
  rightClickBox_ = Place<QCheckBox>(this, kRightClickBox);
  highlightsBox_ = Place<QCheckBox>(this, kHighlightsBox);
  showTimerBox_ = Place<QCheckBox>(this, kShowTimerBox);
  showMistakesBox_ = Place<QCheckBox>(this, kShowMistakesBox);
  clashInPlaceBox_ = Place<QCheckBox>(this, kClashInPlaceBox);
  auto* separator = new QFrame(this);
  separator->setObjectName("linMore");
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  separator->setGeometry(kSeparator);
  createBookButton_ = Place<QPushButton>(this, kCreateBookButton);
  okButton_ = Place<QPushButton>(this, kOkButton);
  okButton_->setDefault(true);

  Program& program = form_.program();
  // The fill shows no box per new section or empty book; it reports once, at its end.
  createBookAction = [&program] {
    Tell(program.windows,
         FillBook(program.windows, program.solver, program.random, program.creator).messages);
  };

  LoadOptions();
  // The switches act at once; the grid size waits for "OK".
  connect(guessingBox_, &QCheckBox::clicked, this,
          [&program](bool ticked) { program.settings.useGuessing = ticked; });
  connect(autoCreateBox_, &QCheckBox::clicked, this,
          [&program](bool ticked) { program.settings.autoCreate = ticked; });
  connect(rightClickBox_, &QCheckBox::clicked, this,
          [&program](bool ticked) { program.settings.rightClickEnabled = ticked; });
  connect(highlightsBox_, &QCheckBox::clicked, this,
          [this](bool ticked) { SetHighlights(form_, ticked); });
  connect(showTimerBox_, &QCheckBox::clicked, this,
          [&program](bool ticked) { program.settings.showTimer = ticked; });
  // Marks or clears at once, as the other switches act at once.
  connect(showMistakesBox_, &QCheckBox::clicked, this, [this, &program](bool ticked) {
    program.settings.showMistakesAsTyped = ticked;
    program.game.SetShowMistakesAsTyped(ticked, form_.board());
    form_.RefreshHighlights();
  });
  connect(clashInPlaceBox_, &QCheckBox::clicked, this,
          [&program](bool ticked) { program.settings.clashInPlace = ticked; });
  for (Appearance appearance : {Appearance::System, Appearance::Light, Appearance::Dark}) {
    connect(AppearanceButton(appearance), &QRadioButton::clicked, this, [&program, appearance] {
      program.settings.chosenAppearance = appearance;
      ApplyAppearance(appearance);
    });
  }
  connect(okButton_, &QPushButton::clicked, this, &OptionsWindow::Ok);
  connect(createBookButton_, &QPushButton::clicked, this, &OptionsWindow::CreateBookClicked);
}

void OptionsWindow::LoadOptions() {
  const Program& program = form_.program();
  guessingBox_->setChecked(program.settings.useGuessing);
  (program.settings.boxSide == 3 ? gridSizeButtons_[0] : gridSizeButtons_[1])->setChecked(true);
  autoCreateBox_->setChecked(program.settings.autoCreate);
  rightClickBox_->setChecked(program.settings.rightClickEnabled);
  highlightsBox_->setChecked(program.settings.highlights);
  showTimerBox_->setChecked(program.settings.showTimer);
  showMistakesBox_->setChecked(program.settings.showMistakesAsTyped);
  clashInPlaceBox_->setChecked(program.settings.clashInPlace);
  AppearanceButton(program.settings.chosenAppearance)->setChecked(true);
}

// A new grid size starts a new, empty grid; the game it replaces is one Undo away.
void OptionsWindow::Ok() {
  ChangeGridSize(form_, gridSizeButtons_[1]->isChecked() ? 4 : 3);
  close();
}

void OptionsWindow::CreateBookClicked() {
  WindowSystem& windows = form_.program().windows;
  if (windows.ShowMessage(kCreateBookWarning, Buttons::YesNo, Icon::None, "Create book") !=
      kAnswerYes) {
    return;
  }
  hide();
  windows.YieldToWindowSystem();
  if (createBookAction) createBookAction();
  if (!windows.StopRequested()) show();  // closing the program during the job ends it
}

OptionsWindow* ShowOptionsWindow(QWidget* owner, GridForm& form) {
  if (auto* open = owner ? owner->findChild<OptionsWindow*>(QString(), Qt::FindDirectChildrenOnly)
                         : nullptr) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* window = new OptionsWindow(owner, form);
  PlaceOver(window, owner);
  window->show();
  return window;
}

}  // namespace vadivu
