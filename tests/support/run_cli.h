// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the built vadivu-cli with arguments and standard input, capturing what it prints.
#include <string>
#include <vector>

namespace vadivu::test {

struct CliResult {
  std::string out;
  std::string err;
  int exitCode = -1;
};

CliResult RunCli(const std::vector<std::string>& args, const std::string& input = "");

// RunCli with a watchdog: a run that has not ended after `seconds` is killed and gives exit
// code 137, so a test of something that must not block fails instead of hanging.
CliResult RunCliWithin(int seconds, const std::vector<std::string>& args,
                       const std::string& input = "");

// Runs vadivu-cli with standard input read from inputPath and standard output written to
// outputPath (a folder, say, or /dev/full); standard error is captured, out stays empty.
CliResult RunCliRedirected(const std::vector<std::string>& args, const std::string& inputPath,
                           const std::string& outputPath);

}  // namespace vadivu::test
