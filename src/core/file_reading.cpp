// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace vadivu {

std::string NotARegularFileReason(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "not a regular file (a named pipe)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file (a device)";
  if (S_ISSOCK(mode)) return "not a regular file (a socket)";
  return "not a regular file";
}

OpenResult OpenRegularFile(const std::string& path, int& fd, std::string& reason) {
  // Set before anything can fail, so a caller holds a descriptor only after Opened.
  fd = -1;
  // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer.
  const int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (opened < 0) {
    reason = std::strerror(errno);
    // ENOTDIR means a name on the way is there but is no folder, so nothing can exist at path.
    return errno == ENOENT || errno == ENOTDIR ? OpenResult::Missing : OpenResult::Failed;
  }
  struct stat st {};
  if (::fstat(opened, &st) != 0) {
    reason = std::strerror(errno);
  } else {
    reason = NotARegularFileReason(st.st_mode);
  }
  // From here an empty reason means that all went well so far; the flags are fetched only then.
  const int flags = reason.empty() ? ::fcntl(opened, F_GETFL) : -1;
  // Clears O_NONBLOCK alone and keeps the other status flags, so later reads block as usual.
  if (reason.empty() && (flags < 0 || ::fcntl(opened, F_SETFL, flags & ~O_NONBLOCK) != 0)) {
    reason = std::strerror(errno);
  }
  if (!reason.empty()) {
    ::close(opened);
    return OpenResult::Failed;
  }
  fd = opened;
  return OpenResult::Opened;
}

OpenResult ReadRegularFile(const std::string& path, std::size_t limit, std::string& content,
                           std::string& reason) {
  content.clear();
  int fd = -1;
  const OpenResult opened = OpenRegularFile(path, fd, reason);
  if (opened != OpenResult::Opened) return opened;
  struct stat st {};
  // The size only saves reallocations: when it is unknown, 0 or out of date, the loop still reads
  // up to the real end or the limit.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    content.reserve(std::min(limit, static_cast<std::size_t>(st.st_size)));
  }
  char buffer[65536];
  while (content.size() < limit) {
    // The request shrinks to the room left, so content never exceeds limit: with 100000, a full
    // first read takes 65536 bytes and the next asks for 34464. A longer file is cut there and
    // still counts as Opened.
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - content.size()));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = std::strerror(errno);
      // Drops what earlier rounds read, so a failure never hands over part of a file.
      content.clear();
      ::close(fd);
      return OpenResult::Failed;
    }
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return OpenResult::Opened;
}

void SkipByteOrderMark(std::string& text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Removes one mark at most; a text shorter than the three bytes stays as it is.
  if (std::string_view(text).starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
}

}  // namespace vadivu
