// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real desktop program, started as a person starts it but with a home folder of the test's
// own (config, data and runtime folders inside it), on the offscreen platform.
#include <signal.h>

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "creation/temp_folder.h"

namespace vadivu::test {

// Whether the process has a handler for the signal (Linux: SigCgt in /proc/PID/status).
inline bool CatchesSignal(qint64 pid, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) != 0) continue;
    const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
    return ((mask >> (signal - 1)) & 1u) != 0;
  }
  return false;
}

struct RealProgram {
  RealProgram(const TempFolder& home, const QStringList& arguments,
              const QString& workingFolder = {}) {
    namespace fs = std::filesystem;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", QString::fromStdString(home.Path().string()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(home.File(".config")));
    env.insert("XDG_DATA_HOME", QString::fromStdString(home.File(".local/share")));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home.File("run")));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    fs::create_directories(home.File("run"));
    fs::permissions(home.File("run"), fs::perms::owner_all);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    process.start(VADIVU_PROGRAM_PATH, arguments);
  }
  RealProgram(const RealProgram&) = delete;
  RealProgram& operator=(const RealProgram&) = delete;
  ~RealProgram() {
    if (process.state() == QProcess::Running) {
      process.kill();
      process.waitForFinished(10000);
    }
  }
  // Started, past reading its files and ready for signals (so it did not block on any of them).
  bool Ready() {
    if (!process.waitForStarted(30000)) return false;
    for (int i = 0; i < 600; ++i) {
      if (CatchesSignal(process.processId(), SIGTERM)) return true;
      if (process.state() != QProcess::Running) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  // Sends the signal and waits for the end; true when the program ended by itself with 0.
  bool EndWith(int signal) {
    ::kill(static_cast<pid_t>(process.processId()), signal);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
  }

  QProcess process;
};

}  // namespace vadivu::test
