// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_window_system.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include "desktop/progress_window.h"
#include "desktop/status_window.h"
#include "desktop/window_place.h"

namespace vadivu {
namespace {

// Carries out requests for boxes, progress windows, menus and dialogs with Qt widgets that belong
// to the owner window. Message boxes, menus and dialogs block until answered, while the progress,
// status and notice windows stay open and are held in QPointers, which turn null when the widget
// is deleted. Long work shares the thread with these windows, so clicks arrive only when it calls
// YieldToWindowSystem or KeepResponsive; a click on Cancel then sets a flag that StopRequested
// reports. RequestStop stays in force to the end, whereas a cancel lasts until the Making window
// is closed.
std::size_t Slot(ProgressWindow window) {
  return static_cast<std::size_t>(window);
}

// Lets a just-shown window get mapped and painted before the long work starts, without
// running any handler of the person's input.
void PaintNow(QWidget* widget) {
  QElapsedTimer waited;
  waited.start();
  // A window may be exposed only some time after show(), so events are handled until that happens.
  // The limit of about 250 ms keeps a window that is never exposed, such as a minimised one, from
  // holding up the work.
  do {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QWindow* handle = widget->windowHandle();
    if (handle != nullptr && handle->isExposed()) break;
  } while (waited.elapsed() < 250);
  widget->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

QString ToQtText(const std::string& text) {
  QString out = QString::fromStdString(text);
  // The pair has to go first: if lone CRs were replaced before it, each CR LF would become two
  // line breaks.
  out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return out;
}

QtWindowSystem::QtWindowSystem() = default;

QtWindowSystem::~QtWindowSystem() {
  // A window already deleted along with its owner has left a null QPointer, and deleting null does
  // nothing.
  for (auto& window : progress_)
    delete window.data();
  delete status_.data();
  delete notice_.data();
}

int QtWindowSystem::ShowMessage(const std::string& text, Buttons buttons, Icon icon,
                                const std::string& title) {
  // Once the program is ending nobody is asked; a question counts as answered No, so the caller
  // never takes silence for consent.
  if (stopRequested_) return buttons == Buttons::YesNo ? kAnswerNo : kAnswerOK;
  QMessageBox box(owner_);
  box.setWindowTitle(title.empty() ? QGuiApplication::applicationDisplayName()
                                   : QString::fromStdString(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQtText(text));
  switch (icon) {
    case Icon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case Icon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
  }
  if (buttons == Buttons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Enter picks Yes, but Escape or closing the box counts as No.
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int pressed = box.exec();
  if (buttons != Buttons::YesNo) return kAnswerOK;
  return pressed == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
}

void QtWindowSystem::ShowProgress(ProgressWindow window) {
  if (stopRequested_) return;
  QPointer<ProgressWindowWidget>& slot = progress_[Slot(window)];
  // A window of this kind that is still open is used again, so Cancel is connected once for each
  // widget.
  if (slot == nullptr) {
    slot = new ProgressWindowWidget(window, owner_);
    if (QPushButton* cancel = slot->CancelButton()) {
      QObject::connect(cancel, &QPushButton::clicked, [this] { RequestCancel(); });
    }
  }
  PlaceOver(slot, owner_);
  // A progress window of a job run while the Making window is up (the grading of a save) goes
  // just below it, so the count and Cancel stay in sight.
  const ProgressWindowWidget* making = progress_[Slot(ProgressWindow::Making)];
  if (window != ProgressWindow::Making && making != nullptr && making->isVisible()) {
    const QRect above = making->frameGeometry();
    // QRect::bottom() is the last row inside the frame, hence the + 1: a frame with top 50 and
    // height 120 has bottom 169, and this window starts at 170.
    slot->move(above.center().x() - slot->frameGeometry().width() / 2, above.bottom() + 1);
  }
  slot->show();
  slot->raise();
  PaintNow(slot);
}

void QtWindowSystem::CloseProgress(ProgressWindow window) {
  // Done before the null check, so the cancel is cleared even when no Making window is open.
  if (window == ProgressWindow::Making) cancelRequested_ = false;
  QPointer<ProgressWindowWidget>& slot = progress_[Slot(window)];
  if (slot == nullptr) return;
  slot->closing_ = true;
  slot->close();  // deletes itself
  // Emptied at once, so that the next ShowProgress builds a new window instead of showing the one
  // being closed.
  slot = nullptr;
}

void QtWindowSystem::YieldToWindowSystem() {
  // Handlers of clicks and keys run inside this call, so the caller's state may have changed when
  // it returns.
  QCoreApplication::processEvents();
}

void QtWindowSystem::KeepResponsive() {
  QCoreApplication::processEvents();
}

void QtWindowSystem::ReportMaking(int level, int made, int toMake) {
  if (ProgressWindowWidget* making = progress_[Slot(ProgressWindow::Making)]) {
    making->SetCount(level, made, toMake);
  }
}

void QtWindowSystem::ShowStatusWindow(const std::string& text) {
  if (stopRequested_) return;
  // Placed only when created; later texts leave the window where the person has moved it.
  if (status_ == nullptr) {
    status_ = new StatusWindow(owner_);
    PlaceOver(status_, owner_);
    status_->show();
  }
  status_->raise();
  status_->activateWindow();
  status_->SetStatusText(ToQtText(text));
}

void QtWindowSystem::ShowNotice(const std::string& text) {
  if (text.empty() || stopRequested_) {
    if (QWidget* old = notice_) {
      // Cleared before the delayed deletion, so Notice() gives null at once and a following
      // ShowNotice makes a new box.
      notice_ = nullptr;
      old->hide();  // a box without an escape button refuses close()
      old->deleteLater();
    }
    return;
  }
  if (notice_ == nullptr) {
    auto* box = new QMessageBox(QMessageBox::Information, "Vadivu", QString(),
                                QMessageBox::NoButton, owner_);
    box->setStandardButtons(QMessageBox::NoButton);  // it goes by itself; no OK is added
    box->setWindowModality(Qt::NonModal);
    notice_ = box;
  }
  // The cast holds because notice_ is only ever given the QMessageBox made above.
  static_cast<QMessageBox*>(notice_.data())->setText(ToQtText(text));
  notice_->show();
  // Painted now: the work that follows may keep the event loop busy; what the person types
  // meanwhile waits for the work to end.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::string QtWindowSystem::ChooseFileName(const std::string& title, bool forSave) {
  if (stopRequested_) return "";
  const QString caption = QString::fromStdString(title);
  // No filter and no default extension; the program asks its own overwrite question.
  const QString chosen =
      forSave ? QFileDialog::getSaveFileName(owner_, caption, QString(), QString(), nullptr,
                                             QFileDialog::DontConfirmOverwrite)
              : QFileDialog::getOpenFileName(owner_, caption, QString(), QString());
  // The name is returned as bytes in the file system's encoding, ready for file calls; a cancelled
  // dialog gives an empty string.
  return QFile::encodeName(chosen).toStdString();
}

int QtWindowSystem::ShowPopupMenu(const std::vector<MenuItem>& items) {
  if (stopRequested_) return -1;
  QMenu menu(owner_);
  std::vector<QAction*> actions;
  for (const MenuItem& item : items) {
    QAction* action = menu.addAction(QString::fromStdString(item.caption));
    // Only ticked items are made checkable, so the others show no empty check box.
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    actions.push_back(action);
  }
  // The result is null when the menu is dismissed; that matches no action, and the search ends in
  // -1.
  QAction* chosen = menu.exec(QCursor::pos());
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i] == chosen) return static_cast<int>(i);
  }
  return -1;
}

int QtWindowSystem::ChooseFromList(const std::string& title, const std::string& text,
                                   const std::vector<std::string>& items) {
  // An empty list has no front() to preselect below, so it is answered like a cancelled dialog.
  if (items.empty()) return -1;
  QInputDialog dialog(owner_);
  dialog.setObjectName("frmChooseFromList");
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setLabelText(QString::fromStdString(text));
  QStringList list;
  for (const std::string& item : items)
    list << QString::fromStdString(item);
  dialog.setComboBoxItems(list);
  dialog.setComboBoxEditable(false);
  // A list rather than a drop-down, so a collection's puzzles can be looked over.
  dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
  dialog.setTextValue(list.front());
  if (dialog.exec() != QDialog::Accepted) return -1;
  return static_cast<int>(list.indexOf(dialog.textValue()));
}

QWidget* QtWindowSystem::ProgressWidget(ProgressWindow window) const {
  return progress_[Slot(window)];
}

}  // namespace vadivu
