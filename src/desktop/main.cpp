// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program: one program object, the Qt window system, the main window.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "desktop/main_window.h"
#include "desktop/program_icon.h"
#include "desktop/qt_window_system.h"
#include "desktop/resume_file.h"
#include "desktop/splash_window.h"
#include "forms/command_line.h"
#include "forms/program.h"
#include "forms/program_info.h"
#include "forms/puzzle_file.h"

namespace {

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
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

  vadivu::QtWindowSystem windows;
  vadivu::Program program(windows);
  // The splash comes first; the main window's start-up runs while it is on the screen, and the
  // splash shows the main window when it goes.
  std::unique_ptr<vadivu::MainWindow> mainWindow;
  auto* splash = new vadivu::SplashWindow([&] { vadivu::ShowMainWindow(mainWindow.get()); });
  splash->Start();
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // paint it, keys wait
  mainWindow.reset(vadivu::CreateMainWindow(program, windows));
  // The game and the options of the last run come back; they are kept again at exit.
  mainWindow->ResumeFrom(vadivu::DefaultResumeFile());
  // A puzzle file named on the command line (as the launcher passes it) loads as Load does:
  // its values are the puzzle's givens, and Undo goes back to it, then to the resumed game.
  vadivu::OpenPuzzleFile(mainWindow->Form(), commandLine.file);
  return QApplication::exec();
}
