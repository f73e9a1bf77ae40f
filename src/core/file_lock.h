// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exclusive advisory lock (flock) on a lock file beside a file, held for as long as the
// object lives. Every process that changes the file takes the same lock for its whole
// read-change-write, so two writers never work from the same old content.
#include <string>

namespace vadivu {

class FileLock {
 public:
  // Locks "<path>.lock", creating it when missing (never through a link), and waits while
  // another process holds it. Locked() tells whether that worked; Reason() says why not.
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Locked() const { return fd_ >= 0; }
  const std::string& Reason() const { return reason_; }

 private:
  int fd_ = -1;
  std::string reason_;
};

}  // namespace vadivu
