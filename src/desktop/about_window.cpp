// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/about_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QtGlobal>
#include <algorithm>

#include "core/program_info.h"
#include "desktop/qt_fonts.h"

namespace vadivu {
namespace {

// Builds the about window from child widgets at fixed pixel places and draws its picture in code.
// ShowAboutWindow looks for an about window among the owner's direct children and makes one only
// when it finds none. The constructor makes the picture box before the labels, so the labels lie
// over the white box and AddLabel has to keep their text out of it. No pointer is kept here
// between calls, since the window deletes itself on closing.
constexpr int kClientWidth = 395;
constexpr int kClientHeight = 307;
constexpr int kPictureSize = 112;
// The box shows 395 - 248 = 147 pixels of its width. With its left margin of 18, the 112-pixel
// picture runs from 266 to 378 and leaves 17 free at the right.
constexpr int kPictureBoxLeft = 248;

// A label at its place; its text wraps before the white picture box that the label reaches into.
QLabel* AddLabel(QWidget* parent, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(place);
  // The right margin ends the text 4 pixels before the box. A label at 8 with width 265 gets 8 +
  // 265 - 248 + 4 = 29, so its text stops at 244; the title, 177 wide, would get a negative margin
  // and is held at 0.
  label->setContentsMargins(0, 0, std::max(0, place.x() + place.width() - kPictureBoxLeft + 4), 0);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

// A 3 x 3 block of the puzzle, tilted a little, with a few of its symbols.
QPixmap AboutPicture() {
  QPixmap picture(kPictureSize, kPictureSize);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // With the origin in the middle, the block turns about its own centre and its corners lie at -39
  // and 39. Tilted by 8 degrees it reaches about 44 pixels from the centre, within the 56
  // available.
  p.translate(kPictureSize / 2.0, kPictureSize / 2.0);
  p.rotate(-8);
  const double cell = 26;
  const double half = cell * 1.5;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 60, 120, 40));
  p.drawRoundedRect(QRectF(-half + 4, -half + 5, 3 * cell, 3 * cell), 4, 4);  // shadow
  p.setBrush(QColor(236, 242, 252));
  p.drawRoundedRect(QRectF(-half, -half, 3 * cell, 3 * cell), 4, 4);
  p.setPen(QPen(QColor(150, 165, 190), 1));
  for (int i = 1; i < 3; ++i) {
    p.drawLine(QPointF(-half + i * cell, -half), QPointF(-half + i * cell, half));
    p.drawLine(QPointF(-half, -half + i * cell), QPointF(half, -half + i * cell));
  }
  p.setPen(QPen(QColor(30, 60, 120), 2.5));
  p.setBrush(Qt::NoBrush);
  // Drawn again as an outline after the thin grid lines, so that the thick frame covers their
  // ends.
  p.drawRoundedRect(QRectF(-half, -half, 3 * cell, 3 * cell), 4, 4);
  QFont digits = ProgramFont("Arial", 14, true);
  p.setFont(digits);
  // The loop reads nine characters, so blanks must fill up any change. Index 4, the "7", is column
  // 1, row 1: its box starts at -39 + 26 = -13 both ways, the middle cell, and is the one drawn in
  // red.
  const char* symbols = "5 3 7 9 1";  // cells left to right, top to bottom; blanks are empty
  for (int k = 0; k < 9; ++k) {
    if (symbols[k] == ' ') continue;
    const QRectF box(-half + (k % 3) * cell, -half + (k / 3) * cell, cell, cell);
    p.setPen(k == 4 ? QColor(200, 30, 30) : QColor(20, 20, 20));
    p.drawText(box, Qt::AlignCenter, QString(QChar(symbols[k])));
  }
  return picture;
}

AboutWindow::AboutWindow(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      closeButton_(new QPushButton("&Close", this)) {
  setObjectName("frmabout");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString("About ") + kProgramName);
  setFont(ProgramFont("Tahoma", 8.25));
  setFixedSize(kClientWidth, kClientHeight);

  // The picture box reaches past the window's edges; only its left part shows.
  auto* pictureBox = new QLabel(this);
  pictureBox->setObjectName("Picture1");
  pictureBox->setGeometry(kPictureBoxLeft, -24, 297, 345);
  pictureBox->setAutoFillBackground(true);
  QPalette white = pictureBox->palette();
  white.setColor(QPalette::Window, Qt::white);
  pictureBox->setPalette(white);
  pictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pictureBox->setContentsMargins(18, 72, 0, 0);
  pictureBox->setPixmap(AboutPicture());

  const QString version =
      QString::fromUtf8(ProgramVersion().data(), static_cast<qsizetype>(ProgramVersion().size()));
  QLabel* title = AddLabel(this, QString(kProgramName) + " " + version, QRect(8, 16, 177, 25));
  title->setObjectName("lblTitle");
  title->setFont(ProgramFont("Tahoma", 15.75));
  AddLabel(this, QString::fromUtf8("Copyright \u00A9 2026 the Vadivu developers"),
           QRect(8, 48, 265, 33));
  // One arg call fills both %1 marks, so the link's target and its visible text are the same
  // address.
  QLabel* download = AddLabel(
      this, QString("Free to download from <a href=\"%1\">%1</a>").arg(QLatin1String(kHomePage)),
      QRect(8, 88, 257, 41));
  download->setObjectName("lblHomePage");
  download->setTextFormat(Qt::RichText);
  download->setOpenExternalLinks(true);
  QLabel* licence = AddLabel(this,
                             QString("Licence: %1 (%2), with no warranty. Qt is used under the "
                                     "LGPL.")
                                 .arg(QLatin1String(kLicenceId), QLatin1String(kLicenceName)),
                             QRect(8, 136, 265, 49));
  licence->setObjectName("lblLicence");
  AddLabel(this, "Solver, grading and book: the Vadivu team", QRect(8, 192, 265, 17));
  QLabel* toolkit = AddLabel(
      this, QString::fromStdString(ToolkitLine(qVersion(), QSysInfo::kernelType().toStdString())),
      QRect(8, 224, 265, 17));
  toolkit->setObjectName("lblToolkit");

  closeButton_->setObjectName("Command1");
  closeButton_->setGeometry(304, 264, 81, 33);
  // The button was made in the initialiser list, before the picture box, and would lie hidden
  // beneath it without this.
  closeButton_->raise();
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

// Without an owner there is nothing to search, so each such call makes another window.
AboutWindow* ShowAboutWindow(QWidget* owner) {
  if (auto* open =
          owner ? owner->findChild<AboutWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* window = new AboutWindow(owner);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centred in the area that the desktop leaves free, and before show, so the window does not
    // jump. In a free area of 1920 x 1040 at the origin, the top left corner comes to (762, 366).
    // Without a primary screen the place is left to the window system.
    QRect frame(QPoint(), window->size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
  window->show();
  return window;
}

}  // namespace vadivu
