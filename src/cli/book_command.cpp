// SPDX-License-Identifier: GPL-3.0-or-later
// vadivu-cli book: the puzzle book (list its sections, add a puzzle, fill it, hand out one).
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/creation_options.h"
#include "cli/option_checks.h"
#include "cli/puzzle_input.h"
#include "core/escape.h"
#include "core/file_locations.h"
#include "creation/book.h"
#include "creation/book_file.h"
#include "creation/grading.h"
#include "creation/puzzle_validity.h"
#include "creation/supply.h"
#include "engine/book_commands.h"
#include "engine/book_messages.h"
#include "engine/engine.h"
#include "engine/headless_messages.h"

namespace vadivu::cli {
namespace {

// One set of options serves all four subcommands. A field whose option the chosen subcommand lacks
// keeps its default, so list runs with the 60-second wait, and add carries size 9 but goes by the
// puzzle's own size.
struct BookOptions {
  std::string book;
  std::optional<std::uint32_t> seed;
  int size = 9;
  bool json = false;
  std::string level;
  bool autoCreate = false;
  bool allowMultiple = false;
  int jobs = 0;
  std::string puzzle;
  std::uint64_t waitSeconds = 60;
};

void AddBookOption(CLI::App* cmd, std::string& book) {
  cmd->add_option("--book", book,
                  "the book file (default: Vadivubook.sbk beside the program when one is there "
                  "or it runs from its build folder, otherwise in $XDG_DATA_HOME/vadivu)");
}

// Adds --wait SECONDS to a command that changes the book.
void AddWaitOption(CLI::App* cmd, std::uint64_t& seconds) {
  cmd->add_option("--wait", seconds,
                  "how long to wait while another Vadivu is changing the book before giving up "
                  "(default 60 seconds)")
      ->check(WholeNumberCheck("a number of seconds (a whole number)", 0, 24 * 60 * 60));
}

// A fresh engine with the book chosen.
void StartBookProgram(Engine& engine, const BookOptions& options) {
  StartProgram(engine, options.seed);
  // The user's book, with the starter book copied on first use, unless --book names another.
  engine.creator.bookPath = options.book.empty() ? DefaultBookPath() : options.book;
  // The check on --wait caps the value at 86,400, so the cast to a signed number cannot overflow.
  engine.creator.bookLockWait.limit =
      std::chrono::seconds(static_cast<std::int64_t>(options.waitSeconds));
}

// Counts the keys of every level's section for both box sizes. An unreadable book ends with 1,
// while a missing one is only reported on standard error and still lists its sections with 0
// puzzles and exit code 0.
void RunList(const BookOptions& options, int& exitCode) {
  HeadlessMessages messages(std::cerr);
  Engine engine(messages);
  StartBookProgram(engine, options);
  const std::string& path = engine.creator.bookPath;
  BookNotices notices;
  const Book book(path, Book::Access::Read, notices);
  if (book.ReadFailed()) {
    ShowBookNotices(messages, notices);  // one line with the reason
    exitCode = 1;
    return;
  }
  if (!book.Exists()) {
    std::cerr << "vadivu-cli: " << EscapeControlBytes(path) << " not found; the book is empty\n";
  }
  // Missing sections simply count 0 here, without the book's own messages.
  nlohmann::ordered_json sections;
  // Box side 3 is the 9 x 9 grid and 4 the 16 x 16 grid. The section name is built from the
  // solver's box side, so that must be set before BookSection is asked; the ordered JSON object
  // then keeps this order in both kinds of output.
  for (const int boxSide : {3, 4}) {
    UseBoxSide(engine.solver, boxSide);
    for (const Level level : kLevels) {
      const std::string section = BookSection(engine.solver, level);
      sections[section] = book.NumKeys(section, notices);
    }
  }
  if (options.json) {
    std::cout << nlohmann::ordered_json{{"book", path}, {"sections", sections}}.dump() << '\n';
  } else {
    for (const auto& [section, count] : sections.items()) {
      std::cout << section << ' ' << count.get<int>() << '\n';
    }
  }
  exitCode = 0;
}

// Bad input is turned away with 2 before an engine exists; a well-formed puzzle that may not be
// saved gives 1. The grid size comes from the puzzle itself, so add has no size option.
void RunAdd(const BookOptions& options, int& exitCode) {
  const PuzzleInput input = CheckPuzzle("puzzle", options.puzzle);
  if (!input.error.empty()) {
    ReportBadPuzzle(input);
    exitCode = 2;
    return;
  }
  HeadlessMessages messages(std::cerr);
  Engine engine(messages);
  StartBookProgram(engine, options);
  UseBoxSide(engine.solver, input.boxSide);
  std::string puzzle = input.puzzle;
  if (const std::string refusal = RefusalToSave(puzzle); !refusal.empty()) {
    Tell(messages, refusal);
    exitCode = 1;
    return;
  }
  const SaveOutcome outcome = TellThenTake(
      messages, SaveInBook(messages, engine.solver, engine.random, engine.creator, puzzle, false));
  // A puzzle already in the book counts as not saved, so adding the same one twice gives 0 and
  // then 1.
  exitCode = outcome == SaveOutcome::Saved ? 0 : 1;
}

// Runs in three stages: a check that the book can be written, the making rounds of CreateBook, and
// a report on how they ended. Progress and results go to standard error, and only a run that
// leaves no level short returns 0.
void RunFill(const BookOptions& options, int& exitCode) {
  HeadlessMessages messages(std::cerr);
  Engine engine(messages);
  StartBookProgram(engine, options);
  engine.creator.allowMultipleSolutions = options.allowMultiple;
  engine.creator.workers = options.jobs;
  SolverState& s = engine.solver;
  UseBoxSide(s, BoxSideOfGridSide(options.size));
  const CreatorState& c = engine.creator;
  // A book that cannot be written fails before any puzzle is made.
  if (const std::string refusal = BookWriteRefusal(c.bookPath, c.bookLockWait); !refusal.empty()) {
    // BookRefusalText may have no sentence for a refusal; the raw reason is then printed after the
    // path, whose control bytes are escaped.
    if (const std::string text = BookRefusalText(c.bookPath, refusal); !text.empty()) {
      std::cerr << "vadivu-cli: book fill: " << text << '\n';
    } else {
      std::cerr << "vadivu-cli: book fill: " << EscapeControlBytes(c.bookPath)
                << " cannot be written: " << refusal << '\n';
    }
    exitCode = 1;
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  // Used by the progress lines and by the closing line, so both count from the same start, after
  // the write check.
  auto elapsed = [&start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const FillResult result = CreateBook(
      messages, s, engine.random, engine.creator, [&](Level level, int made, int toMake) {
        std::cerr << LevelName(level) << ": " << made << " of " << toMake << " puzzles made, "
                  << std::fixed << std::setprecision(1) << elapsed() << " s\n";
      });
  ShowBookNotices(messages, result.notices);
  // The write failure is looked at before the short levels: a fill cut off by it can leave levels
  // short as well, and the book is then the reason to report. Puzzles saved before the stop are
  // counted in the message.
  if (result.failed) {
    std::cerr << "vadivu-cli: book fill stopped after " << result.saved
              << " saved puzzles: the book could not be written\n";
    exitCode = 1;
    return;
  }
  if (!result.Filled()) {
    // Levels still short after a round that added nothing to them: not a success.
    std::cerr << "vadivu-cli: book fill: " << FillOutcomeText(result) << '\n';
    exitCode = 1;
    return;
  }
  std::cerr << "done in " << std::fixed << std::setprecision(1) << elapsed()
            << " s: " << result.saved << " puzzles saved";
  if (result.duplicates > 0) std::cerr << ", " << result.duplicates << " already in the book";
  std::cerr << '\n';
  exitCode = 0;
}

// Picks from the book, turns the pick into a puzzle, then scrambles it. Only the scrambled puzzle
// is printed on standard output, while errors go to standard error, so a script can read the
// result directly.
void RunGet(const BookOptions& options, int& exitCode) {
  HeadlessMessages messages(std::cerr);
  Engine engine(messages);
  StartBookProgram(engine, options);
  const std::optional<Level> level = ParseLevel(options.level);
  // The level is parsed here and not by a check on the option, so an unknown name is answered with
  // the level help and exit code 2.
  if (!level) {
    std::cerr << "vadivu-cli: --level " << options.level << ": not a level (" << kLevelHelp
              << ")\n";
    exitCode = 2;
    return;
  }
  SolverState& s = engine.solver;
  UseBoxSide(s, BoxSideOfGridSide(options.size));
  // Starts as Saved so that a puzzle taken straight from the book, where nothing new is stored,
  // ends with 0. PuzzleForPick gets its address to report a store that failed.
  SaveOutcome made = SaveOutcome::Saved;
  BookPick pick = TellThenTake(
      messages, PickForLevel(s, engine.random, engine.creator, *level, options.autoCreate));
  const std::string puzzle = TellThenTake(
      messages,
      PuzzleForPick(messages, s, engine.random, engine.creator, *level, std::move(pick), &made));
  if (puzzle.empty()) {
    exitCode = 1;
    return;
  }
  // Scrambling comes after any storing, so the scrambled form is printed but not saved.
  const std::string scrambled = ScramblePuzzle(s, engine.random, puzzle);
  if (options.json) {
    std::cout << nlohmann::ordered_json{{"puzzle", scrambled}}.dump() << '\n';
  } else {
    std::cout << scrambled << '\n';
  }
  // A new puzzle that could not be stored is still handed out, but the request failed.
  exitCode = made == SaveOutcome::WriteFailed ? 1 : 0;
}

}  // namespace

// The options live in a shared pointer that each callback copies, because the callbacks run during
// parsing, after this function has returned. exitCode is held by reference and must outlive the
// parse.
void RegisterBookCommand(CLI::App& app, int& exitCode) {
  auto options = std::make_shared<BookOptions>();
  CLI::App* book = app.add_subcommand("book", "The puzzle book: list, add, fill, get.");
  // Exactly one of the four must be named, so book on its own is a parse error and not a silent
  // success.
  book->require_subcommand(1, 1);

  CLI::App* list =
      book->add_subcommand("list",
                           "Print the number of puzzles of every section.\nExit code 0, 1 when the "
                           "book cannot be read.");
  // A listing only reads the book, so it takes no --wait.
  AddBookOption(list, options->book);
  list->add_flag("--json", options->json, "print one JSON object: book, sections");
  list->callback([options, &exitCode] { RunList(*options, exitCode); });

  CLI::App* add = book->add_subcommand(
      "add",
      "Grade the puzzle (ten trials) and save it in the book under its level, as the "
      "Save in Book command does; a puzzle without exactly one solution is refused.\nExit "
      "code 0 saved, 1 refused, already in the book or not written, 2 bad input.");
  AddBookOption(add, options->book);
  AddWaitOption(add, options->waitSeconds);
  AddSeedOption(add, options->seed);
  add->add_option("puzzle", options->puzzle, "puzzle string")->required();
  add->callback([options, &exitCode] { RunAdd(*options, exitCode); });

  CLI::App* fill = book->add_subcommand(
      "fill",
      "Fill every level of one grid size up to 15 puzzles with exactly one solution, as the "
      "Create book button does: rounds of making until no level is short, or until a round "
      "adds nothing to the short levels; progress on standard error.\nExit code 0 filled, 1 "
      "when a level is left short or the book cannot be written.");
  AddBookOption(fill, options->book);
  AddWaitOption(fill, options->waitSeconds);
  AddSizeOption(fill, options->size);
  AddSeedOption(fill, options->seed);
  AddAllowMultipleOption(fill, options->allowMultiple);
  AddJobsOption(fill, options->jobs);
  fill->callback([options, &exitCode] { RunFill(*options, exitCode); });

  CLI::App* get = book->add_subcommand(
      "get",
      "Hand out one puzzle of a level as the level menu does (a random book puzzle, "
      "relabelled and scrambled).\nExit code 0, 1 when there is none or a new puzzle could not "
      "be stored (it is printed all the same), 2 bad input.");
  AddBookOption(get, options->book);
  AddWaitOption(get, options->waitSeconds);
  get->add_option("--level", options->level, kLevelHelp)->required();
  AddSizeOption(get, options->size);
  AddSeedOption(get, options->seed);
  get->add_flag("--auto-create", options->autoCreate,
                "make (and store) a new puzzle when the book has none or the pick repeats");
  get->add_flag("--json", options->json, "print a JSON object with the key puzzle");
  get->callback([options, &exitCode] { RunGet(*options, exitCode); });
}

}  // namespace vadivu::cli
