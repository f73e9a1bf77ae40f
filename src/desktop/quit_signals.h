// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGHUP and SIGINT (kill, a closed terminal, Ctrl+C) end the program the orderly way:
// the signal handler only writes one byte into a pipe, and the event loop, woken by it, runs
// the given function (which keeps the game and quits). Nothing of Qt runs inside the handler.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace vadivu {

class QuitSignals : public QObject {
  Q_OBJECT
 public:
  // Installs the handlers; only one object at a time.
  explicit QuitSignals(std::function<void()> onSignal);
  ~QuitSignals() override;  // puts the default handlers back
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void Arrived();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vadivu
