// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Vadivu's files are. Everything is found relative to the running program, so a build
// folder, an unpacked folder and an installed tree (bin/ beside share/vadivu/) all work without
// a path compiled in:
// - the help text beside the program, else in ../share/vadivu/;
// - the puzzle book beside the program when one is already there or the program runs from its
//   build folder (the portable layout), but never in a folder named bin; otherwise in the
//   user's data folder, where the installed starter book is copied on first use. A program in
//   its build folder takes the starter book the build made (share/vadivu/ of the build folder).
#include <filesystem>
#include <string>

namespace vadivu {

inline constexpr char kBookFileName[] = "Vadivubook.sbk";
inline constexpr char kHelpFileName[] = "SudHelp.rtf";

// The folder of the running program; empty when it cannot be found.
std::filesystem::path ProgramFolder();

// share/vadivu of the tree the program folder belongs to: programFolder/../share/vadivu.
std::filesystem::path SharedDataFolder(const std::filesystem::path& programFolder);

// A helper program of Vadivu's: beside the program in a build or unpacked folder, else in
// programFolder/../libexec/vadivu of an installed tree. Empty when it is in neither place.
std::filesystem::path HelperProgram(const std::filesystem::path& programFolder,
                                    const std::string& name);

// The CMake build folder the folder lies in (the one holding CMakeCache.txt: the folder itself
// or one of the three above it); empty when there is none.
std::filesystem::path BuildFolderRoot(const std::filesystem::path& folder);

// True when the folder lies in a CMake build folder.
bool IsBuildFolder(const std::filesystem::path& folder);

// The starter book of the program's tree: in the shared data folder of an installed or unpacked
// tree, else, for a program in its build folder, in share/vadivu/ of that build folder.
std::filesystem::path StarterBookFor(const std::filesystem::path& programFolder);

// The folder that holds the help text: the program's folder when the file is there, else the
// shared data folder when it is there, else the program's folder (where its absence is told).
std::filesystem::path HelpFolder(const std::filesystem::path& programFolder);

// $XDG_DATA_HOME/vadivu when that is an absolute path, else home/.local/share/vadivu. Empty
// values count as unset.
std::filesystem::path UserDataFolder(const std::string& xdgDataHome, const std::string& home);

// Where the book lives for a program in programFolder, by the rules above.
std::filesystem::path BookPathFor(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& userDataFolder);

// When there is no book at bookPath yet and starterBook is a file, makes the book's folder and
// copies the starter book there. The copy appears whole or not at all, and a book that another
// process made meanwhile is kept. Returns true when a copy was made.
bool CopyStarterBookIfMissing(const std::filesystem::path& bookPath,
                              const std::filesystem::path& starterBook);

// The book of a program in programFolder for a user with these $XDG_DATA_HOME and $HOME values:
// where BookPathFor puts it, its folder made, the starter book of the program's tree copied
// there on first use.
std::filesystem::path PrepareBook(const std::filesystem::path& programFolder,
                                  const std::string& xdgDataHome, const std::string& home);

// PrepareBook for this program and this user.
std::string DefaultBookPath();

// Where DefaultBookPath puts the book, without making its folder or copying anything: for runs
// that may never open the book.
std::string DefaultBookLocation();

}  // namespace vadivu
