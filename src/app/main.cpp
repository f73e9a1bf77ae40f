// The desktop program: one program object, the Qt window system, the main window.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "ui/program.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_window_system.h"
#include "ui/qt/resume_file.h"
#include "ui/qt/splash_window.h"

namespace {

bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "vadivu needs a display; without one, start it under a virtual X server: "
                 "xvfb-run %s\n",
                 argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vadivu");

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
  return QApplication::exec();
}
