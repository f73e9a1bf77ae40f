// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keep_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vadivu {
namespace {

constexpr int kMaxNames = 1000;

// Renames without replacing: 0 on success, otherwise the errno (EEXIST when the name is taken).
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that kind of rename: a second link under the new name (which fails
  // on a taken name) and the old name removed.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno != EPERM) return errno;
  // No hard links either (or a folder): a plain rename once the name is seen to be free.
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::string KeepAside(const std::string& path, const std::string& suffix, std::string& reason) {
  for (int number = 1; number <= kMaxNames; ++number) {
    const std::string name = path + suffix + (number == 1 ? "" : "." + std::to_string(number));
    const int error = RenameNoReplace(path, name);
    if (error == 0) return name;
    if (error != EEXIST) {
      reason = std::strerror(error);
      return "";
    }
  }
  reason = "every name for the kept copy is taken";
  return "";
}

}  // namespace vadivu
