// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace vadivu {
namespace {

constexpr std::chrono::milliseconds kPollInterval{50};
// Another writer holds the lock for a few milliseconds per save; only a wait longer than that
// is worth telling the person (a fill beside another would otherwise say so at every save).
constexpr std::chrono::milliseconds kUntold{300};

}  // namespace

std::string LockHeldReason(std::chrono::seconds limit) {
  if (limit.count() <= 0) return "another Vadivu is changing it";
  return "another Vadivu is still changing it after " + std::to_string(limit.count()) +
         (limit.count() == 1 ? " second" : " seconds");
}

FileLock::FileLock(const std::string& path, const LockWait& wait) {
  const std::string lockPath = path + ".lock";
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason_ = std::strerror(errno);
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + wait.limit;
  bool told = false;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      reason_ = std::strerror(errno);
      break;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      reason_ = LockHeldReason(wait.limit);
      break;
    }
    if (!told && now - start >= kUntold) {
      told = true;
      if (wait.started) wait.started();
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  if (told && wait.ended) wait.ended();
  if (reason_.empty()) {
    fd_ = fd;
  } else {
    ::close(fd);
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace vadivu
