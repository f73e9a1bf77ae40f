// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/program_command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace vadivu {
namespace {

// The unknown option as it was typed ("-x", "--bogus", "--bogus=1").
QString AsTyped(const QStringList& args, const QString& name) {
  // The parser reports unknown names without dashes or value, so the argument is looked up again:
  // "bogus" finds "--bogus=1" and returns it whole. The search ends at "--", since what follows
  // are files, not options.
  for (const QString& arg : args) {
    if (arg == "--") break;
    if (arg == "-" + name || arg == "--" + name || arg.startsWith("--" + name + "=") ||
        arg.startsWith("-" + name + "=")) {
      return arg;
    }
  }
  return "--" + name;
}

}  // namespace

ProgramCommandLine ParseProgramCommandLine(const QStringList& args) {
  QCommandLineParser parser;
  // "-name" is one option, as "--name" is, never a row of one-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version("version");
  parser.addOption(help);
  parser.addOption(version);
  // QCommandLineParser skips the first entry as the program's name, which args does not contain,
  // so one is put in front.
  const bool ok = parser.parse(QStringList{"vadivu"} + args);
  // Tested before the parse result, so "--help --bogus" still gives help.
  if (parser.isSet(help)) return {ProgramCommandLine::Action::Help, "", ""};
  if (parser.isSet(version)) return {ProgramCommandLine::Action::Version, "", ""};
  ProgramCommandLine result;
  if (!ok) {
    result.action = ProgramCommandLine::Action::Error;
    const QStringList unknown = parser.unknownOptionNames();
    // Without an unknown option the failure is of another kind, and Qt's own message is used.
    result.error =
        unknown.isEmpty()
            ? parser.errorText().toStdString()
            : "unknown option " + AsTyped(args, unknown.first()).toStdString() + " (try --help)";
    return result;
  }
  const QStringList files = parser.positionalArguments();
  if (!files.isEmpty()) result.file = files.first().toStdString();
  if (files.size() > 1) {
    result.action = ProgramCommandLine::Action::Error;
    result.error =
        "one puzzle file at a time (" + result.file + ", " + files.at(1).toStdString() + ")";
  }
  return result;
}

}  // namespace vadivu
