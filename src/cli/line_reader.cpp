// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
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
      return tooLong ? Status::TooLong : Status::Line;  // a last line without a line end
    }
    if (afterCr_) {
      // The LF of a CR LF whose CR ended the last line.
      afterCr_ = false;
      if (buffer_[begin_] == '\n') {
        ++begin_;
        continue;
      }
    }
    any = true;
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const char* stop =
        std::find_if(start, start + available, [](char ch) { return ch == '\n' || ch == '\r'; });
    const auto take = static_cast<std::size_t>(stop - start);
    if (!tooLong && line.size() + take > maxLine_) {
      tooLong = true;
      line.clear();
      line.shrink_to_fit();
    }
    if (!tooLong) line.append(start, take);
    begin_ += take;
    if (take < available) {
      // CR, LF and CR LF each end a line. The LF after a CR may come with the next read; the
      // line is handed out now, so nothing waits on input that may not come.
      afterCr_ = buffer_[begin_] == '\r';
      ++begin_;
      return tooLong ? Status::TooLong : Status::Line;
    }
  }
}

}  // namespace vadivu::cli
