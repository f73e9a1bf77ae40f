// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/progress_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

#include "core/levels.h"
#include "desktop/qt_fonts.h"

namespace vadivu {
namespace {

// Lays out the small progress windows from one table. LookOf gives the caption, text lines and
// pixel size for a kind, and the constructor turns them into labels in a window of fixed size. The
// Making kind alone is application-modal, gets a Cancel button and keeps its last label, which
// SetCount rewrites. Close requests are refused until closing_ is set, a private flag that the
// friend QtWindowSystem can reach.
struct TextLine {
  const char* text;
  double points;
};

struct ProgressLook {
  const char* caption;
  std::vector<TextLine> lines;
  bool centred;
  int width;
  int height;
};

ProgressLook LookOf(ProgressWindow kind) {
  switch (kind) {
    case ProgressWindow::Solving:
      return {"Solving puzzle", {{"Trying to solve puzzle", 18}}, true, 305, 63};
    case ProgressWindow::Checking:
      return {"Check", {{"Checking level", 18}}, false, 204, 69};
    case ProgressWindow::NewPuzzle:
      return {"Create new puzzle",
              {{"Creating new puzzle", 18}, {"One moment please", 18}},
              true,
              312,
              123};
    case ProgressWindow::Collecting:
      return {"Collecting puzzles",
              {{"Collecting puzzles", 24}, {"One moment please", 12}},
              true,
              291,
              99};
    case ProgressWindow::Printing:
      return {"Print puzzles", {{"Printing puzzles", 24}}, false, 249, 66};
    case ProgressWindow::Making:
      return {"Making puzzles",
              {{"Making new puzzles", 18}, {"One moment please", 12}},
              true,
              312,
              150};
  }
  // Reached only by a value outside the cases above; it gives an empty window of no size.
  return {"", {}, false, 0, 0};
}

}  // namespace

ProgressWindowWidget::ProgressWindowWidget(ProgressWindow kind, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), kind_(kind) {
  const ProgressLook look = LookOf(kind);
  setObjectName(ProgressWindowName(kind));
  setWindowTitle(look.caption);
  // Deletion follows only a close that closeEvent accepts; after that, pointers to this window are
  // no longer valid.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(look.width, look.height);
  if (kind == ProgressWindow::Making) {
    setWindowModality(Qt::ApplicationModal);
  } else {
    // It takes no input; the long work runs on the same thread anyway.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(2);
  // This stretch and the one after the labels share the spare height, which keeps the lines in the
  // middle.
  layout->addStretch();
  for (const TextLine& line : look.lines) {
    auto* label = new QLabel(line.text, this);
    label->setFont(ProgramFont("MS Sans Serif", line.points));
    label->setAlignment(look.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    layout->addWidget(label);
    countLabel_ = label;  // the last line, which the Making window updates
  }
  layout->addStretch();
  if (kind == ProgressWindow::Making) {
    cancelButton_ = new QPushButton("Cancel", this);
    cancelButton_->setObjectName("cmdCancel");
    cancelButton_->setDefault(true);
    layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
  } else {
    // With no count line, SetCount does nothing in the other kinds.
    countLabel_ = nullptr;
  }
}

void ProgressWindowWidget::SetCount(int level, int made, int toMake) {
  // The level indexes kLevelNames below, so one out of range is dropped and the old text stays.
  if (countLabel_ == nullptr || level < 0 || level >= kLevelCount) return;
  countLabel_->setText(
      QString("%1: %2 of %3 puzzles made")
          .arg(QString::fromUtf8(
              kLevelNames[static_cast<std::size_t>(level)].data(),
              static_cast<qsizetype>(kLevelNames[static_cast<std::size_t>(level)].size())))
          .arg(made)
          .arg(toMake));
}

void ProgressWindowWidget::closeEvent(QCloseEvent* event) {
  // Only the program closes a progress window, when its work is done.
  if (closing_) {
    event->accept();
  } else {
    // This also stops a close asked for by the window manager or the keyboard.
    event->ignore();
  }
}

}  // namespace vadivu
