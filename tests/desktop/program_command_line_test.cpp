// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/program_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vadivu {
namespace {

using Action = ProgramCommandLine::Action;

// One row of the table: the arguments to parse, then the action, file and error the parser must
// return for them.
struct CommandLineCase {
  std::vector<std::string> args;
  Action action;
  std::string file;
  std::string error;
};

TEST(ProgramCommandLine, Cases) {
  // What file holds beside an error depends on the order: "a.sud" stays when "b.sud" follows it,
  // but is not taken up when "-x" comes first. Help leaves file empty even after a name.
  const std::vector<CommandLineCase> cases = {
      {{}, Action::Run, "", ""},
      {{"puzzle.sud"}, Action::Run, "puzzle.sud", ""},
      {{"--", "-odd name.sud"}, Action::Run, "-odd name.sud", ""},
      {{"-"}, Action::Run, "-", ""},
      {{"--help"}, Action::Help, "", ""},
      {{"a.sud", "-h"}, Action::Help, "", ""},
      // Help and version win over what else is wrong; after "--" they are file names.
      {{"--bogus", "--version"}, Action::Version, "", ""},
      {{"--", "--help"}, Action::Run, "--help", ""},
      {{"--bogus"}, Action::Error, "", "unknown option --bogus (try --help)"},
      {{"a.sud", "b.sud"}, Action::Error, "a.sud", "one puzzle file at a time (a.sud, b.sud)"},
      {{"-x", "a.sud"}, Action::Error, "", "unknown option -x (try --help)"},
  };
  for (const CommandLineCase& c : cases) {
    QStringList args;
    for (const std::string& arg : c.args)
      args << QString::fromStdString(arg);
    const ProgramCommandLine parsed = ParseProgramCommandLine(args);
    // Labels a failure with its row: {"a.sud", "-h"} becomes "[a.sud][-h]", where the brackets
    // keep an argument with a space, such as "-odd name.sud", in one piece.
    std::string joined;
    for (const std::string& arg : c.args)
      joined += "[" + arg + "]";
    EXPECT_EQ(parsed.action, c.action) << joined;
    EXPECT_EQ(parsed.file, c.file) << joined;
    EXPECT_EQ(parsed.error, c.error) << joined;
  }
}

}  // namespace
}  // namespace vadivu
