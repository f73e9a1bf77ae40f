// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// frmHelp, "Vadivu help": the help document SudHelp.rtf from the program's folder in a
// read-only rich-text viewer, with a "Close" button.
#include <QString>
#include <QWidget>

#include "core/file_locations.h"

class QPushButton;
class QTextEdit;

namespace vadivu {

class WindowSystem;

// The program's folder, a separator unless the folder already ends in one, and the help
// file's name.
QString HelpFilePath(const QString& programFolder);

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // Shows the document read from rtf. The window deletes itself when closed.
  HelpWindow(QWidget* owner, const QByteArray& rtf);

  QTextEdit* Viewer() const { return viewer_; }
  QPushButton* CloseButton() const { return closeButton_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTextEdit* viewer_;
  QPushButton* closeButton_;
};

// The main window's "Help": shows the help window for the file in programFolder, or brings an
// open one forward without reading the file again. When the file is missing or unreadable it
// says so and opens nothing. Returns the window shown, or nullptr.
HelpWindow* ShowHelpWindow(QWidget* owner, WindowSystem& windows, const QString& programFolder);

}  // namespace vadivu
