// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/puzzle_input.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>

#include "cli/line_reader.h"
#include "cli/output.h"
#include "core/escape.h"
#include "core/file_reading.h"
#include "core/puzzle_text.h"
#include "solver/geometry.h"

namespace vadivu::cli {
namespace {

// A file up to this size is read whole first, to see whether it holds one puzzle as a grid.
constexpr std::size_t kWholeFileBytes = 64 * 1024;

// "line <number> of <source>", made once for every line read.
std::string LineLabel(std::size_t number, const std::string& source) {
  // Twenty digits hold the largest 64-bit number, so to_chars has room for every line number. It
  // writes no terminating null; end.ptr marks where the digits stop.
  char digits[20];
  const std::to_chars_result end = std::to_chars(std::begin(digits), std::end(digits), number);
  std::string label;
  label.reserve(5 + static_cast<std::size_t>(end.ptr - digits) + 4 + source.size());
  label += "line ";
  label.append(std::begin(digits), end.ptr);
  label += " of ";
  label += source;
  return label;
}

constexpr char kForms[] = "one line of 81 or 256 cells, or 9 lines of 9 or 16 lines of 16 cells";

// Returns the first fault of text as a single line of cells, or an empty string when there is
// none. The length is settled first because the box side is derived from it: 81 cells give side 3
// and units of 9, 256 give side 4 and units of 16.
std::string PlainFormError(const std::string& text) {
  if (text.size() != 81 && text.size() != 256) {
    return "length " + std::to_string(text.size()) +
           ", a puzzle has 81 (9 x 9) or 256 (16 x 16) characters";
  }
  const int boxSide = BoxSideOfCellCount(text.size());
  const int unitSize = boxSide * boxSide;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '0' || ch == '.' || SymbolIndex(ch, unitSize) >= 0) continue;
    const bool printable =
        static_cast<unsigned char>(ch) >= 32 && static_cast<unsigned char>(ch) < 127;
    // Positions count bytes from 1, so a fault at index 2 is reported at position 3. Bytes outside
    // printable ASCII are shown as a code from 0 to 255; the unsigned cast keeps that code from
    // turning negative where char is signed.
    return "character " +
           (printable ? "'" + std::string(1, ch) + "'"
                      : "code " + std::to_string(static_cast<unsigned char>(ch))) +
           " at position " + std::to_string(i + 1) + " is not a symbol of the " +
           (boxSide == 3 ? "9 x 9 grid (1-9, 0 or . for empty)"
                         : "16 x 16 grid (1-9, A-G, 0 or . for empty)");
  }
  return "";
}

// The line without the blanks around it (and without the CR of a CR LF line end).
std::string Trimmed(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t\r");
  // A line of nothing but blanks must leave here, since substr would throw on a start of npos.
  if (start == std::string::npos) return "";
  return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

// Whether a word that is no puzzle was meant as a file name: puzzles hold no '/' and no
// lower-case letter.
bool LooksLikePath(const std::string& arg) {
  // Asked only after the argument has failed both as a puzzle and as a file to open; it decides
  // which of the two errors the user sees.
  return std::any_of(arg.begin(), arg.end(),
                     [](char ch) { return ch == '/' || (ch >= 'a' && ch <= 'z'); });
}

PuzzleInput Failed(std::string label, std::string error) {
  PuzzleInput p;
  p.label = std::move(label);
  p.error = std::move(error);
  return p;
}

}  // namespace

// Tries the plain form first and the freer forms of ParsePuzzleText only if that fails. The plain
// form's error is kept, because it is the one reported for a single line when both fail. The text
// is moved from only in the branch that succeeds, so it can still be searched for line ends below.
PuzzleInput CheckPuzzle(std::string label, std::string text) {
  PuzzleInput p;
  p.label = std::move(label);
  std::string error = PlainFormError(text);
  std::optional<std::string> cells;
  if (error.empty()) {
    std::replace(text.begin(), text.end(), '.', '0');
    cells = std::move(text);
  } else {
    cells = ParsePuzzleText(text);
  }
  if (!cells) {
    const bool severalLines = text.find_first_of("\r\n") != std::string::npos;
    // For several lines the plain form's error would mislead: nine lines of nine cells have length
    // 89 with their line ends, which says nothing about the grid's shape.
    p.error = severalLines ? std::string("holds no puzzle (") + kForms + ")" : std::move(error);
    return p;
  }
  p.boxSide = BoxSideOfCellCount(cells->size());
  p.puzzle = std::move(*cells);
  return p;
}

PuzzleSource::PuzzleSource(std::vector<std::string> args, int standardInput)
    : args_(std::move(args)), standardInput_(standardInput) {}

PuzzleSource::~PuzzleSource() {
  EndSource();
}

// Hands the wait and cancel hooks to the new reader, so both must be set before the first call of
// Next. All state of the previous source is reset, which makes line numbers start again with each
// source. OpenFile has to set fromFile_ after this call, not before.
void PuzzleSource::StartReader(int fd) {
  reader_ = std::make_unique<LineReader>(fd, kMaxLineBytes);
  reader_->SetBeforeWait(beforeWait_);
  reader_->SetCancel(cancel_);
  lineNumber_ = 0;
  sourceFailed_ = false;
  fromFile_ = false;
  anyLine_ = false;
  atStart_ = true;
  readAhead_.clear();
  nextReadAhead_ = 0;
}

// The reader goes before the descriptor it reads from is closed. Standard input is never recorded
// in fileFd_, so it stays open. A second call finds nothing left to do, and sourceName_ survives
// for error messages made afterwards.
void PuzzleSource::EndSource() {
  reader_.reset();
  readAhead_.clear();
  nextReadAhead_ = 0;
  if (fileFd_ >= 0) ::close(fileFd_);
  fileFd_ = -1;
}

std::optional<PuzzleInput> PuzzleSource::Next() {
  // OpenArgument returning nothing means that it has opened a source, not that the input is over;
  // the next pass then reads from that source. A source that runs dry is closed and the loop moves
  // on to the next argument.
  for (;;) {
    if (reader_) {
      if (std::optional<PuzzleInput> input = NextLine()) return input;
      EndSource();
    }
    if (nextArg_ == args_.size()) return std::nullopt;
    // The argument counts as used before it is opened, so a failing one is not tried again. The
    // number is one ahead of the index: args_[0] is "puzzle 1".
    const std::size_t number = ++nextArg_;
    if (std::optional<PuzzleInput> input = OpenArgument(args_[number - 1], number)) return input;
  }
}

std::optional<PuzzleInput> PuzzleSource::OpenArgument(const std::string& arg, std::size_t number) {
  if (arg == "-") {
    sourceName_ = "standard input";
    StartReader(standardInput_);
    return std::nullopt;
  }
  PuzzleInput input = CheckPuzzle("puzzle " + std::to_string(number), arg);
  // An argument with a line end in it is never tried as a file name; it keeps its puzzle error.
  if (input.error.empty() || arg.find_first_of("\r\n") != std::string::npos) return input;
  // Only a regular file is read; a named pipe, a folder or a device is refused at once.
  int fd = -1;
  std::string reason;
  if (OpenRegularFile(arg, fd, reason) != OpenResult::Opened) {
    // A mistyped "12345" keeps the error about its length, while "games/a.txt" is told why it
    // cannot be read.
    if (!LooksLikePath(arg)) return input;
    return Failed(EscapeControlBytes(arg), "cannot read: " + reason);
  }
  return OpenFile(arg, fd);
}

std::optional<PuzzleInput> PuzzleSource::OpenFile(const std::string& path, int fd) {
  // From here on the descriptor belongs to this object, and EndSource closes it.
  fileFd_ = fd;
  sourceName_ = EscapeControlBytes(path);
  StartReader(fd);
  fromFile_ = true;
  // Read the start of the file: a small file may hold one puzzle as a grid of lines.
  std::size_t bytes = 0;
  int status = static_cast<int>(LineReader::Status::Line);
  // Stops once more than 65536 bytes are taken, or at the first status other than a line. An
  // overlong line or a read error is queued too, so NextLine reports it in its place.
  while (bytes <= kWholeFileBytes && status == static_cast<int>(LineReader::Status::Line)) {
    std::string line;
    status = ReadFromSource(line);
    bytes += line.size() + 1;
    readAhead_.push_back({status, std::move(line)});
  }
  // The end was not reached, so the file is read line by line, beginning with the queued lines.
  if (status != static_cast<int>(LineReader::Status::End)) return std::nullopt;
  readAhead_.pop_back();  // the end itself
  std::string whole;
  std::size_t filled = 0;
  bool anyPuzzleLine = false;
  for (const ReadLine& line : readAhead_) {
    whole += line.text;
    whole += '\n';
    if (Trimmed(line.text).empty()) continue;
    ++filled;
    // One line that is a puzzle by itself makes the file a list of puzzles, even if its other
    // lines are bad.
    anyPuzzleLine = anyPuzzleLine || CheckPuzzle("", Trimmed(line.text)).error.empty();
  }
  // A file with a single filled line is also left to NextLine, whose errors carry the line number.
  if (filled < 2 || anyPuzzleLine) return std::nullopt;  // one puzzle a line
  std::optional<std::string> cells = ParsePuzzleText(whole);
  // Closing the source here keeps Next from reading the same lines again one by one; the joined
  // text is a copy and is not affected.
  EndSource();
  if (!cells) return Failed(sourceName_, std::string("holds no puzzle (") + kForms + ")");
  PuzzleInput input;
  input.label = sourceName_;
  input.boxSide = BoxSideOfCellCount(cells->size());
  input.puzzle = std::move(*cells);
  return input;
}

std::optional<PuzzleSource::ReadLine> PuzzleSource::ReadNext() {
  // The entry can be moved out because the index only goes forward.
  if (nextReadAhead_ < readAhead_.size()) return std::move(readAhead_[nextReadAhead_++]);
  ReadLine line;
  line.status = ReadFromSource(line.text);
  return line;
}

int PuzzleSource::ReadFromSource(std::string& text) {
  const LineReader::Status status = reader_->Next(text);
  if (atStart_ && status == LineReader::Status::Line) {
    atStart_ = false;
    SkipByteOrderMark(text);
  }
  return static_cast<int>(status);
}

std::optional<PuzzleInput> PuzzleSource::NextLine() {
  // A failure has already been returned as an input, so this call ends the source and Next goes on
  // to the following argument.
  if (sourceFailed_) return std::nullopt;
  for (;;) {
    std::optional<ReadLine> line = ReadNext();
    switch (static_cast<LineReader::Status>(line->status)) {
      case LineReader::Status::End:
        if (!anyLine_ && !sourceFailed_) {
          // A file named as input, or standard input, that holds nothing at all is bad input,
          // not an empty batch.
          sourceFailed_ = true;
          return Failed(sourceName_, fromFile_ ? std::string("holds no puzzle (") + kForms + ")"
                                               : std::string("no puzzle in the input"));
        }
        return std::nullopt;
      case LineReader::Status::Error: {
        // Nothing more is read from a source that failed.
        sourceFailed_ = true;
        return Failed(sourceName_, "cannot read: " + reader_->Reason());
      }
      case LineReader::Status::TooLong:
        ++lineNumber_;
        anyLine_ = true;
        return Failed(LineLabel(lineNumber_, sourceName_), "longer than 1 MB, no puzzle");
      case LineReader::Status::Line: {
        ++lineNumber_;
        std::string text = Trimmed(line->text);
        if (text.empty()) continue;  // blank lines separate nothing
        anyLine_ = true;
        return CheckPuzzle(LineLabel(lineNumber_, sourceName_), std::move(text));
      }
    }
  }
}

// Bad puzzles stay in the result with their error set; the caller has to check each one.
std::vector<PuzzleInput> ReadPuzzles(const std::vector<std::string>& args) {
  std::vector<PuzzleInput> out;
  PuzzleSource source(args);
  while (std::optional<PuzzleInput> input = source.Next())
    out.push_back(std::move(*input));
  return out;
}

std::optional<PuzzleInput> ReadOnePuzzle(const std::string& command, const std::string& arg) {
  PuzzleSource source({arg});
  std::optional<PuzzleInput> first = source.Next();
  // A bad first puzzle is reported for itself, before anything further is read.
  if (first && !first->error.empty()) {
    ReportBadPuzzle(*first);
    return std::nullopt;
  }
  std::size_t count = first ? 1 : 0;
  // Any further input counts as more, even a bad one. On standard input this reads on until
  // another filled line or the end.
  if (count == 1 && source.Next()) count = 2;
  if (count != 1) {
    Complain(command + " takes exactly one puzzle, got " + (count == 0 ? "none" : "more"));
    return std::nullopt;
  }
  return first;
}

std::string BadPuzzleLine(const PuzzleInput& p) {
  return "vadivu-cli: " + p.label + ": " + p.error + "\n";
}

void ReportBadPuzzle(const PuzzleInput& p) {
  const std::string line = BadPuzzleLine(p);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace vadivu::cli
