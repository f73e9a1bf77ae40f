// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/splash_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "desktop/qt_fonts.h"

namespace vadivu {
namespace {

// Draws a picture in code and shows it in a frameless window until the main window takes over.
// SplashPicture paints the background, the sample grid and the texts once; the window keeps the
// result and only copies it when it repaints. After Start, the timer and a printable key both lead
// to OpenMainWindow, where a flag lets only the first of them through.
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 290;
constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 300;

// A solved 9 x 9 grid; the picture shows some of its cells.
constexpr char kSolvedGrid[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Paints from back to front: shadow, paper, inner lines, outline, symbols. Another order would let
// the paper hide the lines or the shadow fall on the paper.
void DrawGrid(QPainter& p, QPointF origin, double cell) {
  const double side = 9 * cell;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(QRectF(origin + QPointF(6, 7), QSizeF(side, side)), 6, 6);
  p.setBrush(QColor(252, 252, 248));
  p.drawRoundedRect(QRectF(origin, QSizeF(side, side)), 6, 6);
  for (int i = 1; i < 9; ++i) {
    const bool block = i % 3 == 0;
    p.setPen(QPen(block ? QColor(40, 50, 80) : QColor(185, 190, 205), block ? 2.0 : 1.0));
    p.drawLine(origin + QPointF(i * cell, 0), origin + QPointF(i * cell, side));
    p.drawLine(origin + QPointF(0, i * cell), origin + QPointF(side, i * cell));
  }
  p.setPen(QPen(QColor(40, 50, 80), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(origin, QSizeF(side, side)), 6, 6);
  p.setFont(ProgramFont("Arial", cell * 0.42, true));
  for (int k = 0; k < 81; ++k) {
    // A fixed, even-looking pattern of givens; a few filled-in cells in another colour.
    const bool given = (k * 7 + k / 9) % 5 < 2;
    // 13 is prime, so only multiples of 13 pass this test. k = 13 is no given, since (91 + 1) % 5
    // = 2, and so is drawn in the dark colour; k = 0 passes too but is already a given.
    const bool filled = !given && (k * 11) % 13 == 0;
    if (!given && !filled) continue;
    p.setPen(given ? QColor(190, 30, 30) : QColor(30, 30, 30));
    const QRectF box(origin.x() + (k % 9) * cell, origin.y() + (k / 9) * cell, cell, cell);
    p.drawText(box, Qt::AlignCenter, QString(QChar(kSolvedGrid[k])));
  }
}

}  // namespace

QPixmap SplashPicture() {
  QPixmap picture(kPictureWidth, kPictureHeight);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  QLinearGradient sky(0, 0, kPictureWidth, kPictureHeight);
  sky.setColorAt(0, QColor(28, 52, 104));
  sky.setColorAt(1, QColor(70, 120, 190));
  p.fillRect(picture.rect(), sky);
  // Faint block lines across the background.
  p.setPen(QPen(QColor(255, 255, 255, 22), 1));
  // Each line leans 120 pixels to the right on its way down; those starting beyond x = 480 run off
  // the right edge and are clipped.
  for (int x = 0; x < kPictureWidth; x += 30)
    p.drawLine(x, 0, x + 120, kPictureHeight);

  // Nine cells of 26 make 234, so the grid ends at 262, left of the texts at 300 and above the
  // window's lower edge at 290.
  DrawGrid(p, QPointF(28, 28), 26);

  p.setPen(Qt::white);
  p.setFont(ProgramFont("Arial", 40, true));
  p.drawText(QRectF(300, 60, 280, 70), Qt::AlignLeft | Qt::AlignVCenter, "Vadivu");
  p.setFont(ProgramFont("Arial", 13));
  p.setPen(QColor(225, 232, 245));
  p.drawText(QRectF(302, 130, 280, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             "Number-placement puzzles\n9 x 9 and 16 x 16");
  p.setFont(ProgramFont("Arial", 10));
  p.setPen(QColor(200, 212, 235));
  p.drawText(QRectF(302, 200, 280, 60), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             "Enter, solve, grade, create and print\n- step by step, with every step explained.");
  return picture;
}

SplashWindow::SplashWindow(std::function<void()> openMainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      openMainWindow_(std::move(openMainWindow)),
      picture_(SplashPicture()) {
  setObjectName("frmSplash");
  // The window must be created with new, as closing it deletes it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kClientWidth, kClientHeight);
  setFocusPolicy(Qt::StrongFocus);
  showTimer_.setInterval(kIntervalMs);
  showTimer_.setSingleShot(true);
  connect(&showTimer_, &QTimer::timeout, this, &SplashWindow::OpenMainWindow);
}

// Centres on the whole primary screen: at 1920 x 1080 the corner lands at (660, 395). Without a
// screen the position is left alone. The timer starts last, so its interval counts from the
// showing.
void SplashWindow::Start() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
  show();
  raise();
  activateWindow();
  setFocus();
  showTimer_.start();
}

void SplashWindow::keyPressEvent(QKeyEvent* event) {
  // Only a key that types a character counts; Shift, arrows and the like do not.
  const QString text = event->text();
  // Enter and Escape carry a control character as text, which is not printable, so they go on to
  // the base class; the space bar does count.
  if (!text.isEmpty() && text.at(0).isPrint()) {
    OpenMainWindow();
    return;
  }
  QWidget::keyPressEvent(event);
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, picture_);  // 300 high in a 290 high window: the bottom is cut off
}

// The flag is set before the callback, so a key or tick that arrives while the callback runs
// cannot open a second main window. An empty callback is skipped, because calling it would throw.
void SplashWindow::OpenMainWindow() {
  if (opened_) return;
  opened_ = true;
  showTimer_.stop();
  if (openMainWindow_) openMainWindow_();
  close();
}

}  // namespace vadivu
