// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds the main window's widgets and menu entries by their object names, the way a person finds
// them by what they show, whichever part of the window builds them.
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>

#include "desktop/cell_edit.h"
#include "desktop/hint_panel.h"
#include "desktop/number_pad.h"
#include "desktop/pause_cover.h"
#include "desktop/solved_mark.h"
#include "desktop/status_line.h"
#include "forms/grid_layout.h"

namespace vadivu::test {

// The child of window with that type and name; a missing one fails the test that asked.
template <class T>
T* Named(const QObject& window, const QString& name,
         Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
  T* found = window.findChild<T*>(name, options);
  if (found == nullptr)
    throw std::runtime_error("no " + name.toStdString() + " in " +
                             window.objectName().toStdString());
  return found;
}

// The area the form is drawn on, and the controls of the form on it.
inline QWidget* GridArea(const QObject& window) {
  return Named<QWidget>(window, "GridArea");
}
inline CellEdit* Cell(const QObject& window, int cell) {
  return Named<CellEdit>(*GridArea(window), QString("txtCELL%1").arg(cell),
                         Qt::FindDirectChildrenOnly);
}
inline QLabel* RowLabel(const QObject& window, int row) {
  return Named<QLabel>(*GridArea(window), QString("txtHorPos%1").arg(row),
                       Qt::FindDirectChildrenOnly);
}
inline QLabel* ColumnLabel(const QObject& window, int column) {
  return Named<QLabel>(*GridArea(window), QString("txtVerPos%1").arg(column),
                       Qt::FindDirectChildrenOnly);
}
inline QLabel* LevelLabel(const QObject& window) {
  return Named<QLabel>(*GridArea(window), "LevLabel", Qt::FindDirectChildrenOnly);
}
inline QPushButton* Button(const QObject& window, MainButton button) {
  for (const ButtonPlace& place : MainButtons()) {
    if (place.button != button) continue;
    return Named<QPushButton>(
        *GridArea(window),
        QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size())),
        Qt::FindDirectChildrenOnly);
  }
  throw std::runtime_error("no such button");
}

// A menu entry or window command.
inline QAction* Action(const QObject& window, const QString& name) {
  return Named<QAction>(window, name);
}

// The game's parts: the status line, the pause cover, the number pad, the solved mark, and the
// hint panel below the grid.
inline StatusLine* Status(const QObject& window) {
  return Named<StatusLine>(window, "StatusLine");
}
inline PauseCover* Cover(const QObject& window) {
  return Named<PauseCover>(window, "PauseCover");
}
inline NumberPad* Pad(const QObject& window) {
  return Named<NumberPad>(window, "NumberPad");
}
inline SolvedMark* SolvedFlash(const QObject& window) {
  return Named<SolvedMark>(window, "SolvedMark");
}
inline HintPanel* Hints(const QObject& window) {
  return Named<HintPanel>(window, "HintPanel");
}

// The notice beside the window that shows now, or null.
inline QMessageBox* Notice(const QObject& window) {
  QMessageBox* shown = nullptr;
  for (QMessageBox* box : window.findChildren<QMessageBox*>("Notice", Qt::FindDirectChildrenOnly))
    if (box->isVisible()) shown = box;
  return shown;
}

}  // namespace vadivu::test
