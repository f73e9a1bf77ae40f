// vadivu-cli: the batch tool for setters, scripts and our own end-to-end tests.
#include <iostream>
#include <string>

#include "cli/commands.h"

int main(int argc, char** argv) {
  CLI::App app{
      "vadivu-cli - solve, hint, grade, scramble, generate, check and print Vadivu puzzles.\n"
      "Puzzles are 81 (9 x 9) or 256 (16 x 16) characters, '0' or '.' for an empty "
      "cell; '-' reads one puzzle per line from standard input."};
  app.require_subcommand(1, 1);
  app.set_version_flag("--version", std::string("vadivu-cli ") + VADIVU_VERSION);
  int exitCode = 0;
  vadivu::cli::RegisterSolveCommand(app, exitCode);
  vadivu::cli::RegisterHintCommand(app, exitCode);
  vadivu::cli::RegisterGradeCommand(app, exitCode);
  vadivu::cli::RegisterScrambleCommand(app, exitCode);
  vadivu::cli::RegisterGenerateCommand(app, exitCode);
  vadivu::cli::RegisterBookCommand(app, exitCode);
  vadivu::cli::RegisterPrintCommand(app, exitCode);
  vadivu::cli::RegisterCheckCommand(app, exitCode);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  return exitCode;
}
