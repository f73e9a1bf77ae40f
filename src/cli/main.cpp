// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli: the batch tool for setters, scripts and our own end-to-end tests.
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/output.h"
#include "core/escape.h"
#include "core/program_info.h"

namespace {

// The names of the commands, for the message about an unknown or missing one.
std::string CommandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
    names += (names.empty() ? "" : ", ") + sub->get_name();
  }
  return names;
}

// A parse error as one line a person understands. CLI11's texts are kept where they are
// clear; a missing or unknown command gets our own.
std::string ParseErrorText(const CLI::App& app, const CLI::ParseError& e, int argc, char** argv) {
  if (app.get_subcommands().empty()) {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      if (!arg.empty() && arg[0] == '-') continue;
      return "\"" + vadivu::EscapeControlBytes(arg) + "\" is not a command; the commands are " +
             CommandNames(app) + "; see vadivu-cli --help";
    }
    if (e.get_name() == "RequiredError") {
      return "a command is needed: " + CommandNames(app) + "; see vadivu-cli --help";
    }
  }
  return vadivu::EscapeControlBytes(e.what()) + "; see vadivu-cli " +
         (app.get_subcommands().empty() ? "" : app.get_subcommands().front()->get_name() + " ") +
         "--help";
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Workers hand their results (a JSON solve is about 13 KB a puzzle) to the printing thread,
  // which frees them. With glibc's defaults the large blocks are mapped and unmapped, and the
  // freeing thread's heap is trimmed, over and over: with two workers the kernel time of
  // solve --json grew sevenfold. Keeping the memory in the heaps costs a few megabytes.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
  // A batch prints its results one after another; into a file or a pipe they go through a large
  // buffer, so that the system is called once per megabyte instead of once per puzzle. Output
  // is flushed before every wait for input and at the end.
  static char outputBuffer[std::size_t{1} << 20];
  if (isatty(fileno(stdout)) == 0) std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  CLI::App app{
      "vadivu-cli - solve, hint, grade, scramble, generate, check and print Vadivu puzzles.\n"
      "Puzzles are 81 (9 x 9) or 256 (16 x 16) cells in one line, or 9 (16) lines of cells "
      "with or without separators; '0', '.' or '*' for an empty cell. A puzzle argument may "
      "also name a file holding one puzzle in any of these forms, or one puzzle a line; '-' "
      "reads one puzzle a line from standard input."};
  app.require_subcommand(1, 1);
  app.set_version_flag("--version", vadivu::VersionText("vadivu-cli"));
  int exitCode = 0;
  vadivu::cli::RegisterSolveCommand(app, exitCode);
  vadivu::cli::RegisterHintCommand(app, exitCode);
  vadivu::cli::RegisterExplainCommand(app, exitCode);
  vadivu::cli::RegisterGradeCommand(app, exitCode);
  vadivu::cli::RegisterScrambleCommand(app, exitCode);
  vadivu::cli::RegisterGenerateCommand(app, exitCode);
  vadivu::cli::RegisterBookCommand(app, exitCode);
  vadivu::cli::RegisterPrintCommand(app, exitCode);
  vadivu::cli::RegisterCheckCommand(app, exitCode);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    exitCode = app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    exitCode = app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    exitCode = app.exit(e);
  } catch (const CLI::ParseError& e) {
    vadivu::cli::Complain(ParseErrorText(app, e, argc, argv));
    return 2;
  }
  if (!vadivu::cli::FlushOutput()) {
    vadivu::cli::Complain(vadivu::cli::OutputFailure());
    return 2;
  }
  return exitCode;
}
