// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exclusive advisory lock (flock) on a lock file beside a file, held for as long as the
// object lives. Every process that changes the file takes the same lock for its whole
// read-change-write, so two writers never work from the same old content.
#include <chrono>
#include <functional>
#include <string>

namespace vadivu {

// How long a writer waits for a lock another process holds, and how the person hears of it.
struct LockWait {
  std::chrono::seconds limit{60};
  // Called as soon as the wait has lasted a moment (a few tenths of a second: longer than
  // another writer's save), and once more when that wait is over (the lock taken or given up).
  std::function<void()> started;
  std::function<void()> ended;
};

class FileLock {
 public:
  // Locks "<path>.lock", creating it when missing (never through a link). While another
  // process holds it, waits up to wait.limit. Locked() tells whether that worked; Reason()
  // says why not.
  explicit FileLock(const std::string& path, const LockWait& wait = {});
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Locked() const { return fd_ >= 0; }
  const std::string& Reason() const { return reason_; }

 private:
  int fd_ = -1;
  std::string reason_;
};

// The reason a lock held too long gives: "another Vadivu is still changing it after 60
// seconds" ("... is changing it" when the limit is 0).
std::string LockHeldReason(std::chrono::seconds limit);

}  // namespace vadivu
