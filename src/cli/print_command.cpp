// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli print: the puzzles as a PDF file, laid out as the desktop program prints them.
#include <memory>

#include "cli/commands.h"
#include "cli/creation_options.h"
#include "cli/option_checks.h"
#include "cli/print_job.h"
#include "cli/puzzle_input.h"

namespace vadivu::cli {

// Sets up the print subcommand; nothing is printed until CLI11 runs the callback. The options are
// bound by reference and parsed after this function returns, so the callback's shared pointer
// keeps them alive. The exitCode reference must stay valid just as long.
void RegisterPrintCommand(CLI::App& app, int& exitCode) {
  auto options = std::make_shared<PrintOptions>();
  CLI::App* cmd = app.add_subcommand(
      "print",
      "Write the puzzles to a PDF file, one, two or four to a page (A4, printable "
      "area 20 x 28 cm).\nExit code 0 when written, 2 on bad input or a file that "
      "cannot be written.");
  cmd->add_option("--pdf", options->pdf, "the PDF file to write")->required();
  // The check compares the text before it becomes a number, so "02" is refused although it would
  // convert to 2.
  cmd->add_option("--per-page", options->perPage, "grids on a page: 1, 2 or 4 (4 for 9 x 9 only)")
      ->check(OneOfCheck("a number of grids on a page (1, 2 or 4)", {"1", "2", "4"}));
  cmd->add_flag("--levels", options->levels, "grade each puzzle and print its level under it");
  AddSeedOption(cmd, options->seed);
  cmd->add_option("puzzles", options->puzzles, kPuzzleArgumentsHelp)->required();
  cmd->callback([options, &exitCode] { exitCode = RunPrintJob(*options); });
}

}  // namespace vadivu::cli
