// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace vadivu::cli {
namespace {

// The reason of the first failed write. Standard output is one per process, and so is the
// C library's error flag on it, which this only completes with the system's reason.
std::string& FirstReason() {
  static std::string reason;
  return reason;
}

// Set when a write that went around the C library's buffer failed.
bool& DirectWriteFailed() {
  static bool failed = false;
  return failed;
}

void NoteFailure(int savedErrno) {
  if (FirstReason().empty()) {
    FirstReason() = savedErrno != 0 ? std::strerror(savedErrno) : "write error";
  }
}

bool Check(int savedErrno) {
  if (DirectWriteFailed()) return false;
  if (!std::ferror(stdout)) return true;
  NoteFailure(savedErrno);
  return false;
}

}  // namespace

bool WriteOutput(std::string_view text) {
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), stdout);
  return Check(errno);
}

bool FlushOutput() {
  errno = 0;
  std::fflush(stdout);
  return Check(errno);
}

bool OutputIsTerminal() {
  static const bool terminal = isatty(STDOUT_FILENO) != 0;
  return terminal;
}

bool WriteOutputTexts(std::span<const std::string> texts) {
  if (!FlushOutput()) return false;
  std::vector<iovec> parts;
  parts.reserve(texts.size());
  for (const std::string& text : texts) {
    // writev only reads the texts.
    if (!text.empty()) parts.push_back({const_cast<char*>(text.data()), text.size()});
  }
  std::size_t first = 0;
  while (first < parts.size()) {
    const std::size_t count = std::min<std::size_t>(parts.size() - first, IOV_MAX);
    const ssize_t written = writev(STDOUT_FILENO, &parts[first], static_cast<int>(count));
    if (written <= 0) {
      if (written < 0 && errno == EINTR) continue;
      NoteFailure(written < 0 ? errno : 0);
      DirectWriteFailed() = true;
      return false;
    }
    // A short write leaves the rest of a text, and the texts after it, for the next call.
    auto done = static_cast<std::size_t>(written);
    while (first < parts.size() && done >= parts[first].iov_len) {
      done -= parts[first].iov_len;
      ++first;
    }
    if (done > 0) {
      parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + done;
      parts[first].iov_len -= done;
    }
  }
  return true;
}

std::string OutputFailure() {
  return "cannot write standard output: " + FirstReason();
}

void Complain(std::string_view message) {
  std::string line = "vadivu-cli: ";
  line.append(message);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace vadivu::cli
