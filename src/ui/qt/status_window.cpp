#include "ui/qt/status_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/qt_fonts.h"

namespace vadivu {

StatusWindow::StatusWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      txtStatus_(new QPlainTextEdit(this)),
      btnClose_(new QPushButton("Close", this)) {
  setObjectName("frmStatus");
  setWindowTitle("Status");
  setAttribute(Qt::WA_DeleteOnClose);
  resize(905, 546);

  txtStatus_->setObjectName("txtStatus");
  txtStatus_->setFont(ProgramFont("Courier New", 9));
  txtStatus_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtStatus_->setGeometry(0, 0, 905, 505);

  btnClose_->setObjectName("btnClose");
  btnClose_->setGeometry(400, 512, 113, 33);
  connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);
}

void StatusWindow::SetStatusText(const QString& text) {
  txtStatus_->setPlainText(text);
}

}  // namespace vadivu
