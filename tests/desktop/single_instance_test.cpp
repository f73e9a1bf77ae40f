// SPDX-License-Identifier: GPL-3.0-or-later
// One program at a time: a second start hands its puzzle file to the running program and ends,
// and a lock left by a program that crashed does not keep the next one from starting.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QSysInfo>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "creation/temp_folder.h"
#include "desktop/main_window.h"
#include "desktop/qt_test_app.h"
#include "desktop/qt_window_system.h"
#include "desktop/real_program.h"
#include "desktop/single_instance.h"
#include "forms/grid_commands.h"
#include "forms/program.h"
#include "forms/puzzle_file.h"
#include "support/sample_puzzles.h"
#include "support/test_files.h"

namespace vadivu::test {
namespace {

namespace fs = std::filesystem;

// The cells of the game kept in the home folder's resume file.
std::string KeptCells(const TempFolder& home) {
  const std::string text = ReadFile(home.File(".config/vadivu/game.txt"));
  const std::size_t cells = text.find("\nCells=");
  return cells == std::string::npos ? "" : text.substr(cells + 7, 81);
}

// A process id that runs no more.
qint64 EndedProcessId() {
  QProcess ended;
  ended.start("true", {});
  ended.waitForFinished(10000);
  return ended.processId() != 0 ? ended.processId() : 999999;
}

TEST(SingleInstance, ASecondStartHandsItsFileToTheFirstAndEnds) {
  struct Case {
    const char* name;
    bool staleLock;  // a crashed program left its lock and socket file behind
  };
  for (const Case& c : {Case{"no lock before", false}, Case{"a stale lock", true}}) {
    SCOPED_TRACE(c.name);
    TempFolder home;
    if (c.staleLock) {
      fs::create_directories(home.File("run/vadivu"));
      WriteFile(home.File("run/vadivu/vadivu.lock"),
                std::to_string(EndedProcessId()) + "\nvadivu\n" +
                    QSysInfo::machineHostName().toStdString() + "\n");
      WriteFile(home.File("run/vadivu/vadivu.socket"), "");
    }
    const std::string file = home.File("given.sud");
    WriteFile(file, std::string(kEasyPuzzle) + "\r\n");
    RealProgram first(home, {});
    ASSERT_TRUE(first.Ready());
    {
      // Relative to its own working folder, as a file manager or a shell passes it.
      RealProgram second(home, {"given.sud"}, QString::fromStdString(home.Path().string()));
      ASSERT_TRUE(second.process.waitForFinished(60000));
      EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(second.process.exitCode(), 0);
    }
    EXPECT_EQ(first.process.state(), QProcess::Running);
    EXPECT_TRUE(first.EndWith(SIGTERM));
    EXPECT_EQ(KeptCells(home), kEasyPuzzle);
  }
}

// The real program handed a file it cannot load: its message waits for the person, and a
// TERM then ends the program normally with the player's game kept, not the grid the failed load
// would have emptied.
TEST(SingleInstance, AFailingHandOverEndedByASignalKeepsTheGame) {
  TempFolder home;
  const std::string file = home.File("given.sud");
  WriteFile(file, std::string(kEasyPuzzle) + "\r\n");
  RealProgram first(home, {QString::fromStdString(file)});
  ASSERT_TRUE(first.Ready());
  QTest::qWait(500);  // the given file is loaded from the event loop
  {
    RealProgram second(home, {QString::fromStdString(home.File("missing.sud"))});
    ASSERT_TRUE(second.process.waitForFinished(60000));
    EXPECT_EQ(second.process.exitCode(), 0);
  }
  QTest::qWait(500);  // the message opens
  EXPECT_TRUE(first.EndWith(SIGTERM));
  EXPECT_EQ(KeptCells(home), kEasyPuzzle);
}

// Answers the message box the way a person does, with a key, but only once the second program
// has been answered and gone, so its disconnect reaches the first program while the box is
// still open; records the box's text.
class LateBoxAnswerer {
 public:
  LateBoxAnswerer(const std::atomic<bool>& handedOver, Qt::Key key)
      : handedOver_(handedOver), key_(key) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
  }
  std::vector<std::string> seen;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || !handedOver_) {
      ticks_ = 0;
      return;
    }
    if (++ticks_ < 5) return;  // the disconnect's events arrive meanwhile
    ticks_ = 0;
    seen.push_back(box->text().toStdString());
    QKeyEvent press(QEvent::KeyPress, key_, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
  }
  const std::atomic<bool>& handedOver_;
  Qt::Key key_;
  int ticks_ = 0;
  QTimer timer_;
};

// A file that cannot be loaded, handed over by a second start: the message comes up in the
// running program's event loop and is answered; the program goes on with the player's game as it
// was, however often it happens, answered with Return or Escape.
TEST(SingleInstance, AFailingHandOverIsAnsweredAndTheGameGoesOn) {
  TestApp();
  TempFolder home;
  const QString folder = QString::fromStdString(home.File("run"));
  SingleInstance first(folder);
  ASSERT_TRUE(first.First());
  QtWindowSystem windows;
  Program program(windows);
  std::unique_ptr<MainWindow> window(CreateMainWindow(program, windows));
  ShowMainWindow(window.get());
  // As the program itself opens what it is handed.
  ASSERT_EQ(first.Listen([&](const QString& file) {
    window->BringForward();
    OpenPuzzleFile(window->Form(), file.toStdString());
  }),
            "");
  Paste(window->Form(), kEasyPuzzle);
  window->Form().TypeInCell(2, "7");
  const std::string game = window->Form().board().ReadGridText();

  const std::string missing = home.File("missing.sud");
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    std::atomic<bool> handedOver = false;
    QString reason = "not handed over";
    LateBoxAnswerer answerer(handedOver, round % 2 == 0 ? Qt::Key_Return : Qt::Key_Escape);
    std::thread second([&] {
      reason = SingleInstance(folder).HandOver(QString::fromStdString(missing));
      handedOver = true;
    });
    const bool answered =
        QTest::qWaitFor([&] { return handedOver && !answerer.seen.empty(); }, 20000);
    second.join();
    QTest::qWait(20);  // whatever the hand-over left in the queue runs
    ASSERT_TRUE(answered);
    EXPECT_EQ(reason, "");
    EXPECT_EQ(answerer.seen, std::vector<std::string>{"Cannot read the puzzle file " + missing +
                                                      ": No such file or directory"});
    EXPECT_EQ(window->Form().board().ReadGridText(), game);
  }
  window->Form().Undo();  // the typed 7 is still the last step
  EXPECT_EQ(window->Form().board().CellText(2), "");
}

}  // namespace
}  // namespace vadivu::test
