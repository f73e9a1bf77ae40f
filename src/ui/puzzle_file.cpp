#include "ui/puzzle_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/grid_form.h"
#include "ui/window_system.h"

namespace vadivu {
namespace {

constexpr std::string_view kExtension = ".sud";
constexpr char kLoadTitle[] = "Select the file you want to load";
constexpr char kSaveTitle[] = "Type in the name you want to save with";
constexpr char kIllegalFile[] = "Illigal puzzle file";
// A puzzle file is a few hundred bytes; reading stops here, which is far beyond any valid file.
constexpr size_t kMaxReadBytes = 64 * 1024;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Reason() {
  return std::strerror(errno);
}

bool HasExtension(const std::string& path) {
  return path.find(kExtension) != std::string::npos;
}

// Writes text to a new file beside target and renames it over target. Returns "" on success,
// otherwise the reason; the target is then untouched and no temporary file is left behind.
std::string ReplaceFile(const std::string& target, const std::string& text) {
  std::string temp;
  File out;
  for (int attempt = 0; attempt < 100 && !out; ++attempt) {
    temp = target + ".tmp" + (attempt > 0 ? std::to_string(attempt) : "");
    errno = 0;
    out.reset(std::fopen(temp.c_str(), "wbx"));  // never clobbers an existing file
    if (!out && errno != EEXIST) return Reason();
  }
  if (!out) return "no temporary file could be made beside it";
  const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size() &&
                       std::fflush(out.get()) == 0;
  std::string reason = written ? "" : Reason();
  if (std::fclose(out.release()) != 0 && reason.empty()) reason = Reason();
  if (reason.empty()) {
    std::error_code error;
    std::filesystem::rename(temp, target, error);
    if (error) reason = error.message();
  }
  if (!reason.empty()) std::remove(temp.c_str());
  return reason;
}

// Reads at most kMaxReadBytes + 1 bytes, so an overlong file is seen to be too long.
bool ReadStart(const std::string& path, std::string& content, std::string& reason) {
  errno = 0;
  File in(std::fopen(path.c_str(), "rb"));
  if (!in) {
    reason = Reason();
    return false;
  }
  content.resize(kMaxReadBytes + 1);
  const size_t got = std::fread(content.data(), 1, content.size(), in.get());
  if (std::ferror(in.get())) {
    reason = Reason();
    return false;
  }
  content.resize(got);
  return true;
}

std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    const size_t end = content.find('\n');
    std::string_view line = content.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    content.remove_prefix(end + 1);
  }
  return lines;
}

// The first field of the first line: leading blanks skipped, up to a comma if it holds one.
std::string_view SudField(std::string_view content) {
  std::string_view line = content.substr(0, content.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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

}  // namespace

void SavePuzzleFile(GridForm& form) {
  WindowSystem& windows = form.program().Windows;
  const std::string text = form.ReadGridText() + "\r\n";
  for (;;) {
    std::string path = windows.ChooseFileName(kSaveTitle, true);
    if (path.empty()) return;
    if (!HasExtension(path)) path += kExtension;
    std::error_code error;
    if (std::filesystem::exists(path, error) &&
        windows.ShowMessage("File already exists\r\rOverwrite", Buttons::YesNo, Icon::Error, "") !=
            kAnswerYes) {
      continue;  // another name
    }
    const std::string reason = ReplaceFile(path, text);
    if (!reason.empty())
      ShowMessage(windows, "Cannot save the puzzle file " + path + ": " + reason);
    return;
  }
}

void LoadCommand(GridForm& form) {
  const std::string path = form.program().Windows.ChooseFileName(kLoadTitle, false);
  if (path.empty()) return;
  // One undoable step; the values read become the puzzle's givens, kept from typing.
  const GridForm::PlayStep step(form);
  LoadPuzzleFile(form, path);
  form.KeepFilledAsGivens();
}

void LoadPuzzleFile(GridForm& form, const std::string& path) {
  if (path.empty()) return;
  WindowSystem& windows = form.program().Windows;
  form.ClearGrid(true);
  std::string content;
  std::string reason;
  if (!ReadStart(path, content, reason)) {
    ShowMessage(windows, "Cannot read the puzzle file " + path + ": " + reason);
    return;
  }
  const int unitSize = form.UnitSize();
  if (HasExtension(path)) {
    const std::string_view line = SudField(content);
    if (line.size() != static_cast<size_t>(form.CellCount())) {
      ShowMessage(windows, kIllegalFile);
      return;
    }
    for (int k = 1; k <= form.CellCount(); ++k) {
      form.SetCellText(k, line.substr(static_cast<size_t>(k - 1), 1));
    }
  } else {
    const std::vector<std::string_view> rows = GridRows(content, unitSize);
    if (rows.empty()) {
      ShowMessage(windows, kIllegalFile);
      return;
    }
    for (int r = 0; r < unitSize; ++r) {
      for (int c = 0; c < unitSize; ++c) {
        form.SetCellText(r * unitSize + c + 1,
                         rows[static_cast<size_t>(r)].substr(static_cast<size_t>(c), 1));
      }
    }
  }
  form.RefreshRemainderLabels();
}

}  // namespace vadivu
