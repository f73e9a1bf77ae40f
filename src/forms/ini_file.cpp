// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ini_file.h"

#include "creation/book_file.h"
#include "engine/book_messages.h"

namespace vadivu {
namespace {

// One look-up on a book read for it alone, with its messages.
template <typename LookUp>
auto ReadOnce(WindowSystem& ws, const std::string& path, LookUp lookUp) {
  BookNotices notices;
  const Book book(path, Book::Access::Read, notices);
  auto result = lookUp(book, notices);
  ShowBookNotices(ws, notices);
  return result;
}

}  // namespace

std::string ReadIniValue(WindowSystem& ws, const std::string& path, const std::string& section,
                         const std::string& key) {
  return ReadOnce(ws, path, [&](const Book& book, BookNotices& notices) {
    return book.ReadIniValue(section, key, notices);
  });
}

bool WriteIniValue(WindowSystem& ws, const std::string& path, const std::string& section,
                   const std::string& key, const std::string& value) {
  BookNotices notices;
  bool saved = false;
  {
    Book book(path, Book::Access::Change, notices);
    book.WriteIniValue(section, key, value);
    saved = book.Save(notices);
  }  // the lock is let go before a message box opens
  ShowBookNotices(ws, notices);
  return saved;
}

int NumKeys(WindowSystem& ws, const std::string& path, const std::string& section) {
  return ReadOnce(ws, path, [&](const Book& book, BookNotices& notices) {
    return book.NumKeys(section, notices);
  });
}

std::string GetKey(WindowSystem& ws, const std::string& path, const std::string& section,
                   int index) {
  return ReadOnce(ws, path, [&](const Book& book, BookNotices& notices) {
    return book.GetKey(section, index, notices);
  });
}

bool SectionExists(WindowSystem& ws, const std::string& path, const std::string& section) {
  return ReadOnce(ws, path, [&](const Book& book, BookNotices& notices) {
    return book.SectionExists(section, notices);
  });
}

}  // namespace vadivu
