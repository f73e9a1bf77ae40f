// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading lines from a file descriptor as they arrive: standard input of any length in
// bounded memory (one read buffer and one line), with a longest line and read errors that are
// reported, not taken for the end of the input.
#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vadivu::cli {

class LineReader {
 public:
  enum class Status { Line, TooLong, End, Error };

  // Reads fd (not closed here); a line longer than maxLine bytes is skipped whole.
  LineReader(int fd, std::size_t maxLine);

  // Called before a read that would wait for input (none is there yet), so output made so far
  // can be shown first.
  void SetBeforeWait(std::function<void()> beforeWait) { beforeWait_ = std::move(beforeWait); }
  // While waiting for input, the reader looks at this flag a few times a second and ends the
  // input when it is set.
  void SetCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }

  // The next line without its line end: LF, CR LF or CR alone (a last line without one counts
  // too). TooLong: the line was
  // longer than maxLine and has been skipped up to its end; Error: see Reason().
  Status Next(std::string& line);
  // The system's reason for the read error.
  const std::string& Reason() const { return reason_; }

 private:
  bool Fill();  // false at the end of input or on error

  int fd_;
  std::size_t maxLine_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  bool afterCr_ = false;  // the last line ended in CR: an LF right after it belongs to it
  std::string reason_;
  std::function<void()> beforeWait_;
  const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace vadivu::cli
