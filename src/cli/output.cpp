// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vadivu::cli {
namespace {

// The reason of the first failed write. Standard output is one per process, and so is the
// C library's error flag on it, which this only completes with the system's reason.
std::string& FirstReason() {
  static std::string reason;
  return reason;
}

bool Check(int savedErrno) {
  if (!std::ferror(stdout)) return true;
  if (FirstReason().empty()) {
    FirstReason() = savedErrno != 0 ? std::strerror(savedErrno) : "write error";
  }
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
