// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/single_instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <utility>

namespace vadivu {
namespace {

// How long a second program tries to reach the first: it may be starting up, or busy with a
// long job that lets events through only now and then.
constexpr int kReachMs = 10000;
// The request is one line, "open " and the file (empty for none), and the answer "ok".
constexpr char kOpen[] = "open ";
constexpr char kAnswer[] = "ok\n";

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
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      const QString line = QString::fromUtf8(socket->readLine()).chopped(1);
      if (!line.startsWith(kOpen)) {
        socket->disconnectFromServer();
        return;
      }
      socket->write(kAnswer);
      socket->flush();
      // The file is opened after answering: its messages may wait for the person.
      if (open_) open_(line.mid(static_cast<qsizetype>(sizeof kOpen - 1)));
    });
  }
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
