// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ini_file.h"

#include "creation/book_file.h"
#include "engine/book_messages.h"

namespace vadivu {
namespace {

// One look-up on a book read for it alone, with its messages.
template <typename LookUp>
auto ReadOnce(const std::string& path, LookUp lookUp) {
  // Declared ahead of the book because opening it already takes them; the look-up then adds to the
  // same notices, so the messages of both steps come back together.
  BookNotices notices;
  const Book book(path, Book::Access::Read, notices);
  auto result = lookUp(book, notices);
  // The look-up is over before the notices become messages, so whatever it noted is included. The
  // result is held by value, not as a reference into the book, which ends with this call.
  return Outcome<decltype(result)>{std::move(result), BookNoticeMessages(notices)};
}

}  // namespace

Outcome<std::string> ReadIniValue(const std::string& path, const std::string& section,
                                  const std::string& key) {
  return ReadOnce(path, [&](const Book& book, BookNotices& notices) {
    return book.ReadIniValue(section, key, notices);
  });
}

Outcome<bool> WriteIniValue(const std::string& path, const std::string& section,
                            const std::string& key, const std::string& value) {
  BookNotices notices;
  Book book(path, Book::Access::Change, notices);
  book.WriteIniValue(section, key, value);
  // The outcome is that of Save alone. It has to run before the notices are turned into messages,
  // or what it notes about a failed write would be absent from them.
  const bool saved = book.Save(notices);
  return {saved, BookNoticeMessages(notices)};
}

Outcome<int> NumKeys(const std::string& path, const std::string& section) {
  return ReadOnce(
      path, [&](const Book& book, BookNotices& notices) { return book.NumKeys(section, notices); });
}

Outcome<std::string> GetKey(const std::string& path, const std::string& section, int index) {
  return ReadOnce(path, [&](const Book& book, BookNotices& notices) {
    return book.GetKey(section, index, notices);
  });
}

Outcome<bool> SectionExists(const std::string& path, const std::string& section) {
  return ReadOnce(path, [&](const Book& book, BookNotices& notices) {
    return book.SectionExists(section, notices);
  });
}

}  // namespace vadivu
