// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading PDF files back with poppler's command-line tools.
#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace vadivu::test {

struct CommandResult {
  int exitCode = -1;
  std::string output;  // standard output
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string Quoted(const std::string& s) {
  return "'" + s + "'";
}

// The number of pages pdfinfo reports, or -1.
inline int PdfPageCount(const std::string& file) {
  const CommandResult r = RunCommand("pdfinfo " + Quoted(file) + " 2>/dev/null");
  const std::size_t at = r.output.find("Pages:");
  if (r.exitCode != 0 || at == std::string::npos) return -1;
  return std::stoi(r.output.substr(at + 6));
}

// The text of one page (1-based) in reading order.
inline std::string PdfPageText(const std::string& file, int page) {
  const std::string p = std::to_string(page);
  return RunCommand("pdftotext -f " + p + " -l " + p + " " + Quoted(file) + " - 2>/dev/null")
      .output;
}

}  // namespace vadivu::test
