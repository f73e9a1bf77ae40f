// SPDX-License-Identifier: GPL-3.0-or-later
// What --version of both programs tells: the version, the copyright, the licence and the web
// address.
#include "core/program_info.h"

#include <gtest/gtest.h>

#include <string>

#include "support/run_cli.h"

namespace vadivu {
namespace {

// Pins down, word for word, what a user is told about the program: the version text, the output of
// the command-line program run with --version, and the line naming the toolkit and system. The
// version number is read from the program instead of being repeated here, so a new release needs
// no change in these tests, while a change of any other wording does.
TEST(ProgramInfo, VersionTextNamesTheVersionLicenceAndHomePage) {
  const std::string version(ProgramVersion());
  ASSERT_FALSE(version.empty());
  // npos means that no character other than a digit or a dot was found: "1.2" passes, "1.2-rc1"
  // fails.
  EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
  EXPECT_EQ(VersionText("vadivu-cli"),
            "vadivu-cli " + version +
                "\n"
                "Copyright (C) 2026 the Vadivu developers\n"
                "Licence GPL-3.0-or-later: GNU General Public License, version 3 or later "
                "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                "Qt is used under the GNU Lesser General Public License, version 3.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n"
                "https://vadivu.github.io/");
}

TEST(ProgramInfo, CliVersionIsTheVersionText) {
  const test::CliResult r = test::RunCli({"--version"});
  EXPECT_EQ(r.exitCode, 0);
  // VersionText ends without a line feed; the program adds exactly one when it prints.
  EXPECT_EQ(r.out, VersionText("vadivu-cli") + "\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace
// The About window names the toolkit and the system truthfully, whatever the system.
TEST(ProgramInfo, ToolkitLineNamesQtAndTheSystemItRunsOn) {
  struct Case {
    const char* kernel;
    const char* line;
  };
  // Known kernel names get their display name, an unknown one such as "haiku" is shown as given,
  // and an empty one drops the whole " for ..." part.
  for (const Case& c :
       {Case{"linux", "Made with Qt 6.4.2 for Linux"},
        Case{"winnt", "Made with Qt 6.4.2 for Windows"},
        Case{"darwin", "Made with Qt 6.4.2 for macOS"},
        Case{"freebsd", "Made with Qt 6.4.2 for FreeBSD"},
        Case{"haiku", "Made with Qt 6.4.2 for haiku"}, Case{"", "Made with Qt 6.4.2"}}) {
    SCOPED_TRACE(c.kernel);
    EXPECT_EQ(ToolkitLine("6.4.2", c.kernel), c.line);
  }
}

}  // namespace vadivu
