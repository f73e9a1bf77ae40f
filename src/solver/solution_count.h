// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number of possible solutions shown in the log's summary. It starts at 1 for a solve and
// only ever doubles (once per "Found square" step), so it is kept as a power of two and is
// exact however many squares a solve finds. Before the first solve it is 0.
#include <string>

namespace vadivu {

class SolutionCount {
 public:
  void SetOne() { doublings_ = 0; }
  void Double() {
    if (doublings_ >= 0) ++doublings_;
  }
  bool IsZero() const { return doublings_ < 0; }
  int Doublings() const { return doublings_; }
  // Decimal text, without leading zeros.
  std::string Text() const;
  void AppendText(std::string& out) const;

  friend bool operator==(const SolutionCount&, const SolutionCount&) = default;

 private:
  int doublings_ = -1;  // -1: the value 0
};

}  // namespace vadivu
