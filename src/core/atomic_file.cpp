// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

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

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot flush a folder; the rename itself has happened
  ::close(fd);
}

}  // namespace

std::string ResolveLinks(const std::string& path, std::string& reason) {
  std::string current = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0) {
      reason = Errno();
      return "";
    }
    link.resize(static_cast<std::size_t>(n));
    current = link.starts_with('/') ? link : Folder(current) + "/" + link;
  }
  reason = std::strerror(ELOOP);
  return "";
}

std::string NotARegularFileReason(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "";
  if (S_ISREG(st.st_mode)) return "";
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(st.st_mode)) return "not a regular file (a named pipe)";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "not a regular file (a device)";
  if (S_ISSOCK(st.st_mode)) return "not a regular file (a socket)";
  return "not a regular file";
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
  const std::string prefix = Folder(target_) + "/" + TemporaryPrefix(target_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = prefix + RandomName();
    // Exclusive creation never opens an existing file or follows a link planted there.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    if (errno != EEXIST) break;
  }
  const std::string why = Errno();
  temporary_.clear();
  Fail(why);
}

AtomicWrite::~AtomicWrite() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

void AtomicWrite::Fail(const std::string& reason) {
  if (reason_.empty()) reason_ = reason.empty() ? "unknown error" : reason;
}

bool AtomicWrite::Write(std::string_view bytes) {
  if (!Ok()) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(Errno());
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
  struct stat named {};
  if (::fstat(fd_, &mine) != 0 || ::lstat(temporary_.c_str(), &named) != 0 ||
      mine.st_dev != named.st_dev || mine.st_ino != named.st_ino || !S_ISREG(named.st_mode)) {
    Fail("the temporary file was replaced");
    return false;
  }
  if (::fsync(fd_) != 0) {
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
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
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
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == me) {
      ::unlink(path.c_str());
    }
  }
  ::closedir(dir);
}

}  // namespace vadivu
