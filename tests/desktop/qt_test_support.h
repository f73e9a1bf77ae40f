// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving real Qt windows in tests: the one application object (TestApp), answering
// modal boxes and popup menus that block the test's own call, typing.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "desktop/qt_test_app.h"

namespace vadivu::test {

// What a message box showed.
struct SeenBox {
  std::string title;
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::string> buttons;
};

// Answers the next message boxes, in order, pressing the given standard buttons, and records
// what they showed. Boxes beyond the given answers are closed with their default button.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(std::vector<QMessageBox::StandardButton> answers)
      : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }
  std::vector<SeenBox> seen;
  bool Done() const { return seen.size() >= answers_.size(); }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    SeenBox s{box->windowTitle().toStdString(), box->text().toStdString(), box->icon(), {}};
    for (QAbstractButton* b : box->buttons())
      s.buttons.push_back(b->text().toStdString());
    QAbstractButton* press = box->defaultButton();
    if (seen.size() < answers_.size()) press = box->button(answers_[seen.size()]);
    seen.push_back(s);
    if (press == nullptr && !box->buttons().isEmpty()) press = box->buttons().front();
    if (press != nullptr) press->click();
  }
  std::vector<QMessageBox::StandardButton> answers_;
  QTimer timer_;
};

// Chooses the item with that caption in the next popup menu (or closes it when the caption is
// empty) and records the captions it showed, a checked one followed by "*".
class MenuChooser {
 public:
  explicit MenuChooser(std::string caption) : caption_(std::move(caption)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }
  std::vector<std::string> shown;
  bool done = false;

 private:
  void Poll() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || done) return;
    done = true;
    QAction* target = nullptr;
    for (QAction* a : menu->actions()) {
      shown.push_back(a->text().toStdString() + (a->isChecked() ? "*" : ""));
      if (a->text().toStdString() == caption_) target = a;
    }
    if (target == nullptr) {
      menu->close();
      return;
    }
    menu->setActiveAction(target);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(menu, &enter);
  }
  std::string caption_;
  QTimer timer_;
};

// Types one character into a widget as the keyboard would.
inline void TypeKey(QWidget* widget, char ch) {
  const int key = (ch >= 'a' && ch <= 'z') ? Qt::Key_A + (ch - 'a') : ch;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(ch)));
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(ch)));
  QApplication::sendEvent(widget, &release);
}

inline void PressKey(QWidget* widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

}  // namespace vadivu::test
