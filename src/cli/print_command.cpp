#include <iostream>

#include "cli/commands.h"

namespace vadivu::cli {

void RegisterPrintCommand(CLI::App& app, int& exitCode) {
  CLI::App* cmd = app.add_subcommand("print", "(not available yet)");
  cmd->allow_extras();
  cmd->callback([&exitCode] {
    std::cerr << "vadivu-cli: print is not available yet\n";
    exitCode = 2;
  });
}

}  // namespace vadivu::cli
