// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "core/atomic_file.h"

namespace vadivu {

ReadResult ReadFileStart(const std::string& path, std::size_t maxBytes, std::string& text,
                         std::string& reason) {
  text.clear();
  // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // errno is copied before strerror runs, since a library call may change it and the result
    // below still depends on it.
    const int error = errno;
    reason = std::strerror(error);
    return error == ENOENT || error == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
  }
  struct stat st {};
  // The check is made on the open descriptor, not the path, so the file examined is the one read
  // even if the name is replaced meanwhile.
  const bool statFailed = ::fstat(fd, &st) != 0;
  if (statFailed || !S_ISREG(st.st_mode)) {
    reason = statFailed ? std::strerror(errno) : NotARegularFileReason(path);
    if (reason.empty()) reason = "not a regular file";  // replaced since it was opened
    ::close(fd);
    return ReadResult::Failed;
  }
  // The extra byte shows that a file is too long: with maxBytes 100, a text of 101 bytes means
  // more than 100. The largest size_t is kept as it is, because adding 1 would wrap to 0 and
  // nothing would be read.
  const std::size_t limit =
      maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1;
  // The size only reserves memory; the loop reads until end of file or the limit, so a file that
  // grows or shrinks meanwhile does no harm.
  text.reserve(std::min(static_cast<std::size_t>(st.st_size), limit));
  char buffer[65536];
  while (text.size() < limit) {
    const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = std::strerror(errno);
      // A failed read leaves no partial text behind.
      text.clear();
      ::close(fd);
      return ReadResult::Failed;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ReadResult::Ok;
}

ReadResult ReadWholeFile(const std::string& path, std::string& text, std::string& reason) {
  return ReadFileStart(path, std::numeric_limits<std::size_t>::max(), text, reason);
}

}  // namespace vadivu
