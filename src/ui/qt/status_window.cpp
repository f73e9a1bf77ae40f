/*
 * Shows a status text in a plain-text box with a Close button below it. SetStatusText replaces the
 * whole text, and the controls keep their places when the window is resized.
 */
#include "ui/qt/status_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/qt_fonts.h"

namespace vadivu {

StatusWindow::StatusWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      textBox_(new QPlainTextEdit(this)),
      closeButton_(new QPushButton("Close", this)) {
  setObjectName("frmStatus");
  setWindowTitle("Status");
  // Closing by the button or the caption bar deletes the window, so pointers to it end there.
  setAttribute(Qt::WA_DeleteOnClose);
  resize(905, 546);

  textBox_->setObjectName("txtStatus");
  textBox_->setFont(ProgramFont("Courier New", 9));
  textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textBox_->setGeometry(0, 0, 905, 505);

  closeButton_->setObjectName("btnClose");
  closeButton_->setGeometry(400, 512, 113, 33);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void StatusWindow::SetStatusText(const QString& text) {
  textBox_->setPlainText(text);
}

}  // namespace vadivu
