// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: our SVG drawing, built in, shown on every window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <memory>

#include "desktop/about_window.h"
#include "desktop/help_window.h"
#include "desktop/main_window.h"
#include "desktop/program_icon.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "desktop/splash_window.h"

namespace vadivu::test {
namespace {

TEST(ProgramIcon, IsDrawnFromTheBuiltInSvg) {
  TestApp();
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull()) << "the SVG icon engine (package libqt6svg6) is missing";
  // Drawn at any size: the blue frame in a corner's inside, the paper in the middle.
  const QImage image = icon.pixmap(64, 64).toImage();
  ASSERT_EQ(image.size(), QSize(64, 64));
  EXPECT_EQ(image.pixelColor(4, 32), QColor("#2f5d8a"));
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);  // the rounded corner is clear
}

// At 16 and 24 pixels the icon is the simpler drawing: three blocks a side on whole pixels, the
// cell in play in the middle.
TEST(ProgramIcon, SmallSizesAreTheSimplerDrawings) {
  TestApp();
  const QIcon icon = ProgramIcon();
  for (const int size : {16, 24}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    const QString file = QString(":/vadivu/io.github.vadivu.Vadivu-%1.svg").arg(size);
    EXPECT_EQ(image, QIcon(file).pixmap(QSize(size, size), 1.0).toImage());
    EXPECT_EQ(image.pixelColor(size / 2, size / 2), QColor("#e8891c"));  // the cell in play
    const int line = size == 16 ? 5 : 8;  // the first block line, one pixel wide
    EXPECT_EQ(image.pixelColor(line, size / 2 - 1), QColor("#1d3b57"));
    EXPECT_NE(image.pixelColor(line + 1, size / 2 - 1), QColor("#1d3b57"));
  }
}

TEST(ProgramIcon, EveryWindowShowsIt) {
  TestApp();
  UseProgramIcon();
  const QIcon applicationIcon = QApplication::windowIcon();
  EXPECT_EQ(applicationIcon.pixmap(64, 64).toImage(), ProgramIcon().pixmap(64, 64).toImage());
  const qint64 key = applicationIcon.cacheKey();
  EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.vadivu.Vadivu");

  QtWindowSystem windows;
  Program program(windows);
  std::unique_ptr<MainWindow> main(CreateMainWindow(program, windows));
  std::unique_ptr<AboutWindow> about(new AboutWindow(nullptr));
  std::unique_ptr<HelpWindow> help(new HelpWindow(main.get(), "{\\rtf1 Help}"));
  std::unique_ptr<SplashWindow> splash(new SplashWindow([] {}));
  QMessageBox box;
  for (QWidget* window : {static_cast<QWidget*>(main.get()), static_cast<QWidget*>(about.get()),
                          static_cast<QWidget*>(help.get()), static_cast<QWidget*>(splash.get()),
                          static_cast<QWidget*>(&box)}) {
    EXPECT_EQ(window->windowIcon().cacheKey(), key) << window->objectName().toStdString();
  }
}

}  // namespace
}  // namespace vadivu::test
