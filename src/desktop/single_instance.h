// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One program at a time for each user: the first program holds a lock file and listens on a
// local socket, both in the user's runtime folder ($XDG_RUNTIME_DIR). A second program hands
// its puzzle file (or nothing) over to the first, which brings its window forward and opens
// the file there, and ends. A lock left by a program that crashed is taken over.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace vadivu {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // Takes the lock in folder when it is free (or stale).
  explicit SingleInstance(const QString& folder);
  ~SingleInstance() override;

  // Whether this is the one program; otherwise another one runs.
  bool First() const { return first_; }
  // The first program: starts listening; each hand-over calls open with the file named by the
  // second program (absolute, "" for none). Returns "" or why it cannot listen. open is called
  // from the event loop once the hand-over's connection is finished, never from inside the
  // socket's own signal, so it may open message boxes; files handed over while one is being
  // opened, or while a modal window of the program is open (a long job's progress window, a
  // dialog), wait their turn.
  QString Listen(std::function<void(const QString& file)> open);
  // A second program: hands the file over and waits until the first has taken it. Returns ""
  // on success, otherwise why not.
  QString HandOver(const QString& file) const;

  // The runtime folder of this user, where the lock and the socket live.
  static QString DefaultFolder();

 private:
  void Accept();
  void Take(QLocalSocket* socket);
  void OpenWaiting();

  QString socketPath_;
  QLockFile lock_;
  bool first_ = false;
  QLocalServer* server_ = nullptr;
  std::function<void(const QString&)> open_;
  std::deque<QString> waiting_;
  bool opening_ = false;
};

}  // namespace vadivu
