// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/solution_path_window.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/qt_looks.h"
#include "desktop/window_place.h"
#include "forms/cell_look.h"
#include "solver/geometry.h"

namespace vadivu {
namespace {

// Shows a puzzle's solution path as a list of steps beside a drawn grid and an explaining
// sentence. Choosing a row calls StepChosen, which hands the row number to PathGrid::ShowStep and
// sets the sentence; the repaint then reads the candidates before that step and marks what the
// step places and removes. Row number, step index and the index given to Before are the same
// number, with one extra row at the end for the grid reached. The window owns the path and the
// grid only refers to it, so the path must be built first and stay alive while the grid can paint.
bool Names(const std::vector<CellSymbols>& list, int cell, int symbol) {
  return std::ranges::any_of(
      list, [&](const CellSymbols& c) { return c.cell == cell && c.symbols.Contains(symbol); });
}

}  // namespace

PathGrid::PathGrid(const SolutionPath& path, QWidget* parent) : QWidget(parent), path_(path) {
  setObjectName("PathGrid");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Clamps k to the number of steps, the last index Before is asked for: it stands for the grid
// reached after the final step.
void PathGrid::ShowStep(std::size_t k) {
  step_ = std::min(k, path_.Steps().size());
  update();
}

QSize PathGrid::sizeHint() const {
  // Room for the candidates of a cell in the font in force, at any zoom.
  const int unit = Geometry::ForBoxSide(path_.BoxSide()).unitSize;
  // With a font 16 high, a 9 x 9 grid asks for 16 * 3 * 9 + 2 = 434 pixels; the 2 is the margin
  // paintEvent takes off again.
  const int side = fontMetrics().height() * path_.BoxSide() * unit + 2;
  return {side, side};
}

// A widget of 500 x 400 gives a square of 400 at (50, 0).
QRect PathGrid::GridRect() const {
  const int side = std::min(width(), height());
  return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void PathGrid::paintEvent(QPaintEvent*) {
  const Geometry& g = Geometry::ForBoxSide(path_.BoxSide());
  const Look look = CurrentLook();
  const std::vector<CandidateSet>& cells = Shown();
  const std::vector<CandidateSet>& givens = path_.Before(0);
  const bool hasStep = step_ < path_.Steps().size();
  // Stands in when the last entry is shown and there is no step to mark. It is a named local
  // because step refers to it until the painting ends.
  const PathStep empty;
  const PathStep& step = hasStep ? path_.Steps()[step_] : empty;

  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect area = GridRect();
  p.translate(area.topLeft());
  const int side = area.width() - 2;
  // A square of 434 leaves side 432, so on a 9 x 9 grid a cell is 48 and a note 16 wide, with
  // fonts of 28 and 12 pixels. The lower bounds of 6 and 5 keep the pixel sizes positive in a tiny
  // widget.
  const double cell = static_cast<double>(side) / g.unitSize;
  const double note = cell / g.boxSide;
  QFont big = font();
  big.setPixelSize(std::max(6, static_cast<int>(cell * 0.6)));
  QFont small = font();
  small.setPixelSize(std::max(5, static_cast<int>(note * 0.8)));
  // Cells count from 1, row by row: on a 9 x 9 grid k = 14 is row 1, column 4, both counted from
  // 0.
  for (int k = 1; k <= g.cellCount; ++k) {
    const int row = (k - 1) / g.unitSize;
    const int column = (k - 1) % g.unitSize;
    const QRectF box(1 + column * cell, 1 + row * cell, cell, cell);
    const bool marked = std::ranges::find(step.cells, k) != step.cells.end();
    p.fillRect(box, ToQColor(CellShadeRgb(marked ? CellShade::HintCell : CellShade::Plain, look)));
    const CandidateSet c = cells[static_cast<std::size_t>(k)];
    if (c.IsSingle()) {
      // A cell already single before the first step is drawn as a given; one that became single
      // along the path is drawn in black.
      const bool given = givens[static_cast<std::size_t>(k)].IsSingle();
      p.setFont(big);
      p.setPen(ToQColor(CellColourRgb(given ? CellColour::Red : CellColour::Black, look)));
      p.drawText(box, Qt::AlignCenter, QString(QChar(g.SymbolChar(c.First()))));
      continue;
    }
    p.setFont(small);
    for (int symbol = 0; symbol < g.unitSize; ++symbol) {
      if (!c.Contains(symbol)) continue;
      // Symbols count from 0 and fill the cell in rows of boxSide: with boxSide 3, symbol 5 sits
      // in column 2 of row 1.
      const QRectF at(box.left() + (symbol % g.boxSide) * note,
                      box.top() + (symbol / g.boxSide) * note, note, note);
      // If a step names a candidate in both lists, the placed mark wins.
      const bool placed = Names(step.placements, k, symbol);
      const bool removed = Names(step.eliminations, k, symbol);
      if (placed || removed) {
        // A placed candidate on the solved mark's green, a removed one on the mistake red.
        const Rgb mark = placed ? SolvedMarkRgb(look) : MistakeMarkRgb(look);
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(mark));
        p.drawEllipse(at.adjusted(1, 1, -1, -1));
        p.setPen(ToQColor(CellShadeRgb(CellShade::Plain, look)));
      } else {
        p.setPen(ToQColor(NoteRgb(look)));
      }
      p.drawText(at, Qt::AlignCenter, QString(QChar(g.SymbolChar(symbol))));
    }
  }
  // Thin lines between cells, thick ones between blocks.
  const QColor line = ToQColor(CellColourRgb(CellColour::Black, look));
  // Runs up to and including unitSize to close the far edge: ten lines each way for 9 x 9, with 0,
  // 3, 6 and 9 thick. Drawn after the cells, whose fills would otherwise cover them.
  for (int i = 0; i <= g.unitSize; ++i) {
    p.setPen(QPen(line, i % g.boxSide == 0 ? 2.0 : 0.5));
    p.drawLine(QPointF(1 + i * cell, 1), QPointF(1 + i * cell, 1 + side));
    p.drawLine(QPointF(1, 1 + i * cell), QPointF(1 + side, 1 + i * cell));
  }
}

SolutionPathWindow::SolutionPathWindow(QWidget* owner, std::string_view puzzle, int boxSide)
    : QWidget(owner, Qt::Window),
      path_(std::make_unique<SolutionPath>(puzzle, boxSide)),
      list_(new QListWidget(this)),
      grid_(new PathGrid(*path_, this)),
      sentence_(new QLabel(this)),
      close_(new QPushButton("Close", this)) {
  setObjectName("SolutionPathWindow");
  setWindowTitle("Explain this puzzle");
  setAttribute(Qt::WA_DeleteOnClose);
  list_->setObjectName("PathSteps");
  sentence_->setObjectName("PathSentence");
  sentence_->setWordWrap(true);
  sentence_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The entries keep the path's order because StepChosen uses the row as the step index.
  for (const std::string& entry : path_->Entries())
    list_->addItem(QString::fromStdString(entry));
  // The last entry shows the grid the path reaches.
  list_->addItem(path_->Solved() ? "Solved" : "No technique goes on from here");
  list_->setMinimumWidth(
      list_->fontMetrics().horizontalAdvance("000. Alternating Inference Chain") + 40);

  auto* right = new QVBoxLayout;
  right->addWidget(grid_, 1);
  right->addWidget(sentence_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close_);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(right, 1);

  // Connected before the first row is chosen, so that setCurrentRow(0) already fills the grid and
  // the sentence. Row 0 exists even for a path without steps, as the closing entry is added in any
  // case.
  connect(list_, &QListWidget::currentRowChanged, this, &SolutionPathWindow::StepChosen);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  list_->setCurrentRow(0);
  list_->setFocus();
}

// Row -1 means that no row is current and leaves the display as it is. With 12 steps, rows 0 to 11
// show a step's text and row 12 the outcome.
void SolutionPathWindow::StepChosen(int row) {
  if (row < 0) return;
  const auto k = static_cast<std::size_t>(row);
  grid_->ShowStep(k);
  const auto& steps = path_->Steps();
  sentence_->setText(k < steps.size()  ? QString::fromStdString(steps[k].text)
                     : path_->Solved() ? "The puzzle is solved without a guess."
                                       : "Without a guess, the puzzle cannot be taken further.");
}

// Each call makes a new window, which deletes itself on closing, so the returned pointer must not
// be used after that. The size is settled before PlaceOver, which works from it, and the place
// before show, so the window does not jump.
SolutionPathWindow* ShowSolutionPathWindow(QWidget* owner, std::string_view puzzle, int boxSide) {
  auto* window = new SolutionPathWindow(owner, puzzle, boxSide);
  window->adjustSize();
  PlaceOver(window, owner);
  window->show();
  // An owned window may open behind its owner under some window managers: bring it forward.
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vadivu
