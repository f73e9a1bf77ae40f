// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// vadivu-cli print: what the command was asked for, and the job that writes the PDF.
//
// Drawing a PDF needs Qt, and loading Qt costs a run some 25 ms before it does anything. So
// vadivu-cli itself is built without Qt and hands a print job over to its print helper
// (vadivu-cli-pdf: the same commands, built with Qt), which it runs in its own place with
// the same standard input, output and error; every other command starts without Qt.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vadivu::cli {

struct PrintOptions {
  std::string pdf;
  int perPage = 1;
  bool levels = false;
  std::optional<std::uint32_t> seed;
  std::vector<std::string> puzzles;
};

// The name of the print helper, beside vadivu-cli in a build folder and in libexec/vadivu of
// an installed tree.
inline constexpr char kPrintHelperName[] = "vadivu-cli-pdf";

// The arguments that ask the print helper for this job (the program's name first).
std::vector<std::string> PrintHelperArguments(const PrintOptions& options);

// Runs the print job; returns the exit code. In vadivu-cli this starts the print helper in its
// place and returns only when that fails; in the helper it writes the PDF.
int RunPrintJob(const PrintOptions& options);

}  // namespace vadivu::cli
