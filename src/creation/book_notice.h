// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a look-up or a change of the puzzle book has to tell the person, as typed records; the
// texts are made in one place (book_messages.h).
#include <string>
#include <vector>

namespace vadivu {

struct BookNotice {
  enum class Kind {
    FileNotFound,     // the book file does not exist
    SectionNotFound,  // the section's header line is not in the book (routine: NumKeys, GetKey)
    ReadFailed,       // the book exists but cannot be read (reason)
    WriteFailed,      // the book could not be written (reason); it is as it was
    NoPuzzles,        // the level's section holds no puzzle (section)
    DamagedPuzzle,    // the value under `key` in `section` is not a puzzle that may be handed out
  };
  // Why a stored value may not be handed out (DamagedPuzzle).
  enum class Damage {
    NotAPuzzle,        // not CellCount stored letters of the grid size
    NoSolution,        // its givens conflict or leave no solution
    SeveralSolutions,  // more than one solution
  };
  Kind kind = Kind::FileNotFound;
  std::string path{};
  std::string section{};
  std::string routine{};
  std::string reason{};
  std::string key{};
  Damage damage = Damage::NotAPuzzle;
  // ReadFailed, WriteFailed: the command that met the fault saved nothing at all.
  bool nothingSaved = false;

  // An empty book or a section not started yet: what a fill expects and creates.
  bool Expected() const { return kind == Kind::FileNotFound || kind == Kind::SectionNotFound; }
};

using BookNotices = std::vector<BookNotice>;

// Marks the book's read and write faults among `notices` as ending a command that saved nothing.
inline void MarkNothingSaved(BookNotices& notices) {
  for (BookNotice& notice : notices) {
    if (notice.kind == BookNotice::Kind::ReadFailed ||
        notice.kind == BookNotice::Kind::WriteFailed) {
      notice.nothingSaved = true;
    }
  }
}

// Appends `more` to `notices`; with dropExpected, leaves out the expected ones (a fill).
inline void AppendNotices(BookNotices& notices, const BookNotices& more, bool dropExpected) {
  for (const BookNotice& notice : more) {
    if (!(dropExpected && notice.Expected())) notices.push_back(notice);
  }
}

}  // namespace vadivu
