// SPDX-License-Identifier: GPL-3.0-or-later
// One program at a time: a second start hands its puzzle file to the running program and ends,
// and a lock left by a program that crashed does not keep the next one from starting.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QSysInfo>
#include <filesystem>
#include <string>

#include "creation/temp_folder.h"
#include "desktop/real_program.h"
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

}  // namespace
}  // namespace vadivu::test
