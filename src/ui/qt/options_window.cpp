/*
 * Lets the user change the program's settings. The controls are filled from the Program once, in
 * the constructor; after that each click on a switch is passed on directly, while the grid size is
 * read from the radio buttons in Ok. "Create book" asks first, then hides the window while
 * CreateBookAction runs. ShowOptionsWindow looks among the owner's children for an open window
 * before it makes a new one.
 */
#include "ui/qt/options_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "creation/supply.h"
#include "ui/grid_form.h"
#include "ui/qt/qt_fonts.h"
#include "ui/window_system.h"

namespace vadivu {
namespace {

constexpr int kClientWidth = 312;
constexpr int kClientHeight = 239;

constexpr char kCreateBookWarning[] =
    "This option will fill the book until 15 puzzles of every level is reached\r\n"
    "it will do that for the active GRIDSIZE\r\n"
    "WARNING. This can take a long time (especially by 4x4)\r\n"
    "Do you like to continue";

QCheckBox* AddCheckBox(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(place);
  return box;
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

  // Radio buttons with the same parent exclude each other, so LoadOptions need only check one and
  // Ok need only read one.
  auto* frame = new QGroupBox("Grid size", this);
  frame->setGeometry(32, 24, 97, 65);
  optGridSize_[0] = new QRadioButton("3 x 3", frame);
  optGridSize_[0]->setGeometry(16, 16, 57, 17);
  optGridSize_[1] = new QRadioButton("4 x 4", frame);
  optGridSize_[1]->setGeometry(16, 40, 57, 17);
  optGridSize_[0]->setObjectName("OptGridSize0");
  optGridSize_[1]->setObjectName("OptGridSize1");

  chkGeussing_ =
      AddCheckBox(this, "chkGeussing", "Use guessing while solving", QRect(32, 104, 249, 17));
  chkAutoCreate_ = AddCheckBox(this, "chkAutoCreate", "Auto create new puzzles if needed",
                               QRect(32, 128, 193, 17));
  chkRightClick_ = AddCheckBox(this, "chkRightClick", "Use right click to show possibilities",
                               QRect(32, 152, 193, 17));
  // Below the other switches, above "OK".
  chkHighlights_ =
      AddCheckBox(this, "chkHighlights", "Highlight related cells", QRect(32, 172, 193, 17));

  // The button is narrow; its caption "Create book" wraps onto two lines.
  command1_ = new QPushButton("Create\nbook", this);
  command1_->setObjectName("Command1");
  command1_->setGeometry(232, 120, 57, 33);
  btnOK_ = new QPushButton("OK", this);
  btnOK_->setObjectName("btnOK");
  btnOK_->setGeometry(96, 192, 105, 33);
  btnOK_->setDefault(true);

  Program& program = form_.program();
  // The action works on the live Solver, whose GridSize this window changes only in Ok. A size
  // picked but not yet confirmed therefore has no effect on the book.
  CreateBookAction = [&program] { CreateBook(program.Solver, program.Random, program.Creator); };

  // setChecked does not emit clicked, so loading the values cannot trigger the switch handlers.
  LoadOptions();
  // The switches act at once; the grid size waits for "OK".
  connect(chkGeussing_, &QCheckBox::clicked, this,
          [&program](bool ticked) { program.Solver.UseGuessing = ticked; });
  connect(chkAutoCreate_, &QCheckBox::clicked, this,
          [&program](bool ticked) { program.Creator.AutoCreate = ticked; });
  connect(chkRightClick_, &QCheckBox::clicked, this,
          [&program](bool ticked) { program.RightClickEnabled = ticked; });
  // This switch goes through the form, while the other three write straight to the Program.
  connect(chkHighlights_, &QCheckBox::clicked, this,
          [this](bool ticked) { form_.SetHighlights(ticked); });
  connect(btnOK_, &QPushButton::clicked, this, &OptionsWindow::Ok);
  connect(command1_, &QPushButton::clicked, this, &OptionsWindow::CreateBookClicked);
}

// A grid size other than 3 selects "4 x 4", matching Ok, which stores either 3 or 4.
void OptionsWindow::LoadOptions() {
  const Program& program = form_.program();
  chkGeussing_->setChecked(program.Solver.UseGuessing);
  (program.Solver.GridSize == 3 ? optGridSize_[0] : optGridSize_[1])->setChecked(true);
  chkAutoCreate_->setChecked(program.Creator.AutoCreate);
  chkRightClick_->setChecked(program.RightClickEnabled);
  chkHighlights_->setChecked(program.Highlights);
}

void OptionsWindow::Ok() {
  SolverState& solver = form_.program().Solver;
  const int oldGridSize = solver.GridSize;
  solver.GridSize = optGridSize_[1]->isChecked() ? 4 : 3;
  // The new size is stored before the repaint, and an unchanged one causes no repaint. Closing by
  // the caption bar skips Ok, so the picked size is dropped.
  if (solver.GridSize != oldGridSize) form_.RepaintGrid();
  close();
}

void OptionsWindow::CreateBookClicked() {
  WindowSystem& windows = form_.program().Windows;
  if (windows.ShowMessage(kCreateBookWarning, Buttons::YesNo, Icon::None, "Create book") !=
      kAnswerYes) {
    return;
  }
  // Hidden rather than closed, since closing would delete the window that show() needs below. The
  // yield lets it leave the screen before the long job starts.
  hide();
  windows.YieldToWindowSystem();
  // Calling an empty std::function would throw, so a cleared action is skipped.
  if (CreateBookAction) CreateBookAction();
  show();
}

OptionsWindow* ShowOptionsWindow(QWidget* owner, GridForm& form) {
  // The dialog is a child of its owner, so an open one is found there by its type. Without an
  // owner there is no search, and each call makes a new window.
  if (auto* open = owner ? owner->findChild<OptionsWindow*>(QString(), Qt::FindDirectChildrenOnly)
                         : nullptr) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* window = new OptionsWindow(owner, form);
  if (owner) {
    // For an owner frame of 600 x 500 at (100, 100) the centre is (399, 349), which puts the 312 x
    // 239 window at (244, 230).
    QRect frame(QPoint(), window->size());
    frame.moveCenter(owner->frameGeometry().center());
    window->move(frame.topLeft());
  }
  window->show();
  return window;
}

}  // namespace vadivu
