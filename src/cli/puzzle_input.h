// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading puzzles from the command line, files and standard input, one at a time, with a
// one-line error for anything that is not a puzzle of either grid size.
//
// An argument is read in this order: "-" stands for standard input, one puzzle a line; an
// argument that holds a puzzle in any of the forms of core/puzzle_text.h (one line, or a grid
// of lines) is that puzzle; any other argument names a file. A file that holds one puzzle in
// any form is that puzzle; any other file holds one puzzle a line, as standard input does. A
// file without a single line that is not blank is bad input; so is a name that is no regular
// file (a folder, a named pipe, a device), which is never waited on.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vadivu::cli {

struct PuzzleInput {
  std::string label;   // "puzzle 2", "line 5 of standard input" or a file's name
  std::string puzzle;  // normalised: "0" for an empty cell
  int boxSide = 0;     // 3 (9 x 9) or 4 (16 x 16) when valid
  std::string error;   // empty when valid
};

// The help text of the puzzle arguments of a batch command.
inline constexpr char kPuzzleArgumentsHelp[] =
    "puzzles: each a puzzle string, a file of puzzles, or - for standard input (one puzzle a "
    "line)";

// The longest line read from standard input or a file; a longer one is bad input.
inline constexpr std::size_t kMaxLineBytes = 1024 * 1024;

// Checks one puzzle given as one line; '.' and '*' count as empty cells, and separators
// between the cells are allowed. The error names the first fault of the plain form.
PuzzleInput CheckPuzzle(std::string label, std::string text);

class LineReader;

// The puzzles of the arguments, read as they are asked for: standard input and files are
// never held whole in memory.
class PuzzleSource {
 public:
  PuzzleSource(std::vector<std::string> args, int standardInput = 0);
  ~PuzzleSource();
  PuzzleSource(const PuzzleSource&) = delete;
  PuzzleSource& operator=(const PuzzleSource&) = delete;

  // Called before a read that may wait for input; see LineReader.
  void SetBeforeWait(std::function<void()> beforeWait) { beforeWait_ = std::move(beforeWait); }
  void SetCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }

  // The next puzzle, or nothing at the end. Bad puzzles, overlong lines and files or input
  // that cannot be read come as inputs with their error set; a read error ends that source.
  std::optional<PuzzleInput> Next();

 private:
  std::optional<PuzzleInput> NextLine();
  std::optional<PuzzleInput> OpenArgument(const std::string& arg, std::size_t number);
  std::optional<PuzzleInput> OpenFile(const std::string& path, int fd);
  void StartReader(int fd);
  void EndSource();

  std::vector<std::string> args_;
  std::size_t nextArg_ = 0;
  int standardInput_;
  std::function<void()> beforeWait_;
  const std::atomic<bool>* cancel_ = nullptr;

  // The lines being read: from standard input or a file.
  struct ReadLine {
    int status;  // a LineReader::Status
    std::string text;
  };
  std::optional<ReadLine> ReadNext();
  // The next line from the reader; a UTF-8 byte-order mark before the source's first line is
  // not part of it.
  int ReadFromSource(std::string& text);

  std::unique_ptr<LineReader> reader_;
  int fileFd_ = -1;
  std::string sourceName_;  // "standard input" or the file's name, escaped
  std::size_t lineNumber_ = 0;
  bool sourceFailed_ = false;
  bool fromFile_ = false;            // the source is a file named as an argument
  bool anyLine_ = false;             // the source has given a line that is not blank
  bool atStart_ = false;             // nothing has been read from the source yet
  std::vector<ReadLine> readAhead_;  // a file's first lines, read to see if it is one puzzle
  std::size_t nextReadAhead_ = 0;
};

// Every puzzle of the arguments at once, for the commands that need them all.
std::vector<PuzzleInput> ReadPuzzles(const std::vector<std::string>& args);

// The help text of the puzzle argument of a command that takes one puzzle.
inline constexpr char kOnePuzzleHelp[] =
    "puzzle string, a file holding one puzzle, or - for one line of standard input";

// The one puzzle of a command that takes one; when the argument holds a bad puzzle, or none or
// several, the reason is on standard error and the result is nothing.
std::optional<PuzzleInput> ReadOnePuzzle(const std::string& command, const std::string& arg);

// "vadivu-cli: <label>: <error>" and a line end.
std::string BadPuzzleLine(const PuzzleInput& p);
// Prints BadPuzzleLine to standard error.
void ReportBadPuzzle(const PuzzleInput& p);

}  // namespace vadivu::cli
