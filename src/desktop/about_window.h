// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmabout, "About Vadivu": the program's name and version, its copyright, web address, licence
// and credits beside a small picture, and "&Close".
#include <QWidget>

class QLabel;
class QPushButton;

namespace vadivu {

class AboutWindow : public QWidget {
  Q_OBJECT
 public:
  // The window deletes itself when closed.
  explicit AboutWindow(QWidget* owner);

  QPushButton* CloseButton() const { return closeButton_; }

 private:
  QPushButton* closeButton_;
};

// The small picture of the about window, drawn by the program.
QPixmap AboutPicture();

// The main window's "About": shows the about window centred on the screen, or brings an open
// one forward.
AboutWindow* ShowAboutWindow(QWidget* owner);

}  // namespace vadivu
