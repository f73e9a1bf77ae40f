// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/status_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/qt_fonts.h"

namespace vadivu {
namespace {

constexpr int kClientWidth = 905;
constexpr int kClientHeight = 546;
constexpr int kButtonWidth = 113;
constexpr int kButtonHeight = 33;
constexpr int kButtonLeft = 400;  // at the classic width
constexpr int kBelowText = 41;    // from the bottom of the text box to the window's bottom edge
constexpr int kBelowButton = 1;

}  // namespace

StatusWindow::StatusWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      textBox_(new QPlainTextEdit(this)),
      closeButton_(new QPushButton("Close", this)) {
  setObjectName("frmStatus");
  setWindowTitle("Status");
  setAttribute(Qt::WA_DeleteOnClose);
  // Small enough to read a line of the log and reach "Close".
  setMinimumSize(kButtonWidth + 40, kBelowText + 60);
  resize(kClientWidth, kClientHeight);

  textBox_->setObjectName("txtStatus");
  textBox_->setFont(ProgramFont("Courier New", 9));
  textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  closeButton_->setObjectName("btnClose");
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void StatusWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  textBox_->setGeometry(0, 0, width(), height() - kBelowText);
  closeButton_->setGeometry(kButtonLeft + (width() - kClientWidth) / 2,
                            height() - kButtonHeight - kBelowButton, kButtonWidth, kButtonHeight);
}

void StatusWindow::SetStatusText(const QString& text) {
  textBox_->setPlainText(text);
}

}  // namespace vadivu
