// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli's print job: the print helper, built with Qt, takes the process over. It gets the
// same standard input, output and error, and its exit code is the command's.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/print_job.h"
#include "core/escape.h"
#include "core/file_locations.h"

namespace vadivu::cli {

int RunPrintJob(const PrintOptions& options) {
  const std::filesystem::path helper = HelperProgram(ProgramFolder(), kPrintHelperName);
  if (helper.empty()) {
    std::cerr << "vadivu-cli: print needs the Qt print support, which this build lacks\n";
    return 2;
  }
  std::vector<std::string> args = PrintHelperArguments(options);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  ::execv(helper.c_str(), argv.data());
  std::cerr << "vadivu-cli: print: the print helper " << EscapeControlBytes(helper.string())
            << " could not be started: " << std::strerror(errno) << '\n';
  return 2;
}

}  // namespace vadivu::cli
