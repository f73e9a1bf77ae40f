// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/book_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <utility>

#include "core/atomic_file.h"
#include "core/escape.h"
#include "core/file_reading.h"
#include "creation/ini_text.h"

namespace vadivu {
namespace {

// A book file nobody may write: its mode has no write permission at all (which even a
// privileged user is held to here), or this user may not write it.
bool IsReadOnly(const std::string& path) {
  struct stat st {};
  // A file that cannot be examined counts as not read-only, so no refusal comes from here and Save
  // goes on to try the write.
  if (::stat(path.c_str(), &st) != 0) return false;
  // Mode 0444 & 0222 is 0, so such a file is read-only for root too; 0644 leaves 0200, and access
  // then decides for this user.
  return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// A comment line, as people put into INI files by hand.
bool LineIsComment(std::string_view line) {
  // Only the first character counts: a ";" after leading spaces does not make a comment line.
  return line.starts_with(';') || line.starts_with('#');
}

bool LineIsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::string NotABookReason(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and fall below 0x20, so UTF-8
    // text would be refused without this cast.
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F) {
      constexpr char kHex[] = "0123456789ABCDEF";
      // Positions count from 1, and the two halves of the byte pick its hex digits: 0x1B at the
      // start gives "byte 1 is 0x1B".
      return std::string("it is not text (byte ") + std::to_string(i + 1) + " is 0x" +
             kHex[byte >> 4] + kHex[byte & 15] + ")";
    }
  }
  // Inside a section, lines without "=" are the line readers' business (they skip them); before
  // the first section the book holds nothing but blank lines and comments.
  const std::vector<std::string_view> lines = SplitIniLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (LineIsSection(line)) break;
    if (LineIsBlank(line) || LineIsComment(line)) continue;
    return "line " + std::to_string(i + 1) + " comes before any section header";
  }
  return "";
}

std::string BookRefusalText(const std::string& path, const std::string& reason) {
  if (reason.starts_with(kNotABook)) {
    return EscapeControlBytes(path) + " is " + reason + ". Nothing was saved.";
  }
  return RefusedLinkText(path, reason);
}

Book::Book(std::string path, Access access, BookNotices& notices, const LockWait& wait)
    : path_(std::move(path)) {
  std::string reason;
  target_ = ResolveLinks(path_, reason);
  if (target_.empty()) {
    // A refused link falls back to the path as given, so Access::Read can still read through it;
    // the reason stays behind to stop a change.
    target_ = path_;
    refusal_ = reason;
  }
  // Only beside a book (or where one is to be made) does a lock file belong.
  if (refusal_.empty()) refusal_ = NotARegularFileReason(target_);
  if (access == Access::Change && refusal_.empty()) {
    lock_ = std::make_unique<FileLock>(target_, wait);
    if (!lock_->Locked()) {
      refusal_ = lock_->Reason();
    } else {
      // Only the lock holder may clear these away; without the lock, a temporary could belong to a
      // writer still at work.
      RemoveStaleTemporaries(target_);
    }
  }
  // A change through a link that is not followed reads nothing through it either: the refusal
  // is all there is to tell.
  const bool linkRefused = !RefusedLinkText(path_, refusal_).empty();
  if (access == Access::Change && linkRefused) {
    // text_ is still empty, so this leaves no lines or headers, and exists_ stays false.
    Parse();
    return;
  }
  switch (ReadRegularFile(target_, std::numeric_limits<std::size_t>::max(), text_, reason)) {
    case OpenResult::Opened:
      exists_ = true;
      break;
    case OpenResult::Missing:
      break;
    case OpenResult::Failed:
      // The file counts as existing, so Missing adds no FileNotFound notice on top of the
      // ReadFailed one below.
      exists_ = true;
      readFailed_ = true;
      notices.push_back({BookNotice::Kind::ReadFailed, path_, "", "", reason});
      break;
  }
  SkipByteOrderMark(text_);
  // An earlier refusal, such as a lock not taken, is kept as the reason; the text is still read,
  // so look-ups work on a book that cannot be changed.
  if (access == Access::Change && refusal_.empty() && exists_ && !readFailed_) {
    if (const std::string notABook = NotABookReason(text_); !notABook.empty()) {
      refusal_ = std::string(kNotABook) + notABook;
    } else if (IsReadOnly(target_)) {
      refusal_ = "the book file is read-only";
    }
  }
  Parse();
}

// The lines and header names are views into text_, and the cached sections hold views and line
// numbers from it, so this must run again after each change of text_.
void Book::Parse() {
  sections_.clear();
  headers_.clear();
  lines_ = SplitIniLines(text_);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // The substr drops the brackets: "[Easy]" has 6 characters and gives the 4 of "Easy". With a
    // repeated header, emplace keeps the first.
    if (LineIsSection(lines_[i])) headers_.emplace(lines_[i].substr(1, lines_[i].size() - 2), i);
  }
}

// Builds a section's index on first use and keeps it, for an absent section too, until Parse
// clears the cache. References returned here end with that clearing.
const Book::Section& Book::SectionOf(const std::string& name) const {
  auto [it, isNew] = sections_.try_emplace(name);
  Section& section = it->second;
  if (!isNew) return section;
  const auto header = headers_.find(name);
  if (header == headers_.end()) return section;
  section.present = true;
  section.numKeys = CountSectionKeys(lines_, name);
  bool inSection = true;
  for (std::size_t i = header->second + 1; i < lines_.size(); ++i) {
    const std::string_view line = lines_[i];
    inSection = inSection && !LineIsSection(line);
    if (!LineIsKey(line)) continue;
    // This list runs on past the end of the section, unlike firstKeyLine. With [A] a=1 [B] b=2,
    // section A lists both key lines, so GetKey("A", 1) gives "b".
    section.keyLines.push_back(i);
    // For a key that occurs twice in the section, emplace keeps the first line, and ReadIniValue
    // returns that one's value.
    if (inSection) section.firstKeyLine.emplace(line.substr(0, line.find('=')), i);
  }
  return section;
}

bool Book::Missing(BookNotices& notices) const {
  // A failed read adds nothing here, because the constructor has already reported it.
  if (!exists_) notices.push_back({BookNotice::Kind::FileNotFound, path_, "", "", ""});
  return !exists_ || readFailed_;
}

int Book::NumKeys(const std::string& section, BookNotices& notices) const {
  if (Missing(notices)) return 0;
  const Section& found = SectionOf(section);
  if (!found.present) {
    notices.push_back({BookNotice::Kind::SectionNotFound, path_, section, "NumKeys", ""});
    return 0;
  }
  return found.numKeys;
}

std::string Book::GetKey(const std::string& section, int index, BookNotices& notices) const {
  if (Missing(notices)) return "";
  const Section& found = SectionOf(section);
  if (!found.present) {
    notices.push_back({BookNotice::Kind::SectionNotFound, path_, section, "GetKey", ""});
    return "";
  }
  // The negative test must come first: cast to size_t, -1 would become a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= found.keyLines.size()) return "";
  const std::string_view line = lines_[found.keyLines[static_cast<std::size_t>(index)]];
  return std::string(line.substr(0, line.find('=')));
}

std::string Book::ReadIniValue(const std::string& section, const std::string& key,
                               BookNotices& notices) const {
  if (Missing(notices)) return "";
  const Section& found = SectionOf(section);
  const auto line = found.firstKeyLine.find(key);
  // An absent section has an empty map and ends here as well, without the SectionNotFound notice
  // that NumKeys and GetKey add.
  if (line == found.firstKeyLine.end()) return "";
  return IniValueOfKeyLine(lines_[line->second], key.size());
}

bool Book::SectionExists(const std::string& section, BookNotices& notices) const {
  if (Missing(notices)) return false;
  return SectionOf(section).present;
}

std::string Book::NewKey(const std::string& section) const {
  const Section& found = SectionOf(section);
  // With keys 1 and 3 the count gives 3, which is taken, so the result is 4; an absent section or
  // book gives 1.
  long long number = found.numKeys + 1;
  while (found.firstKeyLine.contains(std::to_string(number)))
    ++number;
  return std::to_string(number);
}

void Book::WriteIniValue(const std::string& section, const std::string& key,
                         const std::string& value) {
  text_ = SetIniValue(text_, section, key, value);
  changed_ = true;
  Parse();
}

void Book::Fail(BookNotices& notices, const std::string& reason) const {
  notices.push_back({BookNotice::Kind::WriteFailed, path_, "", "", reason});
}

bool Book::Save(BookNotices& notices) {
  // This comes before the refusal checks, so a book that was refused but not changed still saves
  // with success.
  if (!changed_) return true;
  if (readFailed_) return false;  // reported when the book was opened; keep what is there
  if (!refusal_.empty()) {
    Fail(notices, refusal_);
    return false;
  }
  const std::string reason = WriteFileAtomically(target_, text_);
  if (!reason.empty()) {
    Fail(notices, reason);
    // changed_ stays set, so a later Save tries the write again.
    return false;
  }
  changed_ = false;
  return true;
}

std::string BookWriteRefusal(const std::string& path, const LockWait& wait) {
  BookNotices notices;
  const Book book(path, Book::Access::Change, notices, wait);
  // A failed read is kept as a notice and not in WriteRefusal, so its reason has to be fetched
  // from there.
  if (book.ReadFailed() && !notices.empty()) return notices.front().reason;
  return book.WriteRefusal();
}

bool BookReadyForSaving(const std::string& path, BookNotices& notices, const LockWait& wait) {
  // Collected apart from the caller's notices, so that earlier ones are not marked as nothing
  // saved and do not affect the result.
  BookNotices faults;
  {
    const Book book(path, Book::Access::Change, faults, wait);  // the lock goes with the book
    // A failed read is already among the faults; this test keeps the same trouble from being
    // reported twice.
    if (!book.ReadFailed() && !book.WriteRefusal().empty()) {
      faults.push_back({BookNotice::Kind::WriteFailed, path, "", "", book.WriteRefusal()});
    }
  }
  MarkNothingSaved(faults);
  AppendNotices(notices, faults, false);
  return faults.empty();
}

}  // namespace vadivu
