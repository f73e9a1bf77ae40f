// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/puzzle_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"
#include "core/file_reading.h"
#include "core/puzzle_text.h"
#include "forms/grid_commands.h"
#include "forms/player_texts.h"
#include "forms/window_system.h"

namespace vadivu {
namespace {

constexpr std::string_view kExtension = ".sud";
// A puzzle file is a few hundred bytes, with a title or comments a few kilobytes; reading stops
// here, which is far beyond any valid file.
constexpr size_t kMaxReadBytes = 64 * 1024;
// A collection holds one puzzle a line; up to this size (about 60,000 puzzles) is read.
constexpr size_t kMaxCollectionBytes = 16 * 1024 * 1024;

bool HasExtension(const std::string& path) {
  return path.find(kExtension) != std::string::npos;
}

// Reads at most limit + 1 bytes, so an overlong file is seen to be too long. Only a regular
// file is read, and a named pipe never makes the program wait (see core/file_reading.h).
bool ReadStart(const std::string& path, size_t limit, std::string& content, std::string& reason) {
  return ReadRegularFile(path, limit + 1, content, reason) == OpenResult::Opened;
}

// The lines of the content; LF, CR LF and CR alone each end a line.
std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    const size_t end = content.find_first_of("\r\n");
    lines.push_back(content.substr(0, end));
    if (end == std::string_view::npos) break;
    content.remove_prefix(content.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
  }
  return lines;
}

// A collection of puzzles, one a line, by its extension in any letter case.
bool IsCollection(const std::string& path) {
  constexpr std::string_view kCollection = ".sdm";
  if (path.size() < kCollection.size()) return false;
  const std::string_view end = std::string_view(path).substr(path.size() - kCollection.size());
  for (size_t i = 0; i < end.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(end[i])) != kCollection[i]) return false;
  }
  return true;
}

// The list entry of a collection's puzzle: its number and its cells, "." for an empty one.
std::string ListEntry(size_t index, std::string puzzle) {
  std::replace(puzzle.begin(), puzzle.end(), '0', '.');
  return std::to_string(index + 1) + ":  " + puzzle;
}

// The first field of the first line: leading blanks skipped, up to a comma if it holds one.
std::string_view SudField(std::string_view content) {
  std::string_view line = content.substr(0, content.find_first_of("\r\n"));
  const size_t start = line.find_first_not_of(" \t");
  line = start == std::string_view::npos ? std::string_view() : line.substr(start);
  return line.substr(0, line.find(','));
}

// The rows of a file without ".sud": exactly UnitSize lines of UnitSize characters (blank lines
// after them are allowed, as editors like to end a file with one). Empty when it is not so.
std::vector<std::string_view> GridRows(std::string_view content, int unitSize) {
  std::vector<std::string_view> lines = SplitLines(content);
  const size_t rows = static_cast<size_t>(unitSize);
  if (lines.size() < rows) return {};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i < rows ? lines[i].size() != rows : !lines[i].empty()) return {};
  }
  lines.resize(rows);
  return lines;
}

// The cells of the file in cell order, each passed to the change handler as it stands, or ""
// when the file holds no puzzle for the grid in force. A ".sud" file's first field and a grid
// of UnitSize plain rows are read as they always were (a character that is no symbol leaves
// its cell empty); any other common form (see core/puzzle_text.h) is read after them.
std::string FileCells(const std::string& path, std::string_view content, int cellCount,
                      int unitSize) {
  if (HasExtension(path)) {
    const std::string_view line = SudField(content);
    if (line.size() == static_cast<size_t>(cellCount)) return std::string(line);
  } else if (const std::vector<std::string_view> rows = GridRows(content, unitSize);
             !rows.empty()) {
    std::string cells;
    for (std::string_view row : rows)
      cells += row;
    return cells;
  }
  return ParsePuzzleText(content, cellCount).value_or("");
}

// Loads the cells into the cleared grid.
void FillGrid(GridForm& form, std::string_view cells) {
  for (int k = 1; k <= form.board().CellCount(); ++k) {
    form.SetCellText(k, cells.substr(static_cast<size_t>(k - 1), 1));
  }
  form.RefreshRemainderLabels();
}

// The chosen puzzle of those read: the only one, or the one the person chooses from the list;
// "" when the choice is cancelled.
std::string ChoosePuzzle(WindowSystem& windows, const std::vector<std::string>& puzzles) {
  if (puzzles.size() == 1) return puzzles.front();
  std::vector<std::string> entries;
  entries.reserve(puzzles.size());
  for (size_t i = 0; i < puzzles.size(); ++i)
    entries.push_back(ListEntry(i, puzzles[i]));
  const int choice =
      windows.ChooseFromList(kChoosePuzzleTitle, PuzzleListText(puzzles.size()), entries);
  if (choice < 0 || static_cast<size_t>(choice) >= puzzles.size()) return "";
  return puzzles[static_cast<size_t>(choice)];
}

// The grid is cleared only once the file has given a puzzle to put in its place: a file that
// cannot be read, holds no puzzle or whose list is cancelled leaves the game as it was (and so
// the game kept for the next run).
bool LoadInto(GridForm& form, const std::string& path) {
  if (path.empty()) return false;
  WindowSystem& windows = form.program().windows;
  const std::vector<std::string> puzzles = TellThenTake(
      windows, ReadPuzzleFile(path, form.board().CellCount(), form.board().UnitSize()));
  if (puzzles.empty()) return false;  // the person has been told why
  const std::string cells = ChoosePuzzle(windows, puzzles);
  if (cells.empty()) return false;
  ClearGrid(form, true);
  FillGrid(form, cells);
  return true;
}

}  // namespace

Outcome<std::vector<std::string>> ReadPuzzleFile(const std::string& path, int cellCount,
                                                 int unitSize) {
  const bool collection = IsCollection(path);
  std::string content;
  std::string reason;
  if (!ReadStart(path, collection ? kMaxCollectionBytes : kMaxReadBytes, content, reason)) {
    return {{}, {{CannotReadPuzzleFileText(path, reason)}}};
  }
  SkipByteOrderMark(content);
  std::vector<std::string> puzzles;
  if (collection) {
    puzzles = ParsePuzzleCollection(content, cellCount);
  } else if (std::string cells = FileCells(path, content, cellCount, unitSize); !cells.empty()) {
    puzzles.push_back(std::move(cells));
  }
  if (puzzles.empty()) return {{}, {{kIllegalPuzzleFile}}};
  return puzzles;
}

void SavePuzzleFile(GridForm& form) {
  WindowSystem& windows = form.program().windows;
  const std::string text = form.board().ReadGridText() + "\r\n";
  for (;;) {
    std::string path = windows.ChooseFileName(kSaveFileTitle, true);
    if (path.empty()) return;
    if (!HasExtension(path)) path += kExtension;
    std::error_code error;
    if (std::filesystem::exists(path, error) &&
        windows.ShowMessage(kFileExistsOverwrite, Buttons::YesNo, Icon::Error, "") != kAnswerYes) {
      continue;  // another name
    }
    const std::string reason = WriteFileAtomically(path, text);
    if (reason.empty()) return;
    const std::string refused = RefusedLinkText(path, reason);
    ShowMessage(windows, !refused.empty() ? refused : CannotSavePuzzleFileText(path, reason));
    return;
  }
}

void LoadCommand(GridForm& form) {
  const std::string path = form.program().windows.ChooseFileName(kLoadFileTitle, false);
  OpenPuzzleFile(form, path);
}

// One undoable step whose values become the puzzle's givens, kept from typing.
void OpenPuzzleFile(GridForm& form, const std::string& path) {
  if (path.empty()) return;
  const GridForm::PlayStep step(form);
  if (LoadInto(form, path)) KeepFilledAsGivens(form.board());
}

bool LoadPuzzleFile(GridForm& form, const std::string& path) {
  return LoadInto(form, path);
}

}  // namespace vadivu
