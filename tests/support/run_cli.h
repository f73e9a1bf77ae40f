#pragma once
// Runs the built vadivu-cli with arguments and standard input, capturing what it prints.
#include <string>
#include <vector>

namespace vadivu::testing_support {

struct CliResult {
  std::string out;
  std::string err;
  int exitCode = -1;
};

CliResult RunCli(const std::vector<std::string>& args, const std::string& input = "");

}  // namespace vadivu::testing_support
