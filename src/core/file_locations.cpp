// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/file_locations.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace vadivu {
namespace {

namespace fs = std::filesystem;

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// True when anything (a file, a link, even a dangling one) is at path.
bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// $HOME, or the home folder of the account when $HOME is unset or empty.
std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
      found != nullptr && found->pw_dir != nullptr) {
    home = found->pw_dir;
  }
  return home;
}

}  // namespace

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return exe.parent_path();
}

fs::path SharedDataFolder(const fs::path& programFolder) {
  return programFolder.parent_path() / "share" / "vadivu";
}

fs::path HelperProgram(const fs::path& programFolder, const std::string& name) {
  for (const fs::path& candidate :
       {programFolder / name, programFolder.parent_path() / "libexec" / "vadivu" / name}) {
    if (IsFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

fs::path BuildFolderRoot(const fs::path& folder) {
  fs::path at = folder;
  for (int up = 0; up <= 3 && !at.empty(); ++up) {
    if (IsFile(at / "CMakeCache.txt")) return at;
    if (at == at.parent_path()) break;
    at = at.parent_path();
  }
  return {};
}

bool IsBuildFolder(const fs::path& folder) {
  return !BuildFolderRoot(folder).empty();
}

fs::path StarterBookFor(const fs::path& programFolder) {
  const fs::path installed = SharedDataFolder(programFolder) / kBookFileName;
  if (IsFile(installed)) return installed;
  // The build makes its starter book in share/vadivu/ of the build folder, while the programs
  // sit in src/desktop/ and src/cli/: a program started from its build folder hands out
  // puzzles from that book on the first Create, as an installed one does.
  const fs::path buildRoot = BuildFolderRoot(programFolder);
  if (!buildRoot.empty()) return buildRoot / "share" / "vadivu" / kBookFileName;
  return installed;
}

fs::path HelpFolder(const fs::path& programFolder) {
  if (IsFile(programFolder / kHelpFileName)) return programFolder;
  const fs::path shared = SharedDataFolder(programFolder);
  if (IsFile(shared / kHelpFileName)) return shared;
  return programFolder;
}

fs::path UserDataFolder(const std::string& xdgDataHome, const std::string& home) {
  // The base directory rules ignore a relative XDG_DATA_HOME.
  if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return fs::path(xdgDataHome) / "vadivu";
  const fs::path base = home.empty() ? fs::path(".") : fs::path(home);
  return base / ".local" / "share" / "vadivu";
}

fs::path BookPathFor(const fs::path& programFolder, const fs::path& userDataFolder) {
  const fs::path besideProgram = programFolder / kBookFileName;
  // A bin folder holds programs only, whoever may write to it.
  const bool binFolder = programFolder.filename() == "bin";
  if (!programFolder.empty() && !binFolder &&
      (Exists(besideProgram) || IsBuildFolder(programFolder))) {
    return besideProgram;
  }
  return userDataFolder / kBookFileName;
}

bool CopyStarterBookIfMissing(const fs::path& bookPath, const fs::path& starterBook) {
  if (Exists(bookPath) || !IsFile(starterBook)) return false;
  std::error_code error;
  fs::create_directories(bookPath.parent_path(), error);
  // Copy to a fresh temporary beside the book, then link it in under the book's name: link()
  // never replaces a book that another run made meanwhile, and no reader sees half a copy.
  std::string temporary = (bookPath.parent_path() / ".Vadivubook.sbk.XXXXXX").string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  ::close(fd);
  bool copied = fs::copy_file(starterBook, temporary, fs::copy_options::overwrite_existing, error);
  if (copied) {
    ::chmod(temporary.c_str(), 0644);  // mkstemp made it 0600; a book is an ordinary file
    copied = ::link(temporary.c_str(), bookPath.c_str()) == 0;
    // A file system without hard links: rename, unless a book has appeared meanwhile.
    if (!copied && errno != EEXIST && !Exists(bookPath)) {
      copied = ::rename(temporary.c_str(), bookPath.c_str()) == 0;
    }
  }
  ::unlink(temporary.c_str());
  return copied;
}

fs::path PrepareBook(const fs::path& programFolder, const std::string& xdgDataHome,
                     const std::string& home) {
  const fs::path book = BookPathFor(programFolder, UserDataFolder(xdgDataHome, home));
  std::error_code ignored;  // a folder that cannot be made shows up as a failed write later
  fs::create_directories(book.parent_path(), ignored);
  if (!programFolder.empty()) {
    CopyStarterBookIfMissing(book, StarterBookFor(programFolder));
  }
  return book;
}

std::string DefaultBookPath() {
  return PrepareBook(ProgramFolder(), Environment("XDG_DATA_HOME"), HomeFolder()).string();
}

std::string DefaultBookLocation() {
  return BookPathFor(ProgramFolder(), UserDataFolder(Environment("XDG_DATA_HOME"), HomeFolder()))
      .string();
}

}  // namespace vadivu
