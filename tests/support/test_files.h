// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file whole, as the tests compare files byte for byte.
#include <fstream>
#include <iterator>
#include <string>

namespace vadivu::test {

// The file's bytes, or "" when it cannot be read.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vadivu::test
