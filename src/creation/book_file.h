// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle book file for one operation: opened once, read once, looked up and changed in
// memory, written once. An operation that changes the book holds the book's lock (shared with
// every other Vadivu process, the desktop program and vadivu-cli alike) from before its read
// until after its write, so concurrent writers never lose each other's puzzles.
//
// The look-ups are the INI line readers and value access with their exact results: NumKeys,
// GetKey, ReadIniValue, SectionExists. What they have to tell the person (a missing book or
// section, a book that cannot be read or written) is added to the caller's notices.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/file_lock.h"
#include "creation/book_notice.h"

namespace vadivu {

class Book {
 public:
  enum class Access { Read, Change };

  // Reads the book at path (a link is followed to its file where ResolveLinks allows it; a
  // change through another link is refused). With Access::Change the book's lock is taken first
  // (waiting as `wait` says while another process holds it) and held until the object goes, and
  // temporaries left by a killed writer are removed; a path that names no regular file (a folder, a
  // device, a named pipe) gets no lock file beside it. A book that exists but cannot be read is
  // reported here, once. A UTF-8 byte-order mark at the start is not part of the book (and is not
  // written back). With Access::Change, an existing file that is not a book (NotABookReason) is
  // refused, so it stays byte for byte.
  Book(std::string path, Access access, BookNotices& notices, const LockWait& wait = {});
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  const std::string& Path() const { return path_; }
  bool Exists() const { return exists_; }
  bool ReadFailed() const { return readFailed_; }
  // Why Save would refuse to write (no lock, a read-only book file), "" when it would try.
  const std::string& WriteRefusal() const { return refusal_; }

  int NumKeys(const std::string& section, BookNotices& notices) const;
  std::string GetKey(const std::string& section, int index, BookNotices& notices) const;
  std::string ReadIniValue(const std::string& section, const std::string& key,
                           BookNotices& notices) const;
  bool SectionExists(const std::string& section, BookNotices& notices) const;

  // The key for a new value of the section: NumKeys + 1, or when a key of that name is already
  // in the section (one was removed by hand), the smallest higher number not in use.
  std::string NewKey(const std::string& section) const;

  // Sets a key's value in memory (see SetIniValue); Save writes it.
  void WriteIniValue(const std::string& section, const std::string& key, const std::string& value);

  // Writes the changed book atomically. Refuses a book that could not be read (reported when it
  // was opened), a read-only book file, and a book whose lock could not be taken; every refusal
  // and failed write leaves the file as it was. True when nothing needed writing.
  bool Save(BookNotices& notices);

 private:
  struct Section {
    bool present = false;
    int numKeys = 0;
    std::vector<std::size_t> keyLines;  // every key line after the header, in file order
    std::unordered_map<std::string_view, std::size_t> firstKeyLine;  // within the section
  };

  void Parse();
  const Section& SectionOf(const std::string& section) const;
  bool Missing(BookNotices& notices) const;
  void Fail(BookNotices& notices, const std::string& reason) const;

  std::string path_;    // as the caller named it; messages use this
  std::string target_;  // the file, links followed
  std::unique_ptr<FileLock> lock_;
  std::string refusal_;  // why the book cannot be written, found when it was opened
  bool exists_ = false;
  bool readFailed_ = false;
  bool changed_ = false;
  std::string text_;
  std::vector<std::string_view> lines_;
  std::unordered_map<std::string_view, std::size_t> headers_;  // first header line of a name
  mutable std::unordered_map<std::string, Section> sections_;
};

// Why the text of an existing file is not a puzzle book, or "" when it reads as one: text (no
// control bytes but tab, CR and LF, with LF, CR LF or CR line ends) that holds nothing but blank
// lines and comments (";" or "#" first) before its first section header. Within the sections
// every line is the line readers' (key lines count, others are skipped). An empty file is a
// book with nothing in it.
std::string NotABookReason(std::string_view text);

// A change of an existing file that is not a puzzle book is refused with this start of the
// reason, followed by NotABookReason.
inline constexpr std::string_view kNotABook = "not a puzzle book: ";

// The whole message for a change of the book refused for a reason about the file itself: "<path>
// is not a puzzle book: <why>. Nothing was saved.", or for a link that is not followed the text
// of RefusedLinkText. "" for any other reason (it then goes into a "could not be written" text).
std::string BookRefusalText(const std::string& path, const std::string& reason);

// Why a change of the book at path would be refused ("" when it would be tried): its lock
// cannot be taken (a missing or read-only folder), it cannot be read, it is read-only, a link
// that is not followed, or not a puzzle book.
std::string BookWriteRefusal(const std::string& path, const LockWait& wait = {});

// Whether a command may start the work of saving in the book at path: the book can be read (or
// does not exist yet) and written. Otherwise the fault is added to `notices`, marked as a
// command that saved nothing, and the caller makes and grades nothing.
bool BookReadyForSaving(const std::string& path, BookNotices& notices, const LockWait& wait = {});

}  // namespace vadivu
