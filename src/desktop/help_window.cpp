// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "desktop/rtf_document.h"
#include "desktop/window_place.h"
#include "forms/rtf_reader.h"
#include "forms/window_system.h"

namespace vadivu {
namespace {

constexpr int kClientWidth = 688;
constexpr int kClientHeight = 418;
constexpr int kMargin = 8;
constexpr int kButtonLeft = 320;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 25;
// The help file is ours, but it is read as untrusted: a runaway file is read only this far.
constexpr qint64 kMaxHelpFileBytes = 16 * 1024 * 1024;

}  // namespace

QString HelpFilePath(const QString& programFolder) {
  QString path = programFolder;
  if (!path.endsWith('/') && !path.endsWith('\\')) path += '/';
  return path + kHelpFileName;
}

HelpWindow::HelpWindow(QWidget* owner, const QByteArray& rtf)
    : QWidget(owner, Qt::Window),
      viewer_(new QTextEdit(this)),
      closeButton_(new QPushButton("Close", this)) {
  setObjectName("frmHelp");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Vadivu help");
  viewer_->setObjectName("rtbHelp");
  closeButton_->setObjectName("btnClose");
  FillTextDocument(ReadRtf(std::string_view(rtf.constData(), static_cast<size_t>(rtf.size()))),
                   *viewer_->document());
  viewer_->setReadOnly(true);
  viewer_->moveCursor(QTextCursor::Start);  // open at the top of the document
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
  resize(kClientWidth, kClientHeight);
}

// The window is sizeable: the viewer takes the room, the button keeps its place relative to the
// middle of the window.
void HelpWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int buttonTop = height() - kButtonHeight - 1;
  viewer_->setGeometry(kMargin, kMargin, width() - kMargin - 7, buttonTop - 2 * kMargin + 1);
  closeButton_->setGeometry(kButtonLeft + (width() - kClientWidth) / 2, buttonTop, kButtonWidth,
                            kButtonHeight);
}

HelpWindow* ShowHelpWindow(QWidget* owner, WindowSystem& windows, const QString& programFolder) {
  const QString path = HelpFilePath(programFolder);
  if (!QFileInfo(path).isFile()) {
    ShowMessage(windows, "Helpfile is not availlible");
    return nullptr;
  }
  if (auto* open =
          owner ? owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr) {
    open->raise();
    open->activateWindow();
    return open;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ShowMessage(windows, "Cannot read the help file " + path.toStdString() + ": " +
                             file.errorString().toStdString());
    return nullptr;
  }
  auto* window = new HelpWindow(owner, file.read(kMaxHelpFileBytes));
  PlaceOver(window, owner);
  window->show();
  return window;
}

}  // namespace vadivu
