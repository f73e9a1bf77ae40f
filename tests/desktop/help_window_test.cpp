// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/help_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

#include "desktop/main_window.h"
#include "desktop/qt_test_app.h"
#include "desktop/qt_window_system.h"
#include "desktop/screenshot.h"
#include "forms/program.h"
#include "forms/rtf_reader.h"
#include "support/scripted_window_system.h"
#include "support/test_files.h"

namespace vadivu {
namespace {

// Checks how the help file's path is built, whether the shipped help text covers the main window's
// real menus, and how the help window opens, is reused and closes. Each fixture test starts with
// an empty temporary folder, a bare owner widget and a scripted window system that records
// messages instead of showing them. A test puts the help file into the folder only if it needs
// one, then opens the help through ShowHelpWindow. The help window becomes a child of the owner,
// so the tests count or look for open ones among its children.
class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application must exist before any widget, so the owner is created here and not as a
    // plain member, which would be constructed before SetUp runs.
    test::TestApp();
    owner = std::make_unique<QWidget>();
    ASSERT_TRUE(folder.isValid());
  }

  // Call it once per test at most: QFile::copy does not overwrite, so a second call would fail.
  void InstallHelpFile() {
    ASSERT_TRUE(QFile::copy(QString(VADIVU_RESOURCES_DIR) + "/SudHelp.rtf",
                            folder.filePath("SudHelp.rtf")));
  }

  QTemporaryDir folder;
  ScriptedWindowSystem windows;
  // Declared last and so destroyed first, taking any open help window with it while the window
  // system and the folder still exist.
  std::unique_ptr<QWidget> owner;
};

TEST(HelpFilePath, JoinsWithoutDoublingTheSeparator) {
  EXPECT_EQ(HelpFilePath("/opt/vadivu"), "/opt/vadivu/SudHelp.rtf");
  EXPECT_EQ(HelpFilePath("/opt/vadivu/"), "/opt/vadivu/SudHelp.rtf");
  // A root folder is itself the separator, and a trailing backslash counts as one too.
  EXPECT_EQ(HelpFilePath("/"), "/SudHelp.rtf");
  EXPECT_EQ(HelpFilePath("C:\\"), "C:\\SudHelp.rtf");
}

// The help names every command of the main window's menus and every key they answer to, as the
// menus stand, so a new command or key cannot go without its help.
TEST(HelpDocument, NamesEveryMenuCommandAndItsKeys) {
  test::TestApp();
  const QString help = QString::fromStdString(
      ReadRtf(test::ReadFile(std::string(VADIVU_RESOURCES_DIR) + "/SudHelp.rtf")).PlainText());
  QtWindowSystem windows;
  Program program(windows);
  std::unique_ptr<MainWindow> window(CreateMainWindow(program, windows));
  int commands = 0;
  int keys = 0;
  for (QAction* menu : window->menuBar()->actions()) {
    ASSERT_NE(menu->menu(), nullptr);
    for (QAction* action : menu->menu()->actions()) {
      if (action->isSeparator()) continue;
      // The ampersand only marks the access key, so "E&xit" is looked up as "Exit".
      const QString caption = action->text().remove('&');
      EXPECT_TRUE(help.contains(caption)) << caption.toStdString();
      ++commands;
      for (const QKeySequence& shortcut : action->shortcuts()) {
        const QString key = shortcut.toString(QKeySequence::PortableText);
        EXPECT_TRUE(help.contains(key)) << key.toStdString();
        ++keys;
      }
    }
  }
  // These floors keep the test from passing when the loops found empty menus and compared nothing.
  EXPECT_GE(commands, 9);
  EXPECT_GE(keys, 6);
}

TEST_F(HelpWindowTest, MissingFileShowsMessageAndOpensNothing) {
  EXPECT_EQ(ShowHelpWindow(owner.get(), windows, folder.path()), nullptr);
  ASSERT_EQ(windows.events.size(), 1u);
  EXPECT_EQ(windows.events[0].kind, WindowEvent::Kind::Message);
  EXPECT_EQ(windows.events[0].text, "Helpfile is not availlible");
  EXPECT_EQ(windows.events[0].buttons, Buttons::OK);
  EXPECT_EQ(windows.events[0].icon, Icon::None);
  EXPECT_EQ(windows.events[0].title, "");
  EXPECT_EQ(owner->findChild<HelpWindow*>(), nullptr);
}

TEST_F(HelpWindowTest, ShowsTheHelpDocumentReadOnly) {
  InstallHelpFile();
  // The trailing slash is deliberate: the other tests pass the folder without one, and both forms
  // must work.
  HelpWindow* help = ShowHelpWindow(owner.get(), windows, folder.path() + "/");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(windows.events.empty());
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowTitle(), "Vadivu help");
  EXPECT_EQ(help->size(), QSize(688, 418));
  EXPECT_TRUE(help->screen()->availableGeometry().contains(help->geometry()));
  EXPECT_EQ(help->Viewer()->geometry(), QRect(8, 8, 673, 377));
  EXPECT_EQ(help->CloseButton()->geometry(), QRect(320, 392, 81, 25));
  EXPECT_EQ(help->CloseButton()->text(), "Close");
  EXPECT_TRUE(help->Viewer()->isReadOnly());
  const QString text = help->Viewer()->toPlainText();
  EXPECT_TRUE(text.startsWith("Vadivu help\n")) << text.left(80).toStdString();
  EXPECT_TRUE(text.contains("Saving and loading files"));
  test::SaveScreenshot(*help, "help_window");

  // The window is sizeable; the viewer grows with it.
  help->resize(900, 600);
  // The window grew by 212 by 182, and the viewer takes all of it: 673 + 212 = 885 and 377 + 182 =
  // 559.
  EXPECT_EQ(help->Viewer()->geometry(), QRect(8, 8, 885, 559));
}

TEST_F(HelpWindowTest, SecondHelpBringsTheOpenWindowForwardWithoutReloading) {
  InstallHelpFile();
  HelpWindow* first = ShowHelpWindow(owner.get(), windows, folder.path());
  ASSERT_NE(first, nullptr);
  QFile file(folder.filePath("SudHelp.rtf"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // With different text on disk, a reload would show in the viewer, so the old heading below
  // proves the file was not read again.
  file.write("{\\rtf1 changed}");
  file.close();
  EXPECT_EQ(ShowHelpWindow(owner.get(), windows, folder.path()), first);
  EXPECT_EQ(owner->findChildren<HelpWindow*>().size(), 1);
  EXPECT_TRUE(first->Viewer()->toPlainText().startsWith("Vadivu help"));
}

TEST_F(HelpWindowTest, CloseClosesOnlyTheHelpWindow) {
  InstallHelpFile();
  owner->show();
  HelpWindow* help = ShowHelpWindow(owner.get(), windows, folder.path());
  ASSERT_NE(help, nullptr);
  help->CloseButton()->click();
  // Deletion of the closed window is deferred and no event loop runs here, so it is delivered by
  // hand before looking for the child.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(owner->findChild<HelpWindow*>(), nullptr);
  EXPECT_TRUE(owner->isVisible());
}

}  // namespace
}  // namespace vadivu
