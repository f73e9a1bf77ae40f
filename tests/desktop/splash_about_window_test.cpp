// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <memory>

#include "core/program_info.h"
#include "desktop/about_window.h"
#include "desktop/qt_test_app.h"
#include "desktop/screenshot.h"
#include "desktop/splash_window.h"

namespace vadivu {
namespace {

// sendEvent hands the key straight to the window, so neither focus nor an event loop is needed,
// and the press has been handled when the call returns. The text is what the key would type, empty
// for one such as Shift.
void PressKey(QWidget& window, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&window, &press);
}

// A closed window that is due for deletion lives on until its DeferredDelete event is delivered,
// and no event loop runs here to do that. The null receiver covers the events of every object.
void DeleteClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts in opened how often the splash window calls back. The window can be gone before the test
// ends, so a QPointer holds it: that turns null with it, and the delete in TearDown then does
// nothing.
class SplashWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::TestApp();
    splash = new SplashWindow([this] { ++opened; });
  }
  void TearDown() override { delete splash.data(); }

  int opened = 0;
  QPointer<SplashWindow> splash;
};

TEST_F(SplashWindowTest, IsABorderlessPictureWithItsTimer) {
  splash->Start();
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->size(), QSize(600, 290));
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash->ShowTimer().interval(), 2300);
  EXPECT_TRUE(splash->ShowTimer().isActive());
  EXPECT_EQ(SplashPicture().size(), QSize(600, 300));
  EXPECT_EQ(opened, 0);
  test::SaveScreenshot(*splash, "splash_window");
}

TEST_F(SplashWindowTest, FirstTypedKeyOpensTheMainWindowOnce) {
  splash->Start();
  PressKey(*splash, Qt::Key_Shift, "");  // types nothing
  EXPECT_EQ(opened, 0);
  PressKey(*splash, Qt::Key_A, "a");
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(splash->ShowTimer().isActive());
  // The first key has only queued the deletion, so the window can still receive this one, which
  // must not call back again. Deleting before this line would leave splash null.
  PressKey(*splash, Qt::Key_B, "b");
  EXPECT_EQ(opened, 1);
  DeleteClosedWindows();
  EXPECT_TRUE(splash.isNull());  // gone, and its timer with it
}

TEST_F(SplashWindowTest, TimerOpensTheMainWindowOnce) {
  splash->ShowTimer().setInterval(1);
  splash->Start();
  QElapsedTimer waited;
  waited.start();
  // Ends once the closed window is deleted; 5000 ms is more than twice the usual 2300 ms and only
  // bounds a failing run.
  while (!splash.isNull() && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    DeleteClosedWindows();
  }
  EXPECT_TRUE(splash.isNull());
  EXPECT_EQ(opened, 1);
}

TEST(AboutWindow, ShowsOnceAndCloses) {
  test::TestApp();
  auto owner = std::make_unique<QWidget>();
  AboutWindow* about = ShowAboutWindow(owner.get());
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "About Vadivu");
  EXPECT_EQ(about->size(), QSize(395, 307));
  EXPECT_EQ(about->CloseButton()->text(), "&Close");
  EXPECT_EQ(about->CloseButton()->geometry(), QRect(304, 264, 81, 33));
  // The name with the version --version tells, the web address and the licence.
  const QString version = QString::fromStdString(std::string(ProgramVersion()));
  EXPECT_FALSE(version.isEmpty());
  // A missing label gives an empty text, so the comparison fails instead of reading through a null
  // pointer.
  auto label = [&](const char* name) {
    const QLabel* found = about->findChild<QLabel*>(name);
    return found != nullptr ? found->text() : QString();
  };
  EXPECT_EQ(label("lblTitle"), "Vadivu " + version);
  EXPECT_EQ(label("lblHomePage"),
            "Free to download from <a href=\"https://vadivu.github.io/\">"
            "https://vadivu.github.io/</a>");
  EXPECT_EQ(label("lblLicence"),
            "Licence: GPL-3.0-or-later (GNU General Public License, version 3 or later), with no "
            "warranty. Qt is used under the LGPL.");
  // The toolkit and the system as Qt reports them; never a system it does not run on.
  EXPECT_EQ(label("lblToolkit"),
            QString::fromStdString(ToolkitLine(qVersion(), QSysInfo::kernelType().toStdString())));
#ifdef Q_OS_LINUX
  // The check above builds its expected text with ToolkitLine itself, so this one pins the actual
  // wording.
  EXPECT_EQ(label("lblToolkit"), QString("Made with Qt ") + qVersion() + " for Linux");
#endif
  for (const QLabel* l : about->findChildren<QLabel*>()) {
    EXPECT_FALSE(l->text().contains("VaDivu")) << l->text().toStdString();
    EXPECT_FALSE(l->text().contains("All rights reserved")) << l->text().toStdString();
  }
  test::SaveScreenshot(*about, "about_window");

  EXPECT_EQ(ShowAboutWindow(owner.get()), about);  // brought forward, not a second one
  EXPECT_EQ(owner->findChildren<AboutWindow*>().size(), 1);
  about->CloseButton()->click();
  DeleteClosedWindows();
  EXPECT_EQ(owner->findChild<AboutWindow*>(), nullptr);
}

}  // namespace
}  // namespace vadivu
