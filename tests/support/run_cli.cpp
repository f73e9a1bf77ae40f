// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/run_cli.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "support/test_files.h"

namespace vadivu::test {
namespace {

// Runs the command line program through the shell and collects its output and exit code. Quote
// wraps each argument in single quotes so that the shell passes spaces, $ and * on unchanged. Run
// builds the command line, redirects the streams to files in a temporary folder of its own, reads
// them back and removes them. The three public functions differ only in where input and output go
// and whether there is a time limit.
std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (char ch : arg) {
    if (ch == '\'') {
      // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one added
      // and a new one opened: it's becomes 'it'\''s'.
      q += "'\\''";
    } else {
      q += ch;
    }
  }
  return q + "'";
}

// Runs the command with its standard error (and, when outputPath is empty, its standard
// output) captured in a temporary folder.
CliResult Run(const std::vector<std::string>& args, const std::string* input,
              const std::string& inputPath, const std::string& outputPath, int seconds = 0) {
  char dir[] = "/tmp/vadivu-cli-XXXXXX";
  CliResult result;
  if (mkdtemp(dir) == nullptr) return result;
  const std::string base = dir;
  if (input != nullptr) {
    std::ofstream in(base + "/in", std::ios::binary);
    in << *input;
  }
  std::string command = seconds > 0 ? "timeout -s KILL " + std::to_string(seconds) + " " : "";
  command += VADIVU_CLI_PATH;
  for (const auto& a : args)
    command += " " + Quote(a);
  command += " <" + Quote(input != nullptr ? base + "/in" : inputPath) + " >" +
             Quote(outputPath.empty() ? base + "/out" : outputPath) + " 2>" + base + "/err";
  const int status = std::system(command.c_str());
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (outputPath.empty()) result.out = ReadFile(base + "/out");
  result.err = ReadFile(base + "/err");
  std::remove((base + "/in").c_str());
  std::remove((base + "/out").c_str());
  std::remove((base + "/err").c_str());
  // rmdir removes only an empty folder, so the files have to go first.
  rmdir(dir);
  return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& input) {
  return Run(args, &input, "", "");
}

CliResult RunCliWithin(int seconds, const std::vector<std::string>& args,
                       const std::string& input) {
  return Run(args, &input, "", "", seconds);
}

CliResult RunCliRedirected(const std::vector<std::string>& args, const std::string& inputPath,
                           const std::string& outputPath) {
  return Run(args, nullptr, inputPath, outputPath);
}

}  // namespace vadivu::test
