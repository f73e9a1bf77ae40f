// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "core/escape.h"
#include "core/file_reading.h"

namespace vadivu {
namespace {

// Temporaries are named "." + the target's name + kMarker + kRandomLength random characters,
// so they are hidden, sort beside the target and are never mistaken for a file of the user.
constexpr char kMarker[] = ".vadivu-";
constexpr std::size_t kRandomLength = 8;
constexpr int kMaxLinks = 40;  // as the kernel allows when it follows links itself

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TemporaryPrefix(const std::string& target) {
  return "." + BaseName(target) + kMarker;
}

std::string RandomName() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::string name;
  for (std::size_t i = 0; i < kRandomLength; ++i)
    name += kLetters[device() % (sizeof kLetters - 1)];
  return name;
}

std::string Errno() {
  return std::strerror(errno);
}

// Whether path still names the file open as fd (no link, no other file in its place).
bool NamesOpenFile(const std::string& path, int fd) {
  struct stat open {};
  struct stat named {};
  return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino && S_ISREG(named.st_mode);
}

// A temporary that no writer holds: its lock can be taken at once.
bool Abandoned(int fd) {
  return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// The kernel's rule for links in shared folders, which it cannot apply here because the links
// are read, not opened: a link in a folder that is sticky and writable by others is followed
// only when it belongs to the user following it.
bool MayFollow(const std::string& link, const struct stat& linkStat) {
  if (linkStat.st_uid == ::geteuid()) return true;
  struct stat folder {};
  if (::stat(Folder(link).c_str(), &folder) != 0) return false;
  return (folder.st_mode & S_ISVTX) == 0 || (folder.st_mode & S_IWOTH) == 0;
}

// Whether the missing file at path would be made in the folder of the link that names it. A
// folder that does not exist is left to the write, which then fails.
bool InSameFolder(const std::string& path, const std::string& link) {
  char* made = ::realpath(Folder(path).c_str(), nullptr);
  if (made == nullptr) return true;
  char* linkFolder = ::realpath(Folder(link).c_str(), nullptr);
  const bool same = linkFolder != nullptr && std::strcmp(made, linkFolder) == 0;
  std::free(made);
  std::free(linkFolder);
  return same;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot flush a folder; the rename itself has happened
  ::close(fd);
}

}  // namespace

std::string ResolveLinks(const std::string& path, std::string& reason) {
  std::string current = path;
  std::string lastLink;  // the link that named current, when one did
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    const bool missing = ::lstat(current.c_str(), &st) != 0 && errno == ENOENT;
    if (missing && !lastLink.empty() && !InSameFolder(current, lastLink)) {
      reason = kLinkOutOfFolder;
      return "";
    }
    if (missing || !S_ISLNK(st.st_mode)) return current;
    if (!MayFollow(current, st)) {
      reason = kForeignLink;
      return "";
    }
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0) {
      reason = Errno();
      return "";
    }
    link.resize(static_cast<std::size_t>(n));
    lastLink = current;
    current = link.starts_with('/') ? link : Folder(current) + "/" + link;
  }
  reason = std::strerror(ELOOP);
  return "";
}

std::string RefusedLinkText(const std::string& path, const std::string& reason) {
  if (reason != kForeignLink && reason != kLinkOutOfFolder) return "";
  return EscapeControlBytes(path) + " " + reason + "; nothing was written.";
}

std::string NotARegularFileReason(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "";
  return NotARegularFileReason(st.st_mode);
}

AtomicWriteCalls& AtomicWriteSystemCalls() {
  static AtomicWriteCalls calls{.write = ::write, .fsync = ::fsync, .close = ::close};
  return calls;
}

AtomicWrite::AtomicWrite(const std::string& path) {
  std::string reason;
  target_ = ResolveLinks(path, reason);
  if (target_.empty()) {
    Fail(reason);
    return;
  }
  reason = NotARegularFileReason(target_);
  if (!reason.empty()) {
    Fail(reason);
    return;
  }
  RemoveStaleTemporaries(target_);
  const std::string prefix = Folder(target_) + "/" + TemporaryPrefix(target_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = prefix + RandomName();
    // Exclusive creation never opens an existing file or follows a link planted there.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      if (errno != EEXIST) break;
      continue;
    }
    // Held until the rename: a temporary nobody holds is one a dead writer left, and another
    // writer removes it at once. Between the creation and the lock this one looks like that
    // too: when another writer took it meanwhile (the lock is taken, or the name is gone),
    // it is left to that writer and a new one is made.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && NamesOpenFile(temporary_, fd_)) return;
    ::close(fd_);
    fd_ = -1;
  }
  const std::string why = Errno();
  temporary_.clear();
  Fail(why);
}

AtomicWrite::~AtomicWrite() {
  if (fd_ >= 0) ::close(fd_);
  if (lockFd_ >= 0) ::close(lockFd_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void AtomicWrite::Fail(const std::string& reason) {
  if (reason_.empty()) reason_ = reason.empty() ? "unknown error" : reason;
}

bool AtomicWrite::Write(std::string_view bytes) {
  if (!Ok()) return false;
  while (!bytes.empty()) {
    const ssize_t n = AtomicWriteSystemCalls().write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing and names no error is taken for a full disk.
      Fail(n == 0 ? std::strerror(ENOSPC) : Errno());
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool AtomicWrite::Commit() {
  if (!Ok()) return false;
  // The temporary must still be the file created above (someone writing it by name must not
  // have put another file or a link in its place).
  struct stat mine {};
  if (!NamesOpenFile(temporary_, fd_) || ::fstat(fd_, &mine) != 0) {
    Fail("the temporary file was replaced");
    return false;
  }
  if (AtomicWriteSystemCalls().fsync(fd_) != 0) {
    Fail(Errno());
    return false;
  }
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) {
      Fail(NotARegularFileReason(target_));
      return false;
    }
    if (::fchmod(fd_, old.st_mode & 07777) != 0) {
      Fail(Errno());
      return false;
    }
    // Only a privileged writer can give the file back to its owner; others own what they write.
    if (old.st_uid != mine.st_uid || old.st_gid != mine.st_gid) {
      [[maybe_unused]] const int ignored = ::fchown(fd_, old.st_uid, old.st_gid);
    }
  }
  // The lock lives on the open file, so a second descriptor of it keeps the lock while the
  // first is closed (and its close checked) before the rename.
  lockFd_ = ::dup(fd_);
  const int fd = fd_;
  fd_ = -1;
  if (AtomicWriteSystemCalls().close(fd) != 0) {
    Fail(Errno());
    return false;
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    Fail(Errno());
    return false;
  }
  committed_ = true;
  SyncFolder(Folder(target_));
  return true;
}

std::string WriteFileAtomically(const std::string& path, std::string_view bytes) {
  AtomicWrite write(path);
  if (write.Write(bytes) && write.Commit()) return "";
  return write.Reason();
}

void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = Folder(target);
  const std::string prefix = TemporaryPrefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const uid_t me = ::geteuid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kRandomLength) continue;
    const std::string path = folder + "/" + std::string(name);
    // Never through a link, never a pipe that would block, never another user's file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == me && Abandoned(fd)) {
      ::unlink(path.c_str());  // under its lock: no writer can take it up again meanwhile
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace vadivu
