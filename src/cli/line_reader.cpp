// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vadivu::cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kCancelCheckMs = 100;

}  // namespace

LineReader::LineReader(int fd, std::size_t maxLine)
    : fd_(fd), maxLine_(maxLine), buffer_(kBufferSize) {}

bool LineReader::Fill() {
  if (ended_ || failed_) return false;
  if (beforeWait_) {
    // Only a read that would wait: a file, or a pipe with data waiting, is read at once.
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 0) == 0) beforeWait_();
  }
  for (;;) {
    if (cancel_ != nullptr) {
      pollfd p{fd_, POLLIN, 0};
      const int ready = ::poll(&p, 1, kCancelCheckMs);
      if (cancel_->load()) {
        ended_ = true;
        return false;
      }
      if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
      // Ready, hung up or in error: the read below tells which.
    }
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      ended_ = true;
      return false;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd p{fd_, POLLIN, 0};
      ::poll(&p, 1, kCancelCheckMs);
      continue;
    }
    reason_ = std::strerror(errno);
    failed_ = true;
    return false;
  }
}

LineReader::Status LineReader::Next(std::string& line) {
  line.clear();
  bool tooLong = false;
  bool any = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) {
      if (failed_) return Status::Error;
      if (!any) return Status::End;
      return tooLong ? Status::TooLong : Status::Line;  // a last line without LF
    }
    any = true;
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const void* newline = std::memchr(start, '\n', available);
    const std::size_t take =
        newline != nullptr ? static_cast<std::size_t>(static_cast<const char*>(newline) - start)
                           : available;
    if (!tooLong && line.size() + take > maxLine_) {
      tooLong = true;
      line.clear();
      line.shrink_to_fit();
    }
    if (!tooLong) line.append(start, take);
    begin_ += take;
    if (newline != nullptr) {
      ++begin_;
      return tooLong ? Status::TooLong : Status::Line;
    }
  }
}

}  // namespace vadivu::cli
