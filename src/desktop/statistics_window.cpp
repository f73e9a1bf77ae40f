// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/statistics_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/qt_fonts.h"
#include "desktop/window_place.h"
#include "forms/statistics.h"
#include "forms/window_system.h"

namespace vadivu {
namespace {

// Shows the recorded figures in one table per grid size and lets the person reset them. MakeTable
// builds each table once with empty cells, Refresh writes the current figures into them, and
// FitTable then sizes the table to its new contents. The window's layout follows the tables' fixed
// sizes, so a refresh can change the size of the window too. ShowStatisticsWindow reuses a window
// already open under the same owner.
constexpr std::array<int, 2> kUnitSizes = {9, 16};
// Goes with kUnitSizes and tables_ by index; Table also relies on 16 x 16 being entry 1.
constexpr std::array<const char*, 2> kTabCaptions = {"9 x 9", "16 x 16"};
// Refresh writes the strings of StatisticsCells by position, so the captions must keep their order
// and number.
constexpr std::array<const char*, 6> kColumnCaptions = {"Played",    "Solved",       "With help",
                                                        "Best time", "Average time", "Streak"};
constexpr char kTitle[] = "Statistics";

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Gives every cell an item up front, so that Refresh can set texts without testing for a missing
// one.
QTableWidget* MakeTable(QWidget* parent) {
  auto* table = new QTableWidget(kLevelSlots, static_cast<int>(kColumnCaptions.size()), parent);
  QStringList columns;
  for (const char* caption : kColumnCaptions)
    columns << caption;
  table->setHorizontalHeaderLabels(columns);
  QStringList rows;
  for (int slot = 0; slot < kLevelSlots; ++slot) {
    const std::string_view name = LevelSlotName(slot);
    // A string_view need not end in a null character, so its length is passed along.
    rows << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  table->setVerticalHeaderLabels(rows);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  // The tab's page takes the table's size, so no empty room is left under it.
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // Nothing can be scrolled into view, so FitTable has to make the table large enough for all its
  // cells.
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Fixed sections cannot be dragged by the person, but the widths and heights set in FitTable
  // still apply.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  for (int row = 0; row < kLevelSlots; ++row)
    for (int column = 0; column < table->columnCount(); ++column) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(row, column, item);
    }
  return table;
}

// Sizes the table to show every cell without scrolling.
void FitTable(QTableWidget* table) {
  // Starts again from the contents each time, so the 12 pixels added below do not pile up over
  // repeated refreshes.
  table->resizeColumnsToContents();
  for (int column = 0; column < table->columnCount(); ++column)
    table->setColumnWidth(column, table->columnWidth(column) + 12);
  const int rowHeight = table->fontMetrics().height() + 6;
  for (int row = 0; row < table->rowCount(); ++row)
    table->setRowHeight(row, rowHeight);
  // Measured from the headers, which know their sizes before the table is first shown.
  const int frame = 2 * table->frameWidth();
  // The header's length is the sum of all column widths, so it is right only after the columns
  // have been sized above.
  const int width =
      table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + frame;
  const int height =
      table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() + frame;
  table->setFixedSize(width, height);
}

}  // namespace

StatisticsWindow::StatisticsWindow(QWidget* owner, Statistics& statistics, WindowSystem& windows)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      statistics_(statistics),
      windows_(windows),
      tabs_(new QTabWidget(this)),
      resetButton_(new QPushButton("&Reset", this)),
      closeButton_(new QPushButton("&Close", this)) {
  setObjectName("frmStatistics");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kTitle);
  setFont(ProgramFont("MS Sans Serif", 8.25));

  for (std::size_t i = 0; i < tables_.size(); ++i) {
    tables_[i] = MakeTable(tabs_);
    tables_[i]->setObjectName(QString("tblStatistics%1").arg(kUnitSizes[i]));
    tabs_->addTab(tables_[i], kTabCaptions[i]);
  }
  resetButton_->setObjectName("btnReset");
  closeButton_->setObjectName("btnClose");
  closeButton_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(resetButton_);
  buttons->addStretch();
  buttons->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  // Keeps the window at its layout's size hint, so it grows and shrinks with the tables.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(resetButton_, &QPushButton::clicked, this, &StatisticsWindow::ResetClicked);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  // Comes last because it needs both tables and their items in place.
  Refresh();
}

// Any size other than 16 gives the 9 x 9 table.
QTableWidget* StatisticsWindow::Table(int unitSize) const {
  return unitSize == 16 ? tables_[1] : tables_[0];
}

// Fills both tables, the hidden tab's as well, and fits each one after its texts are set, since
// the column widths depend on them.
void StatisticsWindow::Refresh() {
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    for (int slot = 0; slot < kLevelSlots; ++slot) {
      const std::array<std::string, 6> cells =
          StatisticsCells(statistics_.Record(kUnitSizes[i], slot));
      for (std::size_t column = 0; column < cells.size(); ++column)
        tables_[i]->item(slot, static_cast<int>(column))->setText(FromUtf8(cells[column]));
    }
    FitTable(tables_[i]);
  }
}

// Any answer but Yes leaves the figures untouched. The signal comes after the reset, so a receiver
// that saves the statistics finds them already empty.
void StatisticsWindow::ResetClicked() {
  if (windows_.ShowMessage(kResetStatisticsQuestion, Buttons::YesNo, Icon::None, kTitle) !=
      kAnswerYes)
    return;
  statistics_.Reset();
  Refresh();
  emit StatisticsReset();
}

// Looks only among the owner's direct children, so there is one window per owner; without an owner
// each call makes a new one. A window found open keeps the statistics and window system it was
// created with, and the ones passed here are not used.
StatisticsWindow* ShowStatisticsWindow(QWidget* owner, Statistics& statistics,
                                       WindowSystem& windows) {
  if (auto* open = owner
                       ? owner->findChild<StatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly)
                       : nullptr) {
    open->Refresh();
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* window = new StatisticsWindow(owner, statistics, windows);
  // PlaceOver works from the window's size, so that has to be settled first.
  window->adjustSize();
  PlaceOver(window, owner);
  window->show();
  return window;
}

}  // namespace vadivu
