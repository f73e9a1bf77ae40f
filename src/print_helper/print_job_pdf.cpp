// SPDX-License-Identifier: GPL-3.0-or-later
// The print helper's print job: the puzzles checked and laid out as the desktop program prints
// them, and the PDF written whole or not at all.
#include <QGuiApplication>
#include <QPrinter>
#include <iostream>

#include "cli/creation_options.h"
#include "cli/print_job.h"
#include "cli/puzzle_input.h"
#include "creation/grading.h"
#include "desktop/current_printer.h"
#include "forms/headless_window_system.h"
#include "forms/program.h"

namespace vadivu::cli {

namespace {

// Writes the PDF whole or not at all (see PrintToPdfFile): a failed job never leaves a
// half-written file in place of an old one. Returns the exit code.
int WritePdf(const PrintOptions& options, Program& program) {
  // The PDF needs fonts but no display. Qt's notes about the environment (no runtime folder
  // and the like) are not the user's business; its real errors still reach standard error.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::cerr << "vadivu-cli: " << text.toStdString() << '\n';
    }
  });
  static int argc = 1;
  static char name[] = "vadivu-cli";
  static char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  QPrinter printer(QPrinter::HighResolution);
  ConfigurePdfOutput(printer, QString::fromStdString(options.pdf));
  const std::string reason = PrintToPdfFile(program, printer, options.pdf);
  if (!reason.empty()) {
    std::cerr << "vadivu-cli: " << PdfNotWrittenText(options.pdf, reason) << '\n';
    return 2;
  }
  return 0;
}

}  // namespace

int RunPrintJob(const PrintOptions& options) {
  std::vector<PuzzleInput> inputs = ReadPuzzles(options.puzzles);
  bool bad = false;
  for (const PuzzleInput& input : inputs) {
    if (!input.error.empty()) {
      ReportBadPuzzle(input);
      bad = true;
    }
  }
  if (bad) return 2;
  if (inputs.empty()) {
    std::cerr << "vadivu-cli: print: no puzzles given\n";
    return 2;
  }
  const int boxSide = inputs.front().boxSide;
  for (const PuzzleInput& input : inputs) {
    if (input.boxSide != boxSide) {
      std::cerr << "vadivu-cli: " << input.label
                << ": all puzzles of one print job must have the same grid size\n";
      return 2;
    }
  }
  if (options.perPage == 4 && boxSide != 3) {
    std::cerr << "vadivu-cli: print: --per-page 4 is for 9 x 9 puzzles only\n";
    return 2;
  }
  HeadlessWindowSystem windows(std::cerr);
  Program program(windows);
  StartProgram(program, options.seed);
  UseBoxSide(program.solver, boxSide);
  PrintSettings& p = program.print;
  InitPrintSettings(p);
  p.printCount = static_cast<int>(inputs.size());
  p.puzzlesPerPage = options.perPage;
  p.showLevelNames = options.levels ? 1 : 0;
  for (const PuzzleInput& input : inputs) {
    p.printPuzzleList.push_back(input.puzzle);
    if (options.levels) {
      const int level = LevelNumber(
          GradePuzzle(program.solver, program.random, input.puzzle, GradingMode::TenTrials, false));
      p.printLevels += static_cast<char>('0' + level);
    }
  }
  return WritePdf(options, program);
}

}  // namespace vadivu::cli
