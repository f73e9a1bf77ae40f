// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/single_instance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <utility>

namespace vadivu {
namespace {

// How long a second program tries to reach the first: it may be starting up, or busy with a
// long job that lets events through only now and then.
constexpr int kReachMs = 10000;
// The request is one line, "open " and the file (empty for none), and the answer "ok".
constexpr char kOpen[] = "open ";
constexpr char kAnswer[] = "ok\n";
// How often handed-over files look whether the program is free to open them.
constexpr int kBusyRetryMs = 250;

}  // namespace

SingleInstance::SingleInstance(const QString& folder)
    : socketPath_(folder + "/vadivu.socket"), lock_(folder + "/vadivu.lock") {
  QDir().mkpath(folder);
  // No age makes a lock stale; only a holder that no longer runs does.
  lock_.setStaleLockTime(0);
  first_ = lock_.tryLock(0);
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/vadivu";
}

QString SingleInstance::Listen(std::function<void(const QString& file)> open) {
  open_ = std::move(open);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket file left by a program that crashed; the lock says that no program holds it.
  QLocalServer::removeServer(socketPath_);
  if (!server_->listen(socketPath_)) return server_->errorString();
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::Accept);
  return {};
}

void SingleInstance::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Take(socket); });
  }
}

// The request is read, answered and the connection closed here, within the socket's signal;
// the file is opened later from the event loop. A message box opened from inside the signal
// would run its own event loop, in which the second program's disconnect deletes the socket
// that control then returns into.
void SingleInstance::Take(QLocalSocket* socket) {
  if (!socket->canReadLine()) return;
  const QString line = QString::fromUtf8(socket->readLine()).chopped(1);
  socket->disconnect(this);  // one request a connection
  if (line.startsWith(kOpen)) {
    socket->write(kAnswer);
    socket->flush();
    waiting_.push_back(line.mid(static_cast<qsizetype>(sizeof kOpen - 1)));
    QMetaObject::invokeMethod(this, &SingleInstance::OpenWaiting, Qt::QueuedConnection);
  }
  socket->disconnectFromServer();
}

// Opens the handed-over files one after the other. A file that arrives while one is being
// opened (its message box waiting for the person) is opened after it, not inside it; and while
// the program is busy with a modal window of its own (the progress window of a long job, a
// dialog) the files wait until it has closed, so no job has its grid changed under it.
void SingleInstance::OpenWaiting() {
  if (opening_ || waiting_.empty()) return;
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(kBusyRetryMs, this, &SingleInstance::OpenWaiting);
    return;
  }
  opening_ = true;
  while (!waiting_.empty()) {
    const QString file = waiting_.front();
    waiting_.pop_front();
    if (open_) open_(file);
  }
  opening_ = false;
}

QString SingleInstance::HandOver(const QString& file) const {
  const QString absolute = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
  if (absolute.contains('\n')) return "a file name with a line break cannot be handed over";
  QElapsedTimer clock;
  clock.start();
  QString reason;
  while (clock.elapsed() < kReachMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(1000)) {
      socket.write((kOpen + absolute + "\n").toUtf8());
      const int left = static_cast<int>(std::max<qint64>(kReachMs - clock.elapsed(), 1000));
      if (socket.waitForBytesWritten(left) && socket.waitForReadyRead(left) &&
          socket.readAll() == kAnswer) {
        return {};
      }
    }
    reason = socket.errorString();
    QThread::msleep(100);
  }
  return reason;
}

}  // namespace vadivu
