// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept between runs is never lost: damaged resume files are kept aside and told about
// without a box in the way, the game is written soon after each change, and the real program
// keeps it when it is ended by a signal, whatever it was started with.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QMessageBox>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "creation/temp_folder.h"
#include "desktop/cell_edit.h"
#include "desktop/game_keeper.h"
#include "desktop/main_window.h"
#include "desktop/main_window_parts.h"
#include "desktop/qt_test_support.h"
#include "desktop/qt_window_system.h"
#include "desktop/real_program.h"
#include "forms/game_resume.h"
#include "forms/grid_commands.h"
#include "support/sample_puzzles.h"
#include "support/test_files.h"

namespace vadivu::test {
namespace {

namespace fs = std::filesystem;

// One run of the program in the test process, resuming from path.
struct ProgramRun {
  explicit ProgramRun(const std::string& path) {
    TestApp();
    window.reset(CreateMainWindow(program, windows));
    window->ResumeFrom(QString::fromStdString(path));
    ShowMainWindow(window.get());
  }
  QtWindowSystem windows;
  Program program{windows};
  std::unique_ptr<MainWindow> window;
};

// The resume text of a game in play: a puzzle with a typed value and a note.
std::string GoodText() {
  TestApp();
  QtWindowSystem windows;
  Program program(windows);
  GridForm form(program);
  form.StartUp();
  Paste(form, kEasyPuzzle);
  form.TypeInCell(2, "7");
  return ResumeText(form);
}

std::string WithValue(const std::string& text, const std::string& key, const std::string& value) {
  const std::size_t start = text.find("\n" + key + "=") + 1;
  const std::size_t end = text.find('\n', start);
  return text.substr(0, start) + key + "=" + value + text.substr(end);
}

// Each damaged file is moved aside unchanged, told about once in a window that does not block,
// and never overwritten: the game of the run that follows goes into a new file.
TEST(GameKeeping, DamagedResumeFilesAreKeptAsideAndToldAbout) {
  const std::string good = GoodText();
  std::string conflict = kEasyPuzzle;
  conflict[1] = '3';  // a second 3 in row A
  struct Case {
    const char* name;
    std::string bytes;  // "" for a named pipe
    std::string damage;
  };
  const std::vector<Case> cases = {
      {"one conflicting cell", WithValue(good, "Cells", conflict),
       "the game in it does not read well"},
      {"a bad note digit", WithValue(good, "Notes", "000g" + std::string(320, '0')),
       "the game in it does not read well"},
      {"a level label over 100 characters", WithValue(good, "Level", std::string(120, 'x')),
       "the game in it does not read well"},
      {"a truncated file", good.substr(0, good.size() / 2), "it ends in the middle of a line"},
      {"a file over 8 MB", good + std::string(8 * 1024 * 1024, '\n'), "it is larger than 8 MB"},
      {"another first line", "Sudoku game 1\n" + good.substr(good.find('\n') + 1),
       "it is not a game kept by Vadivu"},
      {"a named pipe", "", "not a regular file (a named pipe)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.File("game.txt");
    const std::string kept = path + ".damaged";
    if (c.bytes.empty()) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else {
      WriteFile(path, c.bytes);
    }
    WriteFile(kept, "an older kept file");
    BoxAnswerer boxes({});
    {
      ProgramRun run(path);
      QTRY_VERIFY(Notice(*run.window) != nullptr);
      QMessageBox* notice = Notice(*run.window);
      EXPECT_FALSE(notice->isModal());
      EXPECT_EQ(notice->text().toStdString(), "The saved game could not be read; it was kept as " +
                                                  kept + ".2 (" + c.damage + ").");
      run.window->Form().TypeInCell(81, "5");
      run.window->close();
    }
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(ReadFile(kept), "an older kept file");
    if (c.bytes.empty()) {
      EXPECT_TRUE(fs::is_fifo(kept + ".2"));
    } else {
      EXPECT_EQ(ReadFile(kept + ".2"), c.bytes);
    }
    // The next start finds this run's game, whole.
    const std::string now = ReadFile(path);
    EXPECT_EQ(now.substr(0, now.find('\n')), "Vadivu game 1");
    ProgramRun next(path);
    EXPECT_EQ(Cell(*next.window, 81)->text(), "5");
    QTest::qWait(50);
    EXPECT_EQ(Notice(*next.window), nullptr);
    next.window->close();
  }
}

// A change is written a moment later, without waiting for the end of the program; a burst of
// changes is one write.
TEST(GameKeeping, TheGameIsWrittenSoonAfterAChange) {
  TempFolder folder;
  const std::string path = folder.File("config/vadivu/game.txt");
  ProgramRun run(path);
  QTest::qWait(GameKeeper::kSaveDelayMs + 500);
  run.window->Form().TypeInCell(1, "5");
  run.window->Form().TypeInCell(2, "3");
  EXPECT_EQ(ReadFile(path).find("Cells=53"), std::string::npos);  // not at once
  QTRY_VERIFY_WITH_TIMEOUT(ReadFile(path).find("Cells=53") != std::string::npos,
                           GameKeeper::kSaveDelayMs * 4);
  run.window->close();
}

// Options are kept as soon as the options window closes.
TEST(GameKeeping, OptionsAreWrittenWhenTheOptionsWindowCloses) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  ProgramRun run(path);
  run.window->ShowOptions();
  auto* options = run.window->findChild<QWidget*>("FrmOptions");
  ASSERT_NE(options, nullptr);
  run.program.settings.useGuessing = true;
  options->close();
  QTRY_VERIFY_WITH_TIMEOUT(ReadFile(path).find("UseGuessing=1") != std::string::npos,
                           GameKeeper::kSaveDelayMs * 4);
  run.window->close();
}

// Ended by SIGTERM or SIGHUP, the program keeps its game and exits normally. A file named at
// start that cannot be loaded (its message box still open) leaves the resumed game, and a named
// pipe in the resume file's place is kept aside without a wait.
TEST(GameKeeping, TheRealProgramKeepsItsGameWhenASignalEndsIt) {
  const std::string good = GoodText();
  struct Case {
    const char* name;
    int signal;
    bool pipeAsResumeFile;
    std::string startFile;  // "" for none; "puzzle" for a good puzzle file
    std::string cells;      // the first cells of the game kept at the end
  };
  const std::string played = std::string(kEasyPuzzle).replace(1, 1, "7");
  const std::vector<Case> cases = {
      {"SIGTERM with a puzzle file", SIGTERM, false, "puzzle", kEasyPuzzle},
      {"SIGHUP with a puzzle file", SIGHUP, false, "puzzle", kEasyPuzzle},
      {"a missing start file keeps the game", SIGTERM, false, "/nonexistent.sud", played},
      {"a folder as start file keeps the game", SIGTERM, false, "folder", played},
      {"a pipe as start file keeps the game", SIGTERM, false, "pipe", played},
      {"a pipe as resume file", SIGTERM, true, "", std::string(81, '0')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder home;
    const std::string resume = home.File(".config/vadivu/game.txt");
    fs::create_directories(home.File(".config/vadivu"));
    if (c.pipeAsResumeFile) {
      ASSERT_EQ(::mkfifo(resume.c_str(), 0600), 0);
    } else {
      WriteFile(resume, good);
    }
    std::string start = c.startFile;
    if (start == "puzzle") {
      start = home.File("start.sud");
      WriteFile(start, std::string(kEasyPuzzle) + "\r\n");
    } else if (start == "folder") {
      start = home.File("folder.sud");
      fs::create_directories(start);
    } else if (start == "pipe") {
      start = home.File("pipe.sud");
      ASSERT_EQ(::mkfifo(start.c_str(), 0600), 0);
    }
    RealProgram program(home,
                        start.empty() ? QStringList() : QStringList{QString::fromStdString(start)});
    ASSERT_TRUE(program.Ready());
    EXPECT_TRUE(program.EndWith(c.signal));
    const std::string kept = ReadFile(resume);
    const std::size_t cells = kept.find("\nCells=");
    ASSERT_NE(cells, std::string::npos) << kept;
    EXPECT_EQ(kept.substr(cells + 7, 81), c.cells);
    EXPECT_EQ(fs::is_fifo(resume + ".damaged"), c.pipeAsResumeFile);
  }
}

}  // namespace
}  // namespace vadivu::test
