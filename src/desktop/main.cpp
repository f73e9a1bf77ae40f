// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: one program object, the Qt window system, the main window.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "core/program_info.h"
#include "desktop/main_window.h"
#include "desktop/program_command_line.h"
#include "desktop/program_icon.h"
#include "desktop/qt_window_system.h"
#include "desktop/quit_signals.h"
#include "desktop/resume_file.h"
#include "desktop/single_instance.h"
#include "desktop/splash_window.h"
#include "forms/command_line.h"
#include "forms/program.h"
#include "forms/puzzle_file.h"
#include "forms/statistics.h"

namespace {

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The arguments after the program's name.
QStringList Arguments(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i)
    args << QString::fromLocal8Bit(argv[i]);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer without a display.
  const vadivu::ProgramCommandLine early = vadivu::ParseProgramCommandLine(Arguments(argc, argv));
  if (early.action == vadivu::ProgramCommandLine::Action::Help) {
    std::fputs(vadivu::ProgramHelpText().c_str(), stdout);
    return 0;
  }
  if (early.action == vadivu::ProgramCommandLine::Action::Version) {
    std::printf("%s\n", vadivu::VersionText("vadivu").c_str());
    return 0;
  }
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "vadivu needs a display; without one, start it under a virtual X server: "
                 "xvfb-run %s\n",
                 argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vadivu");
  QApplication::setApplicationVersion(QString::fromUtf8(
      vadivu::ProgramVersion().data(), static_cast<qsizetype>(vadivu::ProgramVersion().size())));
  vadivu::UseProgramIcon();
  // What is left once Qt has taken its own options.
  const vadivu::ProgramCommandLine commandLine =
      vadivu::ParseProgramCommandLine(Arguments(argc, argv));
  if (commandLine.action == vadivu::ProgramCommandLine::Action::Error) {
    std::fprintf(stderr, "vadivu: %s\n", commandLine.error.c_str());
    return 2;
  }

  // One program at a time: a second one hands its file to the first and ends.
  vadivu::SingleInstance instance(vadivu::SingleInstance::DefaultFolder());
  if (!instance.First()) {
    const QString reason = instance.HandOver(QString::fromStdString(commandLine.file));
    if (reason.isEmpty()) return 0;
    std::fprintf(stderr, "vadivu: another Vadivu is running but does not answer: %s\n",
                 qPrintable(reason));
    return 1;
  }

  vadivu::QtWindowSystem windows;
  vadivu::Program program(windows);
  // The splash comes first; the main window's start-up runs while it is on the screen, and the
  // splash shows the main window when it goes.
  std::unique_ptr<vadivu::MainWindow> mainWindow;
  auto* splash = new vadivu::SplashWindow([&] { vadivu::ShowMainWindow(mainWindow.get()); });
  splash->Start();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // paint it, keys wait
  mainWindow.reset(vadivu::CreateMainWindow(program, windows));
  // The game and the options of the last run come back; from now on they are kept after every
  // change and whenever the program ends, by a signal too.
  // The player's statistics, beside the puzzle book, before any game can be counted.
  mainWindow->UseStatisticsFile(QString::fromStdString(vadivu::DefaultStatisticsPath().string()));
  mainWindow->ResumeFrom(vadivu::DefaultResumeFile());
  const vadivu::QuitSignals quitSignals([&] { mainWindow->EndFromOutside(); });
  const QString listening = instance.Listen([&](const QString& file) {
    mainWindow->BringForward();
    vadivu::OpenPuzzleFile(mainWindow->Form(), file.toStdString());
  });
  if (!listening.isEmpty()) {
    std::fprintf(stderr, "vadivu: a second start cannot reach this one: %s\n",
                 qPrintable(listening));
  }
  // A puzzle file named on the command line (as the launcher passes it) loads as Load does:
  // its values are the puzzle's givens, and Undo goes back to it, then to the resumed game. A
  // file that cannot be loaded leaves the resumed game in the grid. It is opened once the event
  // loop runs, so that a signal or Exit ends the program even while its message is open.
  QTimer::singleShot(0, mainWindow.get(),
                     [&] { vadivu::OpenPuzzleFile(mainWindow->Form(), commandLine.file); });
  return QApplication::exec();
}
