// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subcommands of vadivu-cli. Each registers itself on the app; its callback sets the
// process exit code (0 success, 1 a puzzle not solved / not found, 2 bad input).
#include <CLI/CLI.hpp>

namespace vadivu::cli {

void RegisterSolveCommand(CLI::App& app, int& exitCode);
void RegisterHintCommand(CLI::App& app, int& exitCode);
void RegisterExplainCommand(CLI::App& app, int& exitCode);
void RegisterGradeCommand(CLI::App& app, int& exitCode);
void RegisterScrambleCommand(CLI::App& app, int& exitCode);
void RegisterGenerateCommand(CLI::App& app, int& exitCode);
void RegisterBookCommand(CLI::App& app, int& exitCode);
void RegisterPrintCommand(CLI::App& app, int& exitCode);
void RegisterCheckCommand(CLI::App& app, int& exitCode);

}  // namespace vadivu::cli
